/*
 * Sets up a 3D stage where pinatas are smashed or upgraded, and drives its physics. Create builds
 * the scenery and two cameras and leaves the stage inactive; CreatePinata puts a normal and an
 * upgraded pinata at the same spot, DropPinataToPosition swings the active one in, and HitPinata
 * turns a tap into an impulse. _activePinata selects the pinata that drops, taps and viewport
 * queries act on, while _upgradeCameraInUse selects the camera that renders to the texture. Hide
 * destroys the pinatas and resets both.
 */
#include "screens/rewards/PinataEnvironment.h"

#include "economy/PinatasConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/rewards/PinataObject.h"
#include "screens/rewards/PinataUpgradeViewModel.h"
#include "screens/rewards/PinataViewModel.h"
#include "shell/presentation/VibrationController.h"

namespace Quenzo {

using namespace engine;

namespace {

// Apart from the fuse room and the equipment stage, out of their cameras' sight.
constexpr Vector3 cPinataStagePosition{-400, -2000, 0};
constexpr Vector3 cPinataSmashCameraAt{0, 0.5f, 30};
constexpr Vector3 cPinataUpgradeCameraAt{0, 1.5f, 24};
constexpr float cPinataDropSeconds = 0.35f;

// Holds the latest stage to wake; Awake sets it and OnDestroy clears it.
Ref<PinataEnvironment>& CurrentPinataStage() {
  static Ref<PinataEnvironment> stage;
  return stage;
}

Camera* PinataStageCamera(Transform& stage, const char* name, Vector3 at) {
  auto* go = GameObject::Create(name, &stage);
  go->transform().SetLocalPosition(at);
  // Aims at the stage's position, so Create has to place the stage before it makes the cameras.
  go->transform().LookAt(stage.position());
  auto* camera = go->AddComponent<Camera>();
  camera->fieldOfView = 30;
  camera->farClipPlane = 200;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color{0.36f, 0.62f, 0.86f, 1};
  camera->SetAspect(1);
  return camera;
}

}  // namespace

PinataEnvironment* PinataEnvironment::Create() {
  auto* go = GameObject::Create("PinataEnvironment");
  go->transform().SetPosition(cPinataStagePosition);
  auto* stage = go->AddComponent<PinataEnvironment>();
  auto* ground = Figure::Part(go->transform(), "GroundPlane", PrimitiveType::Box, {0, -12, 0}, {60, 1, 30},
                              Color{0.45f, 0.7f, 0.35f, 1});
  auto* groundCollider = ground->AddComponent<BoxCollider>();
  groundCollider->SetSize({1, 1, 1});
  stage->_groundPlane = &ground->transform();
  Figure::Part(go->transform(), "Backdrop", PrimitiveType::Box, {0, 5, -12}, {80, 50, 1}, Color{0.5f, 0.75f, 0.95f, 1});
  Figure::Part(go->transform(), "Beam", PrimitiveType::Box, {0, 11, 0}, {30, 0.6f, 0.6f}, Color{0.45f, 0.3f, 0.2f, 1});
  stage->_smashCamera = PinataStageCamera(go->transform(), "SmashCamera", cPinataSmashCameraAt);
  stage->_upgradeCamera = PinataStageCamera(go->transform(), "UpgradeCamera", cPinataUpgradeCameraAt);
  auto* light = GameObject::Create("PinataLight", &go->transform())->AddComponent<Light>();
  light->transform().SetLocalPosition({6, 14, 18});
  light->transform().LookAt(go->transform().position());
  light->intensity = 0.8f;
  stage->_layer = LayerMask::NameToLayer(cLayerName);
  // Without the layer the cameras keep their default masks and HitPinata casts against the default
  // raycast layers.
  if (stage->_layer < 0) {
    Log::Error("LayerMask 'Pinata' does not exist");
  } else {
    go->SetLayerRecursively(stage->_layer);
    // The mask holds one bit per layer: layer 8 would give 1 << 8 = 256. Bit 0 is added below so
    // the ground, moved to layer 0 after the recursive call, stays visible.
    stage->_smashCamera->cullingMask = 1 << stage->_layer;
    stage->_upgradeCamera->cullingMask = 1 << stage->_layer;
    // The ground stops falling pieces but never takes a tap.
    ground->SetLayer(0);
    stage->_smashCamera->cullingMask |= 1;
    stage->_upgradeCamera->cullingMask |= 1;
  }
  stage->SetActive(false);
  return stage;
}

PinataEnvironment* PinataEnvironment::Current() { return CurrentPinataStage().Get(); }

void PinataEnvironment::Awake() { CurrentPinataStage() = this; }

void PinataEnvironment::OnDestroy() {
  RenderTextureEnvironment::OnDestroy();
  // Another stage may have registered since; its entry stays.
  if (CurrentPinataStage().Get() == this) CurrentPinataStage() = nullptr;
}

// An active stage runs one camera, the one _upgradeCameraInUse picks; an inactive stage runs
// neither.
void PinataEnvironment::SetActive(bool active) {
  if (_smashCamera) _smashCamera->SetEnabled(active && !_upgradeCameraInUse);
  if (_upgradeCamera) _upgradeCamera->SetEnabled(active && _upgradeCameraInUse);
  gameObject().SetActive(active);
}

void PinataEnvironment::UseUpgradeCamera(bool upgrade) {
  if (_upgradeCameraInUse == upgrade) return;
  // The texture moves to the camera now in use.
  Camera* from = StageCamera();
  // StageCamera follows the flag, so the old camera is read before the flag changes and the new
  // one after.
  auto texture = from ? from->targetTexture : nullptr;
  if (from) from->targetTexture = nullptr;
  _upgradeCameraInUse = upgrade;
  if (Camera* to = StageCamera()) to->targetTexture = texture;
  if (_smashCamera) _smashCamera->SetEnabled(gameObject().activeSelf() && !upgrade);
  if (_upgradeCamera) _upgradeCamera->SetEnabled(gameObject().activeSelf() && upgrade);
}

Camera* PinataEnvironment::StageCamera() const {
  return _upgradeCameraInUse ? _upgradeCamera.Get() : _smashCamera.Get();
}

bool PinataEnvironment::FindShowingScreen() {
  auto* smash = FindScreen<PinataViewModel>();
  auto* upgrade = FindScreen<PinataUpgradeViewModel>();
  return (smash && smash->gameObject().activeSelf()) || (upgrade && upgrade->gameObject().activeSelf());
}

void PinataEnvironment::ShowTexture(const std::shared_ptr<Texture>& texture) {
  if (auto* smash = FindScreen<PinataViewModel>()) smash->SwitchRenderTexture(texture);
  if (auto* upgrade = FindScreen<PinataUpgradeViewModel>()) upgrade->SwitchRenderTexture(texture);
}

void PinataEnvironment::CreatePinata(const PinataConfig& normal, const PinataConfig& upgraded, float yPosition) {
  for (auto* pinata : {_normalPinata.Get(), _upgradedPinata.Get()})
    if (pinata) Destroy(&pinata->gameObject());
  // A drop in progress belongs to a pinata just destroyed.
  StopRoutine(_drop);
  _normalPinata = PinataObject::Create(transform(), normal, {0, yPosition, 0});
  _upgradedPinata = PinataObject::Create(transform(), upgraded, {0, yPosition, 0});
  if (_layer >= 0) {
    _normalPinata->gameObject().SetLayerRecursively(_layer);
    _upgradedPinata->gameObject().SetLayerRecursively(_layer);
  }
  // Both pinatas share one spot, so just the normal one is shown at first.
  _upgradedPinata->gameObject().SetActive(false);
  _activePinata = _normalPinata;
  if (_smashCamera) _smashCamera->transform().LookAt(transform().position());
}

// Lowers the rope anchor and gives the active pinata a push. The target is the anchor's local
// height: for a pinata at height 12 it is cRopeLength - 12. Nothing happens without an anchor or a
// body.
void PinataEnvironment::DropPinataToPosition() {
  PinataObject* pinata = _activePinata.Get();
  if (!pinata || !pinata->_ropeAnchor || !pinata->_rigidBody) return;
  // The rope's top comes down so the pinata hangs at the middle of the stage.
  const float toY = -pinata->transform().localPosition().y + PinataObject::cRopeLength;
  StopRoutine(_drop);
  _drop = StartRoutine(DropRoutine(pinata, toY));
  // Upward and random impulses make it arrive swinging; the spin about the vertical axis is cut to
  // a tenth.
  pinata->_rigidBody->AddForce({0, 40, 0}, ForceMode::Impulse);
  pinata->_rigidBody->AddForce(Random::onUnitSphere() * 10, ForceMode::Impulse);
  Vector3 spin = Random::onUnitSphere() * 5;
  spin.y *= 0.1f;
  pinata->_rigidBody->SetAngularVelocity(spin);
}

Routine PinataEnvironment::DropRoutine(Ref<PinataObject> pinata, float toY) {
  if (!pinata || !pinata->_ropeAnchor) co_return;
  Transform& anchor = pinata->_ropeAnchor->transform();
  const Vector3 from = anchor.localPosition();
  // Moves in physics steps, in a straight line over 0.35 seconds. With a step of 0.02 the last
  // pass is at 0.34 / 0.35, about 97 percent, which is why the exact target is set after the loop.
  for (float t = 0; t < cPinataDropSeconds; t += Time::fixedDeltaTime()) {
    // The pinata can be destroyed between steps.
    if (!pinata || !pinata->_ropeAnchor) co_return;
    Vector3 at = from;
    at.y = from.y + (toY - from.y) * (t / cPinataDropSeconds);
    pinata->_ropeAnchor->transform().SetLocalPosition(at);
    co_await WaitForFixedUpdate{};
  }
  if (pinata && pinata->_ropeAnchor) {
    Vector3 at = from;
    at.y = toY;
    pinata->_ropeAnchor->transform().SetLocalPosition(at);
  }
}

// Measured through the smash camera even while the upgrade camera is in use; the middle of the
// view is returned when there is nothing to measure.
Vector2 PinataEnvironment::ActivePinataViewportPoint() const {
  const PinataObject* pinata = _activePinata.Get();
  if (!pinata || !pinata->_body || !_smashCamera) return {0.5f, 0.5f};
  const Vector3 v = _smashCamera->WorldToViewportPoint(pinata->_body->position());
  return {v.x, v.y};
}

// tapPos is in viewport units, with {0.5, 0.5} the middle of the smash camera's view. A ray runs
// from the camera through that point on the near plane, and the sphere cast gives it cHitRadius of
// tolerance. False means no pinata was pushed.
bool PinataEnvironment::HitPinata(Vector2 tapPos) {
  Camera* camera = _smashCamera.Get();
  PinataObject* pinata = _activePinata.Get();
  if (!camera || !pinata || !pinata->_rigidBody) return false;
  const Vector3 origin = camera->transform().position();
  const Vector3 near = camera->ViewportToWorldPoint({tapPos.x, tapPos.y, camera->nearClipPlane});
  const Vector3 direction = (near - origin).Normalized();
  RaycastHit hit;
  const int mask = _layer >= 0 ? 1 << _layer : Physics::DefaultRaycastLayers;
  if (!Physics::SphereCast(origin, cHitRadius, direction, hit, cHitDistance, mask)) return false;
  // The first thing in the way has to be the active pinata's body; anything else in front takes
  // the tap without effect.
  if (hit.rigidbody() != pinata->_rigidBody.Get()) return false;
  // Pushing at the hit point rather than the centre can also make the pinata turn.
  pinata->_rigidBody->AddForceAtPosition(direction * _pinataHitForce, hit.point, ForceMode::Impulse);
  if (auto* vibration = Service<VibrationController>::Get()) vibration->MediumVibration();
  pinata->Shake();
  pinata->Hit();
  return true;
}

// Changes which pinata later calls act on; neither object is shown or hidden here.
void PinataEnvironment::NormalPinataActive() { _activePinata = _normalPinata; }

void PinataEnvironment::UpgradedPinataActive() { _activePinata = _upgradedPinata; }

void PinataEnvironment::Hide() {
  for (auto* pinata : {_normalPinata.Get(), _upgradedPinata.Get()})
    if (pinata) Destroy(&pinata->gameObject());
  _normalPinata = nullptr;
  _upgradedPinata = nullptr;
  _activePinata = nullptr;
  StopRoutine(_drop);
  // The next showing starts with the smash camera.
  _upgradeCameraInUse = false;
  SetActive(false);
}

}  // namespace Quenzo
