/*
 * Holds camera framings in two forms: the record read from JSON and a flat working copy that a
 * running camera eases towards. UpdateData carries values from the first to the second, where
 * EasingRotate becomes LookAtEasing. The set of framings shares ownership of its records but hands
 * two of them out as raw pointers, so the records must be kept alive while a camera uses them.
 */
#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "engine/core/Math.h"

namespace Quenzo {

class GameConfig;

// One orbit framing: the target point plus a spherical offset (degrees), with easing for
// each value.
class CameraConfig : public ConfigAsset {
 public:
  engine::Vector3 TargetOffset;
  engine::Vector3 PositionOffet;  // only GetFinalPosition adds it
  engine::Vector3 RotationOffset;
  float Radius = 10;
  float Polar = -1.58f;
  float Elevation = 0.6f;
  // Divisors applied once per camera step, not per second: 1 arrives in one step, 4 covers a
  // quarter of the remaining way, and 0.01 or less jumps straight to the goal.
  float RadiusEasing = 1, PolarEasing = 1, ElevationEasing = 1;
  // Also a divisor per step, but any value above 0 divides; 0 or less sets the field of view at
  // once.
  float FOVEasing = 1;
  bool RotateToCharacterDirection = false;
  bool AddCustomPolar = false;
  float FOV = 75;
  bool Orthographic = false;
  float OrthSize = 10;
  bool CartesianEasing = false;
  // Used with CartesianEasing as a time in seconds: a step covers deltaTime divided by this of the
  // remaining way, so 0.1 at a 0.02 s step covers a fifth. Zero jumps to the goal.
  float EasingDampner = 0.1f;
  bool EasingRotate = false;
  // Replaces the orbit around one point with a framing of the whole target group; Radius then no
  // longer sets the distance, only the offset whose direction is used.
  bool DynamicTargetsInView = false;
  // A tenth of this is the smoothing time in seconds, so 1 means 0.1 s; 0 or less moves without
  // smoothing.
  float MultiTargetMovementEasing = 1;
  // Added to the group's extent in world units, measured on a plane behind the farthest target, so
  // the same padding takes up less of the screen as the camera moves back.
  float PaddingLeft = 5, PaddingRight = 5, PaddingTop = 5, PaddingBottom = 5;

  static std::shared_ptr<CameraConfig> FromJson(const nlohmann::json& j);
  static constexpr auto Members() {
    using T = CameraConfig;
    // Pairs each stored name with its field. A new field needs an entry here, and a line in
    // CameraConfigData::UpdateData before a running camera can see it.
    return MemberTable(Field("TargetOffset", &T::TargetOffset), Field("PositionOffet", &T::PositionOffet),
                       Field("RotationOffset", &T::RotationOffset), Field("Radius", &T::Radius),
                       Field("Polar", &T::Polar), Field("Elevation", &T::Elevation),
                       Field("RadiusEasing", &T::RadiusEasing), Field("PolarEasing", &T::PolarEasing),
                       Field("ElevationEasing", &T::ElevationEasing), Field("FOVEasing", &T::FOVEasing),
                       Field("RotateToCharacterDirection", &T::RotateToCharacterDirection),
                       Field("AddCustomPolar", &T::AddCustomPolar), Field("FOV", &T::FOV),
                       Field("Orthographic", &T::Orthographic), Field("OrthSize", &T::OrthSize),
                       Field("CartesianEasing", &T::CartesianEasing), Field("EasingDampner", &T::EasingDampner),
                       Field("EasingRotate", &T::EasingRotate), Field("DynamicTargetsInView", &T::DynamicTargetsInView),
                       Field("MultiTargetMovementEasing", &T::MultiTargetMovementEasing),
                       Field("PaddingLeft", &T::PaddingLeft), Field("PaddingRight", &T::PaddingRight),
                       Field("PaddingTop", &T::PaddingTop), Field("PaddingBottom", &T::PaddingBottom));
  }
};

// The mutable copy of a framing a camera works on while it runs.
class CameraConfigData {
 public:
  float Radius = 10;
  float Polar = -1.58f;
  float Elevation = 0.6f;
  // Zero means no easing, so working data that was never filled makes the camera jump to its
  // goals.
  float RadiusEasing = 0, PolarEasing = 0, ElevationEasing = 0, FOVEasing = 0;
  bool RotateToCharacterDirection = false;
  bool AddCustomPolar = false;
  engine::Vector3 TargetOffset, PositionOffet, RotationOffset;
  float FOV = 0;
  bool Orthographic = false;
  float OrthSize = 10;
  bool CartesianEasing = false;
  engine::Vector3 EasingDampner{1, 1, 1};
  bool LookAtEasing = false;
  bool DynamicTargetsInView = false;
  float MultiTargetMovementEasing = 1;
  float PaddingLeft = 5, PaddingRight = 5, PaddingTop = 5, PaddingBottom = 5;

  // Copies every field of the framing; none changes nothing.
  void UpdateData(const CameraConfig* config);
};

// The framings of the gameplay camera.
class AllCameraConfigs : public ConfigAsset {
 public:
  std::shared_ptr<CameraConfig> RunningCameraConfig;
  std::shared_ptr<CameraConfig> _runningOverworldCameraConfig;
  std::shared_ptr<CameraConfig> NewMetaOverworldCameraConfig;
  // Init picks between this framing and the next one for battles.
  std::shared_ptr<CameraConfig> BattleCameraConfigControl;
  std::shared_ptr<CameraConfig> NewMetaMoreBattlesABCameraConfig;
  std::shared_ptr<CameraConfig> CameraMainMenuConfig;
  std::shared_ptr<CameraConfig> LevelFailedConfig;

  CameraConfig* RunningOverworldCameraConfig() const { return _runningOverworldCameraConfig.get(); }
  // Null until Init has run, and afterwards too if the chosen framing was not loaded.
  CameraConfig* BattleCameraConfig() const { return _battleCameraConfig.get(); }
  // Once at start-up: the battle framing of the player's group at that moment.
  void Init(const GameConfig* gameConfig, bool newMetaMoreBattlesGroup);

  static std::shared_ptr<AllCameraConfigs> FromJson(const nlohmann::json& j);
  static constexpr auto Members() {
    using T = AllCameraConfigs;
    return MemberTable(Field("RunningCameraConfig", &T::RunningCameraConfig),
                       Field("_runningOverworldCameraConfig", &T::_runningOverworldCameraConfig),
                       Field("NewMetaOverworldCameraConfig", &T::NewMetaOverworldCameraConfig),
                       Field("BattleCameraConfigControl", &T::BattleCameraConfigControl),
                       Field("NewMetaMoreBattlesABCameraConfig", &T::NewMetaMoreBattlesABCameraConfig),
                       Field("CameraMainMenuConfig", &T::CameraMainMenuConfig),
                       Field("LevelFailedConfig", &T::LevelFailedConfig));
  }

 private:
  // Shares the record of one of the two battle fields; it is left out of the member table because
  // Init derives it.
  std::shared_ptr<CameraConfig> _battleCameraConfig;
  const GameConfig* _gameConfig = nullptr;
};

// The span that a group of points needs along one screen axis, measured on a plane in front of the
// camera.
struct ProjectionHits {
  float Max = 0;
  float Min = 0;
  // Widens a copy outwards at both ends: a span from -4 to 4 with paddings 5 and 2 becomes -6 to
  // 9.
  ProjectionHits AddPadding(float paddingToMax, float paddingToMin) const {
    return {Max + paddingToMax, Min - paddingToMin};
  }
};

}  // namespace Quenzo
