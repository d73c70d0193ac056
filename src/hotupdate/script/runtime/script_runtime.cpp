#include "hotupdate/script/runtime/script_runtime.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "hotupdate/script/register.h"
#include "hotupdate/script/runtime/delegates.h"
#include "hotupdate/script/runtime/domain.h"
#include "hotupdate/update/asset_bundle_loader.h"

namespace ScriptBridge::ScriptRuntime {
namespace {

constexpr std::string_view kGlobalPrefix = "global::";

struct State {
  // No domain outlasts the engine, whoever still holds it.
  ~State() {
    for (const std::weak_ptr<Domain>& made : everMade) {
      if (const std::shared_ptr<Domain> domain = made.lock()) domain->Close();
    }
  }

  std::shared_ptr<Domain> appDomain;
  std::vector<std::weak_ptr<Domain>> everMade;
};

std::string FullName(std::string_view nameSpace, std::string_view className) {
  return fmt::format("{}.{}", nameSpace, className);
}

const ScriptType* FindType(std::string_view typeName) {
  if (typeName.starts_with(kGlobalPrefix)) typeName.remove_prefix(kGlobalPrefix.size());
  return AppDomain().FindType(typeName);
}

// Leaves the bytes empty when the file cannot be read.
engine::Coroutine Fetch(std::string path, const char* errorLine, engine::Bytes* bytes) {
  if (!path.starts_with('/')) path = AssetBundleLoader::Join(engine::TheDevice().application.shippedFolder, path);
  return AssetBundleLoader::LoadByteAsset(engine::FileUrl(path), [=](const auto& error, auto fetched) {
    if (error && !error->empty()) return engine::LogError(errorLine);
    *bytes = std::move(fetched).value_or(engine::Bytes());
  });
}

}  // namespace

bool IsInit() {
  const State* state = engine::FindService<State>();
  return state && state->appDomain;
}

Domain& AppDomain() {
  if (!IsInit()) throw TypeInitializationError("ScriptRuntime");
  return *engine::Service<State>().appDomain;
}

bool LoadAssembly(engine::ByteView dllBytes, engine::ByteView pdbBytes, const std::function<void()>& finishCallback) {
  Dispose();
  if (dllBytes.empty()) throw ArgumentNullError("dllBytes");

  State& state = engine::Service<State>();
  const auto domain = std::make_shared<Domain>();
  state.appDomain = domain;
  std::erase_if(state.everMade, [](const std::weak_ptr<Domain>& made) { return made.expired(); });
  state.everMade.push_back(domain);
  try {
    domain->LoadAssembly(dllBytes, pdbBytes);
  } catch (const std::exception& error) {
    engine::LogError("加载程序集失败");
    engine::LogError(error.what());
    return false;
  }

  Register::RegisterCrossBinding(*domain);
  RegisterConvertors<EngineAction<>>(domain->Delegates());
  if (finishCallback) finishCallback();
  return true;
}

engine::Coroutine LoadAssembly(std::string fileName, std::function<void()> finishCallback) {
  constexpr std::string_view kAssemblyEnding = ".dll";

  engine::Bytes dllBytes;
  engine::Coroutine assembly = Fetch(fileName, "Load Assembly Error", &dllBytes);
  co_await assembly;
  if (dllBytes.empty()) co_return;

  if (const std::size_t ending = fileName.rfind(kAssemblyEnding); ending != std::string::npos) {
    fileName.replace(ending, kAssemblyEnding.size(), ".pdb");
  }
  engine::Bytes pdbBytes;
  engine::Coroutine symbols = Fetch(fileName, "Load PDB Error", &pdbBytes);
  co_await symbols;
  if (!pdbBytes.empty()) LoadAssembly(dllBytes, pdbBytes, finishCallback);
}

void Dispose() {
  if (State* state = engine::FindService<State>()) state->appDomain.reset();
}

Value Invoke(std::string_view nameSpace, std::string_view className, std::string_view method, const Value& instance,
             const Values& args) {
  return Invoke(FullName(nameSpace, className), method, instance, args);
}

Value Invoke(std::string_view className, std::string_view method, const Value& instance, const Values& args) {
  const ScriptType* type = FindType(className);
  return Invoke(type ? type->FindMethod(method, static_cast<int>(args.size())) : nullptr, instance, args);
}

Value Invoke(const MethodHandle& method, const Value& instance, const Values& args) {
  AppDomain();
  if (!method || !method->IsInterpreted()) return {};
  method->Check(args);
  return method->Invoke(instance, args);
}

void Call(std::string_view nameSpace, std::string_view className, std::string_view method, const Value& instance,
          const Values& args) {
  Invoke(nameSpace, className, method, instance, args);
}

void Call(std::string_view className, std::string_view method, const Value& instance, const Values& args) {
  Invoke(className, method, instance, args);
}

void Call(const MethodHandle& method, const Value& instance, const Values& args) { Invoke(method, instance, args); }

ScriptObject Instantiate(std::string_view nameSpace, std::string_view className, const Values& args) {
  return Instantiate(FullName(nameSpace, className), args);
}

ScriptObject Instantiate(std::string_view type, const Values& args) {
  const ScriptType* found = FindType(type);
  if (!found) return {};
  const std::shared_ptr<Domain> domain = AppDomain().shared_from_this();
  return ScriptObject(domain->Instantiate(*found, args));
}

engine::Ref<const ScriptType> GetType(std::string_view typeName) {
  const ScriptType* type = FindType(typeName);
  const bool isOfHost = typeName != HostApi::kGlobals && AppDomain().KnowsHostType(typeName);
  if (!type && !isOfHost) throw KeyNotFoundError(std::string(typeName));
  return type;
}

engine::Ref<const ScriptType> GetType(std::string_view nameSpace, std::string_view className) {
  return GetType(FullName(nameSpace, className));
}

MethodHandle GetMethod(std::string_view methodName, int argsCount) {
  static constexpr std::pair<std::string_view, int> kOfEveryObject[] = {
      {"ToString", 0}, {"Equals", 1}, {"GetHashCode", 0}, {"GetType", 0}};
  AppDomain();
  for (const auto& [name, count] : kOfEveryObject) {
    if (name == methodName && count == argsCount) return std::make_shared<Method>(Method{std::string(name), count});
  }
  return nullptr;
}

}  // namespace ScriptBridge::ScriptRuntime
