/*
 * Turns scene lighting and snow settings into global shader values. GlobalShaderProperty publishes
 * everything when it is enabled; after that, Update compares the light and the ambient color with
 * the copies kept from the last publishing and recomputes just the part that changed.
 * WeatherProperty keeps no copies and publishes all its values on each call.
 */
#include "shell/render/shader_properties.h"

#include <algorithm>

#include "engine/core/hsv.h"
#include "engine/draw/shader_globals.h"
#include "engine/scene/fields.h"

namespace {

using engine::Hsv;
using engine::Light;
using engine::Shaders;

constexpr float kStepsToMaxBrightness = 7;
constexpr float kSnowSlopePerRigidity = 20;

// Matched with SnowTerrain by position. The loops below run over that array, so this table needs
// an entry for each of its elements.
constexpr struct {
  std::string_view field, global;
} kSnowTerrains[] = {
    {"SnowTerrain0", "_QXSnowTerrain0"},
    {"SnowTerrain1", "_QXSnowTerrain1"},
    {"SnowTerrain2", "_QXSnowTerrain2"},
    {"SnowTerrain3", "_QXSnowTerrain3"},
};

}  // namespace

void GlobalShaderProperty::Expose(engine::Fields& fields) {
  fields("ToonRamp", ToonRamp);
  fields("MatCap", MatCap);
  fields("CharLightSaturationScale", CharLightSaturationScale);
  fields("CharLightStandardBrightness", CharLightStandardBrightness);
  fields("CharLightMinBrightness", CharLightMinBrightness);
  fields("CharLightMaxBrightness", CharLightMaxBrightness);
  fields("CharAmbientSaturationScale", CharAmbientSaturationScale);
  fields("CharAmbientBrightness", CharAmbientBrightness);
}

void GlobalShaderProperty::OnEnable() {
  // The first match wins, so the order of the active lights decides between several.
  for (const engine::Ref<Light>& light : Light::Active()) {
    if (light->type != Light::Kind::Directional || light->renderMode == Light::RenderMode::ForceVertex) continue;
    _light = light;
    break;
  }
  Shaders().Set("_QXToonRamp", ToonRamp);
  Shaders().Set("_QXMatCap", MatCap);
  UpdateLight();
  UpdateAmbient();
}

void GlobalShaderProperty::Update(float) {
  if (_light && (_light->color != _oldLightColor || _light->intensity != _oldLightIntensity)) UpdateLight();
  if (Light::Ambient() != _oldAmbient) UpdateAmbient();
}

void GlobalShaderProperty::UpdateLight() {
  if (!_light) return;
  _oldLightColor = _light->color;
  _oldLightIntensity = _light->intensity;
  Hsv light = Hsv::From(_light->color * engine::Color{_light->intensity, _light->intensity, _light->intensity, 1});
  // Brightness follows a straight line. With the defaults the step is 0.75 / 7, about 0.107: a
  // value of 1 gives 0.75, 8 gives 1.5, and 0 gives about 0.643.
  const float step = (CharLightMaxBrightness - CharLightStandardBrightness) / kStepsToMaxBrightness;
  light.saturation *= CharLightSaturationScale;
  light.value = std::max(CharLightStandardBrightness + step * (light.value - 1), CharLightMinBrightness);
  Shaders().Set("_QXCharLight", light.ToColor());
}

void GlobalShaderProperty::UpdateAmbient() {
  _oldAmbient = Light::Ambient();
  Hsv ambient = Hsv::From(_oldAmbient);
  ambient.saturation *= CharAmbientSaturationScale;
  // The ambient light's own brightness is dropped; its hue and scaled saturation remain.
  ambient.value = CharAmbientBrightness;
  Shaders().Set("_QXCharAmbient", ambient.ToColor());
}

void WeatherProperty::Expose(engine::Fields& fields) {
  fields("SnowBase", SnowBase);
  for (std::size_t i = 0; i < SnowTerrain.size(); ++i) fields(kSnowTerrains[i].field, SnowTerrain[i]);
  fields("SnowThreshold", SnowThreshold);
  fields("SnowRigidity", SnowRigidity);
}

void WeatherProperty::Publish() const {
  Shaders().SetKeyword("WEATHER_SNOW", true);
  Shaders().SetKeyword("WEATHER_RAIN", false);
  Shaders().Set("_QXSnow", SnowBase);
  for (std::size_t i = 0; i < SnowTerrain.size(); ++i) Shaders().Set(kSnowTerrains[i].global, SnowTerrain[i]);
  // The two numbers describe a line that crosses zero at SnowThreshold. With the defaults the
  // slope is 20 * 0.75 = 15 and the offset is -7.5, and 15 * 0.5 - 7.5 = 0.
  const float slope = kSnowSlopePerRigidity * SnowRigidity;
  Shaders().Set("_QXSnowParams", engine::Vec4(slope, -slope * SnowThreshold, 0, 0));
}
