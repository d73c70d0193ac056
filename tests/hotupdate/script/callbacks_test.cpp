/*
 * Turns script functions into C++ callbacks and calls them. Drive makes a fresh counting function
 * from the fixture's factory, converts it to the wanted callback type, calls it with
 * value-initialized arguments and checks how many arrived in the script. DriveShapes and
 * DriveDelegates expand a list of types into one such run each, and the second test covers types
 * that the conversion refuses.
 */
#include "hotupdate/script/callback_shapes.h"
#include "hotupdate/script/register.h"
#include "support/scripts.h"

namespace {

using namespace ScriptBridge;
using test::Evaluate;

class ScriptCallbacksTest : public test::EngineTest {
 protected:
  // A script function that counts the arguments of its call, and answers with the result that it was made with.
  ScriptCallbacksTest()
      : _make(Evaluate(R"(return function(seen, result)
                            return function(...) seen.count = select("#", ...) return result end
                          end)")) {}

  // The parameter is only a tag from which Result and Parameters are deduced, so Callback can be a
  // delegate type whose own signature is never taken apart.
  template <class Callback, class Result, class... Parameters>
  void Drive(std::type_identity<std::function<Result(Parameters...)>>) {
    const Value seen = ScriptRuntime::AppDomain().NewTable({});
    Value result;
    // For a void Result there is nothing to construct, so the script function answers with the
    // untouched Value.
    if constexpr (std::is_default_constructible_v<Result>) result = ToValue(Result());
    // The tuple owns plain values, which gives reference parameters something to bind to during
    // the call.
    std::tuple<std::remove_cvref_t<Parameters>...> arguments;
    (void)std::apply(FromValue<Callback>(_make.Call({seen, result})), arguments);
    EXPECT_EQ(seen.Get("count"), ToValue(sizeof...(Parameters))) << typeid(Callback).name();
  }

  template <class... Signatures>
  std::size_t DriveShapes(ShapeList<Signatures...>) {
    (Drive<std::function<Signatures>>(std::type_identity<std::function<Signatures>>()), ...);
    return sizeof...(Signatures);
  }

  template <class... Specific>
  void DriveDelegates() {
    (Drive<Specific>(std::type_identity<typename Specific::General>()), ...);
  }

 private:
  Value _make;
};

TEST_F(ScriptCallbacksTest, AFunctionServesAsEveryShapeAndThroughEveryConvertor) {
  EXPECT_EQ(DriveShapes(CallbackShapes::All()), 69u);
  DriveDelegates<EngineAction<>, EngineAction<engine::Vec2>, EngineAction<int>, EngineAction<std::string>,
                 EngineAction<engine::Bytes>, EngineAction<bool>, EngineAction<float>, EngineAction<double>,
                 EngineAction<engine::PointerEvent>, ThreadStart, TweenCallback, AsyncCallback, DragScreen,
                 TweenGetter<engine::Color>, TweenSetter<engine::Color>, TweenGetter<float>, TweenSetter<float>>();
}

TEST_F(ScriptCallbacksTest, WhatIsNotRegisteredIsRefused) {
  const Value sum = Evaluate("return function(a, b) return a + b end");
  EXPECT_EQ(FromValue<std::function<int(int, int)>>(sum)(2, 3), 5);
  EXPECT_THROW(FromValue<std::function<short(short, short)>>(sum), NotSupportedError);
  EXPECT_THROW(FromValue<EngineAction<std::int64_t>>(sum), NotSupportedError);

  const std::any converted =
      ScriptRuntime::AppDomain().Delegates().Convert(typeid(EngineAction<int>), std::function<void()>([] {}));
  // Converting a void() function to EngineAction<int> succeeds; the mismatch shows only when it is
  // called.
  EXPECT_THROW(std::any_cast<EngineAction<int>>(converted)(7), InvalidCastError);
}

}  // namespace
