#pragma once

#include <string_view>

#include "engine/scene/node.h"

// The pool of instantiated templates: effects, enemies and drops are parked here instead of being destroyed. An address
// is a template's path within "prefab_p/". Main thread only.
namespace ResourceManager {

// The instance that has been parked longest, just as it was left; else a new one at the scene's root; null when the
// template is missing. The caller places and shows it.
engine::Node* GetTransform(std::string_view address);

// Moves the instance under the recycle parent, keeping its place in the world, and queues it unless it is parked
// already. It is not hidden here.
void PutTransform(std::string_view address, engine::Node& instance, engine::Node* recycleParent);

// Forgets every parked instance. They stay in the scene, and go with their parents.
void Clear();

}  // namespace ResourceManager
