#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

// Marks the part of the run screen that holds the stick. Template fields: "steeringWheel".
class SteeringWheelArea final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override { fields("steeringWheel", _steeringWheelTf); }

 private:
  engine::Ref<engine::Node> _steeringWheelTf;
};
