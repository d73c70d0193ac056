#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/light.h"
#include "engine/draw/material.h"
#include "engine/draw/screen.h"
#include "engine/draw/shader_globals.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/extras/animation_clip.h"
#include "engine/extras/particle_system.h"
#include "engine/extras/solid_box.h"
#include "engine/extras/tile_map.h"
#include "engine/physics/collider.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"

// What stands in the world: the camera, sprites, lights, sound and colliders.
namespace ScriptBridge {
namespace {

using namespace engine;

void SetShaderValue(std::string_view name, const Value& value) {
  if (const auto* color = TryUnwrap<const Color>(value)) return Shaders().Set(name, *color);
  if (const auto* vector = TryUnwrap<const Vec4>(value)) return Shaders().Set(name, *vector);
  Shaders().Set(name, FromValue<Ref<Sprite>>(value));
}

void BindDrawing(HostApi& api) {
  Binding(api, "Screen")
      .Function("Width", &Screen::Width)
      .Function("Height", &Screen::Height)
      .Function("Size", &Screen::Size);
  Class<Camera, Component>(api, "Camera")
      .Function("Main", &Camera::Main)
      .Function("WorldToScreen", &Camera::WorldToScreen)
      .Function("ScreenToWorld", &Camera::ScreenToWorld)
      .Function("WorldToViewport", &Camera::WorldToViewport)
      .Function("ViewportToWorld", &Camera::ViewportToWorld)
      .Field("halfHeight", &Camera::halfHeight)
      .Field("background", &Camera::background);
  Enumeration<SortingLayer>(api, "SortingLayer", kSortingLayerNames);
  Class<Sorting>(api, "Sorting").Field("layer", &Sorting::layer).Field("order", &Sorting::order);
  Enumeration<SpriteRenderer::Mode>(api, "SpriteRenderer.Mode", "Simple Sliced Tiled");
  Class<SpriteRenderer, Component>(api, "SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sorting", &SpriteRenderer::sorting)
      .Field("size", &SpriteRenderer::size)
      .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .Field("mode", &SpriteRenderer::mode)
      .Function("NativeSize", &SpriteRenderer::NativeSize)
      .Function("IsVisible", &SpriteRenderer::IsVisible);
  Class<Material, Component>(api, "Material")
      .Function("Of", &Material::Of)
      .Function("TextureScale", &Material::TextureScale)
      .Function("TextureOffset", &Material::TextureOffset)
      .Function("SetTextureScale", &Material::SetTextureScale)
      .Function("SetTextureOffset", &Material::SetTextureOffset);
  Enumeration<Light::Kind>(api, "Light.Kind", "Spot Directional Point");
  Class<Light, Component>(api, "Light")
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Static<Light::Ambient>("ambient");
  Binding(api, "Shaders")
      .Function("Set", &SetShaderValue)
      .Function("SetKeyword", [](std::string_view keyword, bool on) { Shaders().SetKeyword(keyword, on); })
      .Function("IsKeywordEnabled", [](std::string_view keyword) { return Shaders().IsKeywordEnabled(keyword); });
  Class<TileMap, Component>(api, "TileMap")
      .Field("cellSize", &TileMap::cellSize)
      .Function("CellCenterInWorld", &TileMap::CellCenterInWorld);
  Class<ParticleSystem, Component>(api, "ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Function("PlayPosition", &ParticleSystem::PlayPosition);
  Class<AnimationEvent>(api, "AnimationEvent")
      .Field("seconds", &AnimationEvent::seconds)
      .Field("functionName", &AnimationEvent::functionName);
  Class<AnimationClip, Object>(api, "AnimationClip")
      .Field("seconds", &AnimationClip::seconds)
      .Field("events", &AnimationClip::events);
}

void BindContacts(HostApi& api) {
  Class<Collider, Component>(api, "Collider")
      .Field("offset", &Collider::offset)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("layer", &Collider::layer)
      .Field("touches", &Collider::touches);
  Class<CircleCollider, Collider>(api, "CircleCollider").Field("radius", &CircleCollider::radius);
  Class<BoxCollider, Collider>(api, "BoxCollider").Field("size", &BoxCollider::size);
  Class<Collision>(api, "Collision").Field("own", &Collision::own).Field("other", &Collision::other);
  Class<SolidBox, Component>(api, "SolidBox").Field("size", &SolidBox::size);
  Class<RayHit>(api, "RayHit").Field("box", &RayHit::box).Field("point", &RayHit::point);
  Binding(api, "Physics").Function("CastRay", &CastRay);
}

}  // namespace

void BindWorld(HostApi& api) {
  BindDrawing(api);
  BindContacts(api);
  Class<AudioSource, Component>(api, "AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Function("Play", &AudioSource::Play)
      .Function("Stop", &AudioSource::Stop)
      .Function("IsPlaying", &AudioSource::IsPlaying)
      .Function("Volume", &AudioSource::Volume)
      .Function("SetVolume", &AudioSource::SetVolume)
      .Function("Loops", &AudioSource::Loops)
      .Function("SetLoop", &AudioSource::SetLoop);
}

}  // namespace ScriptBridge
