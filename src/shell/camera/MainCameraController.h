#pragma once
#include <memory>
#include <utility>

#include "shell/camera/CameraConfig.h"
#include "shell/camera/CameraController.h"

namespace Quenzo {

class AllCameraConfigs;

// The camera of the game world. In every physics step it picks the framing (running, battle,
// overworld, death, a camera volume, or a custom framing set for this frame), copies it into
// its working data and moves the camera. Registered as a service while it lives.
class MainCameraController : public CameraController {
 public:
  ~MainCameraController() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  // After every update of the frame, before it is drawn: OnPreRender.
  void LateUpdate() override { OnPreRender(); }

  CameraConfigData& GetCameraConfigData() { return _configData; }
  bool UsingCustomConfigData() const;
  // All four targets become the point, which becomes the orbit point.
  void SetTarget(engine::Vector3 point);
  void SetBattleAsTarget();
  void SetBattleRadiusAndOffset();
  // Applies the working data now and keeps it for the rest of this frame's physics steps.
  void UseCustomConfigData();
  // The framings to use instead of the configuration's (a scene of its own, tests).
  void UseCameraConfigs(std::shared_ptr<AllCameraConfigs> configs) { _ownConfigs = std::move(configs); }
  void SetCustomPolar(float polar) { _customPolar = polar; }
  float CustomPolar() const { return _customPolar; }
  void UseCameraConfigVolume(CameraConfigVolume* volume) override;
  // Applies the visuals volume's graphics, else the map's.
  void OnPreRender();

 protected:
  bool CharacterForward(engine::Vector3& forward) const override;

 private:
  void ChooseFraming();
  AllCameraConfigs* Configs() const;
  std::shared_ptr<AllCameraConfigs> _ownConfigs;
  CameraConfigData _configData;
  float _customPolar = 0;
  int _frameLastUsedCustomConfigData = 0;
};

}  // namespace Quenzo
