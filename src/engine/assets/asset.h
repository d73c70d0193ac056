#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/pixels.h"
#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

// Something loaded from a bundle. Assets are shared, do not change, and are held through Ref.
class Asset : public Object {
 public:
  explicit Asset(std::string name) : _name(std::move(name)) {}

  // The last segment of its path.
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

// A picture for the display to draw from. Its pixels are made only when something asks for them, and are not kept.
class Texture : public Asset {
 public:
  using PixelSource = std::function<void(int sinceRevision, const PixelSink&)>;

  Texture(std::string name, int width, int height, PixelSource pixels)
      : Asset(std::move(name)), _width(width), _height(height), _pixels(std::move(pixels)) {}

  int Width() const { return _width; }
  int Height() const { return _height; }

  // Counts the changes of a texture that is painted while the game runs, as the pages of glyphs are.
  int Revision() const { return _revision; }

  // Hands over the pieces that have changed since a revision; since 0, that is all. Nothing is drawn from between them.
  void ReadPixels(int sinceRevision, const PixelSink& sink) const { _pixels(sinceRevision, sink); }

 protected:
  void MarkChanged() { ++_revision; }

 private:
  int _revision = 0;
  int _width;
  int _height;
  PixelSource _pixels;
};

// A piece of a texture.
class Sprite final : public Asset {
 public:
  using Asset::Asset;

  Ref<Texture> texture;
  Rect uv;                  // In fractions of the texture, from its upper left corner.
  Vec2 size{0, 0};          // In pixels of the layout, whatever the texture's density.
  Vec2 pivot{0.5f, 0.5f};   // In fractions of the size, from the lower left corner.
  Vec4 border{0, 0, 0, 0};  // Left, top, right, bottom: the edges that nine-slicing leaves at their size.
};

// Sprites that are loaded together: a family of icons, or the frames of an animation.
class SpriteAtlas final : public Asset {
 public:
  using Asset::Asset;

  Sprite* Find(std::string_view name) const {
    for (const auto& sprite : sprites) {
      if (sprite->Name() == name) return sprite.get();
    }
    return nullptr;
  }

  std::vector<std::unique_ptr<Sprite>> sprites;
};

// A sound.
class AudioClip final : public Asset {
 public:
  using Asset::Asset;

  Bytes wav;
  float seconds = 0;
};

// Text or bytes, as they were packed.
class TextAsset final : public Asset {
 public:
  using Asset::Asset;

  Bytes bytes;
};

}  // namespace engine
