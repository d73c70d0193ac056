#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/assets/archive.h"
#include "hotupdate/script/runtime/script_runtime.h"
#include "support/engine_test.h"

// Script assemblies for tests.
namespace test {

// An assembly of one source, named "test.lua".
inline engine::Bytes AssemblyOf(std::string_view source) {
  const std::string archive = engine::WriteArchive({{engine::Chunk{"test.lua", source}}});
  return {archive.begin(), archive.end()};
}

// Makes the source the current assembly. Its top level can only declare, so what is to run goes into `body`, which
// RunScript runs with these arguments as `...`. The body is on the assembly's first line.
inline void LoadScript(std::string_view source, std::string_view body = {}) {
  const std::string main = "function Main(...) " + std::string(body) + " end\n";
  ASSERT_TRUE(ScriptBridge::ScriptRuntime::LoadAssembly(
      AssemblyOf(main + std::string(source) + "\nclass('Script').Run = Main")));
}

template <class... Arguments>
ScriptBridge::Value RunScript(Arguments&&... arguments) {
  return ScriptBridge::ScriptRuntime::Invoke("Script", "Run", nullptr, ScriptBridge::ToValues(arguments...));
}

// Loads and runs statements.
template <class... Arguments>
ScriptBridge::Value Evaluate(std::string_view body, Arguments&&... arguments) {
  LoadScript("", body);
  return RunScript(arguments...);
}

// What the statements raise, or the empty text.
inline std::string ErrorOf(std::string_view body) {
  try {
    Evaluate(body);
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

}  // namespace test
