#include "hotupdate/script/adaptors/adaptors.h"

#include "hotupdate/script/adaptors/collection_adaptors.h"

namespace ScriptBridge {
namespace {

template <class... Adaptors>
void Add(Domain& domain) {
  (domain.RegisterAdaptor(std::make_shared<Adaptors>()), ...);
}

}  // namespace

void RegisterAdaptors(Domain& domain) {
  using NodeRef = engine::Ref<engine::Node>;
  using std::optional;
  using std::string;

  Add<BehaviourAdapter, ResumableTaskAdapter>(domain);
  Add<EngineEventAdapter<int>, EngineEventAdapter<const string&>, EngineEventAdapter<NodeRef>>(domain);
  Add<WaitConditionAdapter, IOExceptionAdapter, StreamAdapter, ExceptionAdapter>(domain);
  Add<EqualityComparerAdapter<float>, EqualityComparerAdapter<double>>(domain);
  Add<EqualityComparerAdapter<optional<double>>, EqualityComparerAdapter<optional<float>>>(domain);
  Add<IAsyncStateMachineAdapter, IEquatableAdapter<ScriptObject>>(domain);
  Add<IEnumerableAdapter<std::uint8_t>, IEnumerableAdapter<ScriptObject>>(domain);
  Add<IComparableAdapter<ScriptObject>, IComparerAdapter<ScriptObject>, IDictionaryAdapter>(domain);
  Add<IDictionary2Adapter<string, engine::Ref<ScriptBehaviour>>, IDictionary2Adapter<string, ScriptObject>>(domain);
  Add<IDictionary2Adapter<int, ScriptObject>, IDictionary2Adapter<string, NodeRef>>(domain);
  Add<IEnumeratorAdapter<NodeRef>, ICollectionAdapter<ScriptObject>>(domain);
  Add<IEqualityComparerAdapter<ScriptObject>, IReadOnlyCollectionAdapter<ScriptObject>>(domain);
}

}  // namespace ScriptBridge
