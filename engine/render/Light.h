#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light of the scene. The renderer lights the world with the first enabled directional
// light, shining along its transform's forward axis, and draws its shadows when it casts
// them and the quality settings allow.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::None;
  // How much of the light a shadow takes away, 0 to 1.
  float shadowStrength = 1.0f;
};

enum class ShadowQuality { Disable, HardOnly, All };

// What the current quality level allows the renderer: shadows, their map's size in texels
// and how far from the camera they are drawn.
struct QualitySettings {
  static ShadowQuality shadows;
  static int shadowResolution;
  static float shadowDistance;
};

}  // namespace engine
