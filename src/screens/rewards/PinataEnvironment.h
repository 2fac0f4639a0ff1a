#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "screens/equipment/RenderTextureEnvironment.h"

namespace engine {
class Camera;
class Transform;
struct Texture;
}  // namespace engine

namespace Quenzo {

class PinataObject;
struct PinataConfig;

// The pinata's 3D stage, far below the world: a ground plane, the normal and the upgraded
// pinata, a smash camera and an upgrade camera drawn into a pooled render texture that the
// pinata screens show. Switched off until a screen needs it.
class PinataEnvironment : public RenderTextureEnvironment {
 public:
  static constexpr const char* cLayerName = "Pinata";
  // The sphere the taps cast, and how far.
  static constexpr float cHitRadius = 5, cHitDistance = 100;

  engine::Ref<engine::Camera> _smashCamera;
  engine::Ref<engine::Camera> _upgradeCamera;
  engine::Ref<engine::Transform> _groundPlane;
  float _pinataHitForce = 25;

  static PinataEnvironment* Create();
  static PinataEnvironment* Current();

  void Awake() override;
  void OnDestroy() override;

  void SetActive(bool active);
  // Both pinatas made anew at `yPosition` above the stage; the upgraded one is hidden.
  void CreatePinata(const PinataConfig& normal, const PinataConfig& upgraded, float yPosition);
  // The active pinata's rope pulls it down into view, tossed about a little.
  void DropPinataToPosition();
  // `tapPos` in the smash camera's viewport (0..1 each way); whether the pinata was hit.
  bool HitPinata(engine::Vector2 tapPos);
  void NormalPinataActive();
  void UpgradedPinataActive();
  // Destroys both pinatas and switches the stage off.
  void Hide();
  // Which camera draws into the screens' texture.
  void UseUpgradeCamera(bool upgrade);

  PinataObject* ActivePinata() const { return _activePinata.Get(); }
  PinataObject* NormalPinata() const { return _normalPinata.Get(); }
  PinataObject* UpgradedPinata() const { return _upgradedPinata.Get(); }
  // Where a tap lands on the active pinata's centre, in viewport coordinates.
  engine::Vector2 ActivePinataViewportPoint() const;

 protected:
  engine::Camera* StageCamera() const override;
  bool FindShowingScreen() override;
  void ShowTexture(const std::shared_ptr<engine::Texture>& texture) override;

 private:
  engine::Routine DropRoutine(engine::Ref<PinataObject> pinata, float toY);

  engine::Ref<PinataObject> _normalPinata, _upgradedPinata, _activePinata;
  engine::RoutineHandle _drop;
  int _layer = -1;
  bool _upgradeCameraInUse = false;
};

}  // namespace Quenzo
