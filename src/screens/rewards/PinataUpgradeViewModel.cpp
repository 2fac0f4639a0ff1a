/*
 * Plays the upgrade as one timed routine on the pinata stage, then passes the upgraded item to the
 * pinata manager to be unlocked. Show stores the inputs and resets the counters before starting
 * the routine, which reads them as it runs. The routine borrows the display: it turns the main
 * camera off, shows the stage's texture through the upgrade camera, swaps the normal pinata for
 * the upgraded one and finally puts the cameras back. Its waits add up to about seven seconds.
 */
#include "screens/rewards/PinataUpgradeViewModel.h"

#include "economy/EconomyConfig.h"
#include "economy/EconomyService.h"
#include "economy/PinataManager.h"
#include "economy/PinatasConfig.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/rewards/PinataEnvironment.h"
#include "screens/rewards/PinataObject.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void PinataUpgradeViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.05f, 0.05f, 0.1f, 0.95f};
  auto* image = UiKit::Rect(transform(), "UpgradeRenderTexture", {0.5f, 0.5f}, {0, 80}, {1000, 1000});
  _renderImage = image->gameObject().AddComponent<RawImage>();
  // A plain blue stands in until a texture arrives; SwitchRenderTexture then sets white so that
  // the picture isn't tinted.
  _renderImage->color = Color{0.36f, 0.62f, 0.86f, 1};
  _renderImage->raycastTarget = false;
  UiKit::Label(UiKit::Rect(transform(), "Title", {0.5f, 0.5f}, {0, 720}, {900, 90})->transform(), "Upgrading...", 60,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  gameObject().SetActive(false);
}

// Integer division makes the spray grow in stages: steps 0 to 4 emit nothing, 5 to 9 one ray each,
// and 25 to 29 five each, 75 in all.
int PinataUpgradeViewModel::RaysEmittedInStep(int step) const { return step / 5; }

void PinataUpgradeViewModel::Show(const PinataConfig* originalPinata, const InventoryItem& upgradedPinata) {
  ViewModel::Show();
  transform().SetAsLastSibling();
  _originalPinata = originalPinata;
  _upgradedPinata = upgradedPinata;
  const EconomyConfig* catalogue = FindEconomyConfig();
  _upgradedContainer = catalogue ? catalogue->GetContainerConfig(upgradedPinata.ItemId) : nullptr;
  _pitch = 1;
  _raySounds = 0;
  SoundManager::PlaySound("GenericWhoosh");
  SoundManager::PlaySound("PinataUpgradeBuildup");
  // Ends a run still in progress, so two routines don't drive the same stage and pitch.
  StopRoutine(_upgrade);
  _upgrade = StartRoutine(UpgradeRoutine());
}

void PinataUpgradeViewModel::SwitchRenderTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture) return;
  _renderImage->texture = texture;
  _renderImage->color = Color::white;
}

Routine PinataUpgradeViewModel::UpgradeRoutine() {
  PinataEnvironment* stage = PinataEnvironment::Current();
  if (!stage) stage = PinataEnvironment::Create();
  // The stage and the pinata may be destroyed during a wait, so both are held as Refs and tested
  // again after it.
  Ref<PinataEnvironment> stageRef(stage);
  // Lives in the routine's own frame, so the references below stay valid across the waits. Without
  // an upgraded configuration the normal one serves for both pinatas.
  PinataConfig fallback;
  const PinataConfig& normal = _originalPinata ? *_originalPinata : fallback;
  const PinataConfig& upgraded =
      _upgradedContainer && _upgradedContainer->PinataConfig ? *_upgradedContainer->PinataConfig : normal;
  // 1: the stage under the upgrade camera, the offered pinata dropping in.
  Ref<Camera> mainCamera(Camera::main());
  if (mainCamera) mainCamera->SetEnabled(false);
  stage->UseUpgradeCamera(true);
  stage->SetActive(true);
  stage->CreatePinata(normal, upgraded, 0);
  stage->NormalPinataActive();
  stage->DropPinataToPosition();
  if (auto texture = stage->TargetTexture()) SwitchRenderTexture(texture);
  co_await WaitForSeconds(0.75f);
  Ref<PinataObject> pinata(stageRef ? stageRef->NormalPinata() : nullptr);
  // 2: it glows.
  if (pinata && pinata->_upgradeVFX) pinata->_upgradeVFX->Play();
  co_await WaitForSeconds(0.5f);
  // 3: it shakes.
  if (pinata && pinata->_model && pinata->_body) {
    // These shakes last 3 seconds but the ray loop takes about 1.8, so the pinata is still shaking
    // when it is swapped.
    Tween::ShakeScale(*pinata->_model, 3, {0.2f, 0.2f, 0.2f}, 10, 90, true);
    Tween::ShakePosition(*pinata->_body, 3, {0.2f, 0.2f, 0.2f}, 5, 90, true);
  }
  // 4: rays with a rising sound.
  for (int k = 0; k < cRaySteps; ++k) {
    if (pinata && pinata->_upgradeRaysVFX && RaysEmittedInStep(k) > 0)
      pinata->_upgradeRaysVFX->Emit(RaysEmittedInStep(k));
    // The pitch climbs by 0.1 a step: the first sound plays at 1, the thirtieth at 3.9.
    SoundManager::PlaySound("RayVFX", 1, _pitch);
    ++_raySounds;
    _pitch += cPitchIncrease;
    co_await WaitForSeconds(3.0f / 50.0f);
  }
  // 5: the upgraded pinata takes over the offered one's motion.
  if (stageRef && pinata && pinata->_rigidBody) {
    // Read before the old pinata is switched off, then given to the new one with a small push: (0,
    // -2, 0) becomes (1.1, -0.9, 0). The swap thus looks like one continuous movement.
    const Vector3 velocity = pinata->_rigidBody->velocity();
    const Vector3 spin = pinata->_rigidBody->angularVelocity();
    pinata->gameObject().SetActive(false);
    if (PinataObject* next = stageRef->UpgradedPinata()) {
      next->gameObject().SetActive(true);
      if (next->_rigidBody) {
        next->_rigidBody->SetVelocity(velocity + Vector3{1.1f, 1.1f, 0});
        next->_rigidBody->SetAngularVelocity(spin + Vector3{1.1f, 1.1f, 0});
      }
      stageRef->UpgradedPinataActive();
      if (next->_upgradeExplodeVFX) next->_upgradeExplodeVFX->Play();
      if (next->_upgradeRaysVFX) next->_upgradeRaysVFX->Stop();
      if (next->_upgradeVFX) next->_upgradeVFX->Stop();
    }
  }
  co_await WaitForSeconds(4);
  // 6: back to the smash screen with the upgraded pinata.
  if (stageRef) {
    stageRef->SetActive(false);
    stageRef->UseUpgradeCamera(false);
  }
  if (mainCamera) mainCamera->SetEnabled(true);
  // Nothing waits after this point, so the unlock below runs in the same step even though the
  // screen is now hidden.
  ViewModel::Hide();
  auto* economy = Service<EconomyService>::Get();
  if (auto* manager = economy ? economy->PinataManager() : nullptr) manager->UnlockPinata(_upgradedPinata);
}

}  // namespace Quenzo
