#pragma once

#include "engine/scene/rect_transform.h"

// The size of a UI rectangle, whatever its anchors. It grows and shrinks around its pivot.
namespace RectTransformExtensions {

inline float GetWidth(const engine::RectTransform& rect) { return rect.Size().x; }
inline float GetHeight(const engine::RectTransform& rect) { return rect.Size().y; }

// Despite its name, this takes the whole size.
inline void SetSizeDelta(engine::RectTransform& rect, engine::Vec2 size) { rect.SetSize(size); }
inline void SetWidth(engine::RectTransform& rect, float width) { SetSizeDelta(rect, {width, GetHeight(rect)}); }
inline void SetHeight(engine::RectTransform& rect, float height) { SetSizeDelta(rect, {GetWidth(rect), height}); }

}  // namespace RectTransformExtensions
