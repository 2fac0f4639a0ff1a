/*
 * Turns stored framings into what a running camera uses: it reads them from JSON through their
 * member tables, chooses the battle framing and copies one framing into a camera's working data.
 */
#include "shell/camera/CameraConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

void CameraConfigData::UpdateData(const CameraConfig* config) {
  if (!config) return;
  Radius = config->Radius;
  Polar = config->Polar;
  Elevation = config->Elevation;
  RadiusEasing = config->RadiusEasing;
  PolarEasing = config->PolarEasing;
  ElevationEasing = config->ElevationEasing;
  FOVEasing = config->FOVEasing;
  RotateToCharacterDirection = config->RotateToCharacterDirection;
  AddCustomPolar = config->AddCustomPolar;
  TargetOffset = config->TargetOffset;
  PositionOffet = config->PositionOffet;
  RotationOffset = config->RotationOffset;
  FOV = config->FOV;
  Orthographic = config->Orthographic;
  OrthSize = config->OrthSize;
  CartesianEasing = config->CartesianEasing;
  // The single dampner becomes one per axis, so 0.1 gives 0.1 on x, y and z.
  EasingDampner = {config->EasingDampner, config->EasingDampner, config->EasingDampner};
  LookAtEasing = config->EasingRotate;
  DynamicTargetsInView = config->DynamicTargetsInView;
  MultiTargetMovementEasing = config->MultiTargetMovementEasing;
  PaddingLeft = config->PaddingLeft;
  PaddingRight = config->PaddingRight;
  PaddingTop = config->PaddingTop;
  PaddingBottom = config->PaddingBottom;
}

// Call this after the JSON has been read: it copies the pointer a battle field holds at that
// moment, so replacing that field later leaves the chosen battle framing as it was.
void AllCameraConfigs::Init(const GameConfig* gameConfig, bool newMetaMoreBattlesGroup) {
  _gameConfig = gameConfig;
  _battleCameraConfig = newMetaMoreBattlesGroup ? NewMetaMoreBattlesABCameraConfig : BattleCameraConfigControl;
}

std::shared_ptr<CameraConfig> CameraConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<CameraConfig>(j);
}

std::shared_ptr<AllCameraConfigs> AllCameraConfigs::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllCameraConfigs>(j);
}

}  // namespace Quenzo
