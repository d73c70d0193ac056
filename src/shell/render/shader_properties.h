#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/draw/light.h"

// Publishes the values that characters are shaded with as global shader values, and keeps them in step with the scene's
// directional light and ambient light. It looks for the light when it is enabled. Its settings are its template fields.
class GlobalShaderProperty final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

  engine::Ref<engine::Sprite> ToonRamp;
  engine::Ref<engine::Sprite> MatCap;
  float CharLightSaturationScale = 0.5f;
  float CharLightStandardBrightness = 0.75f;  // Under a white light of intensity 1.
  float CharLightMinBrightness = 0.5f;
  float CharLightMaxBrightness = 1.5f;  // Under one of intensity 8; it is no limit.
  float CharAmbientSaturationScale = 0.5f;
  float CharAmbientBrightness = 0.75f;

 private:
  void OnEnable() override;
  void Update(float seconds) override;

  void UpdateLight();
  void UpdateAmbient();

  // The light, and what the published values were made from.
  engine::Ref<engine::Light> _light;
  engine::Color _oldLightColor;
  float _oldLightIntensity = 0;
  engine::Color _oldAmbient;
};

// Switches the shaders to snow and publishes the snow's textures and parameters, anew in every frame.
//
// Template fields: "SnowBase", "SnowTerrain0" to "SnowTerrain3", "SnowThreshold" and "SnowRigidity".
class WeatherProperty final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

  engine::Ref<engine::Sprite> SnowBase;
  std::array<engine::Ref<engine::Sprite>, 4> SnowTerrain;
  float SnowThreshold = 0.5f;
  float SnowRigidity = 0.75f;

 private:
  void OnEnable() override { Publish(); }
  void Update(float) override { Publish(); }

  void Publish() const;
};
