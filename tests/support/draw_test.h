#pragma once

#include <list>
#include <span>

#include "engine/core/service.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"
#include "support/engine_test.h"

namespace test {

// An engine with a camera at the origin, a screen canvas, and sprites to make on the spot.
class DrawTest : public EngineTest {
 protected:
  // A sprite that covers a texture of its own, one pixel a unit. Without pixels it is white.
  engine::Sprite& MakeSprite(const std::string& name, int width, int height, engine::Bytes pixels = {}) {
    pixels.resize(static_cast<std::size_t>(width) * height * 4, 255);
    engine::Sprite& sprite = _sprites.emplace_back(name);
    sprite.texture = _textures.emplace_back(name, width, height, [=](int, const engine::PixelSink& sink) {
      sink({0, 0, width, height}, pixels);
    });
    sprite.uv = {{0, 0}, {1, 1}};
    sprite.size = {width, height};
    return sprite;
  }

  // Runs a frame and gives what it drew.
  std::span<const engine::Batch> Draw() {
    RunFrames();
    return engine::Service<engine::Renderer>().LastFrame().Batches();
  }

  engine::Node& camera = Build(R"({"name": "Camera", "Camera": {}})");
  engine::Node& canvas = Build(R"({"name": "Canvas", "Canvas": {"mode": "Screen"}})");

 private:
  std::list<engine::Texture> _textures;
  std::list<engine::Sprite> _sprites;
};

}  // namespace test
