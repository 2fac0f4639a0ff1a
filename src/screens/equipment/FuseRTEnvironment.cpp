/*
 * Builds the fuse room from simple shapes, far from the origin, and plays its entrance and the
 * burst of a finished fuse. Create assembles the room and leaves it off; Awake registers it as the
 * one returned by Current. The toggle switches camera and object together, and OnDisable stops the
 * entrance and fades the music. The fuse page is linked by FindShowingScreen and then receives the
 * room's texture.
 */
#include "screens/equipment/FuseRTEnvironment.h"

#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentFuseViewModel.h"
#include "screens/equipment/EquipmentRTEnviroment.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Beside the equipment stage, out of its camera's sight; never on at the same time.
constexpr Vector3 cRoomPosition{400, -2000, 0};
// Camera positions are relative to the room. At rest the camera is at {400, -1997.6, 6.2} in the
// world.
constexpr Vector3 cCameraRest{0, 2.4f, 6.2f};
constexpr Vector3 cCameraEntranceStart{0, 7, 13};
constexpr Vector3 cAltarTop{0, 1.35f, 0};

// A function static, so it is created on first use and does not depend on the order in which files
// are initialised. As a Ref it can be empty.
Ref<FuseRTEnvironment>& CurrentRoom() {
  static Ref<FuseRTEnvironment> room;
  return room;
}

void BuildRoom(Transform& room) {
  namespace Figure = engine::Figure;
  const Color stone{0.32f, 0.28f, 0.42f, 1}, dark{0.18f, 0.15f, 0.26f, 1}, gold{0.95f, 0.75f, 0.3f, 1};
  Figure::Part(room, "Floor", PrimitiveType::Cylinder, {0, -0.05f, 0}, {9, 0.05f, 9}, dark);
  Figure::Part(room, "BackWall", PrimitiveType::Box, {0, 3, -4.5f}, {14, 6, 0.4f}, stone);
  for (float x : {-3.2f, 3.2f})
    for (float z : {-2.5f, 0.8f})
      Figure::Part(room, "Pillar", PrimitiveType::Cylinder, {x, 1.6f, z}, {0.6f, 1.6f, 0.6f}, stone);
  Figure::Part(room, "AltarBase", PrimitiveType::Cylinder, {0, 0.3f, 0}, {2.2f, 0.3f, 2.2f}, stone);
  Figure::Part(room, "AltarTop", PrimitiveType::Cylinder, {0, 0.75f, 0}, {1.5f, 0.15f, 1.5f}, gold);
  Figure::Part(room, "Crystal", PrimitiveType::Sphere, cAltarTop, {0.5f, 0.7f, 0.5f}, {0.7f, 0.55f, 1, 1});
}

ParticleSystem* BuildBurst(Transform& room, const char* name, Color colour) {
  auto* go = GameObject::Create(name, &room);
  go->transform().SetLocalPosition(cAltarTop);
  auto* burst = go->AddComponent<ParticleSystem>();
  burst->main.loop = false;
  // Without this the burst would go off as soon as the room is switched on; PlayFuseVFX starts it
  // when it is wanted.
  burst->main.playOnAwake = false;
  burst->main.duration = FuseRTEnvironment::cFuseVFXSeconds;
  burst->main.startLifetime = 0.9f;
  burst->main.startSpeed = 4;
  burst->main.startSize = 0.25f;
  burst->main.startColor = colour;
  // Each play gives 40 particles at once and then 60 more per second for the duration.
  burst->emission.rateOverTime = 60;
  burst->emission.burstCount = 40;
  burst->shape.shapeType = ParticleSystemShapeType::Sphere;
  burst->shape.radius = 0.3f;
  return burst;
}

}  // namespace

// Children come first, then the component with its refs, then the layer, and the switch off at the
// end. The target is placed before the camera and the light because both are turned towards it.
FuseRTEnvironment* FuseRTEnvironment::Create() {
  auto* go = GameObject::Create("FuseRTEnvironment");
  go->transform().SetPosition(cRoomPosition);
  BuildRoom(go->transform());
  auto* target = GameObject::Create("CameraTarget", &go->transform());
  target->transform().SetLocalPosition({0, 1.1f, 0});
  auto* rig = GameObject::Create("FuseCameraRig", &go->transform());
  rig->transform().SetLocalPosition(cCameraRest);
  rig->transform().LookAt(target->transform().position());
  auto* camera = rig->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color{0.1f, 0.07f, 0.16f, 1};
  // Fixed at about 1.54, wider than high.
  camera->SetAspect(1080.0f / 700.0f);
  auto* light = GameObject::Create("RoomLight", &go->transform())->AddComponent<Light>();
  light->transform().SetLocalPosition({2, 5, 4});
  light->transform().LookAt(target->transform().position());
  light->intensity = 0.7f;
  auto* room = go->AddComponent<FuseRTEnvironment>();
  room->_fuseCamera = camera;
  room->_cameraRig = &rig->transform();
  room->_cameraTarget = &target->transform();
  // The order must match the indices in VFXFor, where Legendary is 2 and Epic is 3. A change here
  // without one there would play another tier's colour.
  const ItemTier tiers[] = {ItemTier::Uncommon, ItemTier::Rare, ItemTier::Legendary, ItemTier::Epic};
  for (size_t i = 0; i < 4; ++i)
    room->_fuseVFX[i] = BuildBurst(go->transform(), ("FuseVFX-" + EnumName(tiers[i])).c_str(),
                                   AllEquipmentConfig::TierColourOf(tiers[i]));
  const int layer = LayerMask::NameToLayer(EquipmentRTEnviroment::cLayerName);
  // NameToLayer gives -1 for an unknown name, and shifting by that is not allowed; the room then
  // keeps its default layer and mask. For layer 8 the mask is 1 << 8 = 256, so the camera draws
  // that layer alone. It runs after all parts exist, as later children would miss the layer.
  if (layer >= 0) {
    go->SetLayerRecursively(layer);
    camera->cullingMask = 1 << layer;
  }
  room->ToggleFuseRTEnvironmentActiveState(false);
  return room;
}

FuseRTEnvironment* FuseRTEnvironment::Current() { return CurrentRoom().Get(); }

void FuseRTEnvironment::Awake() { CurrentRoom() = this; }

// Looks the fuse page up and remembers it. ShowTexture and the reset in the entrance do nothing
// until this has found one.
bool FuseRTEnvironment::FindShowingScreen() {
  _equipmentFuseViewModel = FindScreen<EquipmentFuseViewModel>();
  return _equipmentFuseViewModel.Get() != nullptr;
}

void FuseRTEnvironment::ShowTexture(const std::shared_ptr<Texture>& texture) {
  if (auto* fuse = _equipmentFuseViewModel.Get()) fuse->SwitchRenderTexture(texture);
}

void FuseRTEnvironment::OnDisable() {
  RenderTextureEnvironment::OnDisable();
  StopRoutine(_fuseEntranceRoutine);
  // Only the room's own song goes: made switched off, the room leaves the home's music be.
  if (!_switchedOn) return;
  // Cleared before the fade so that one switch on leads to one fade out.
  _switchedOn = false;
  if (auto* sound = Service<SoundController>::Get()) sound->FadeOutThemeSong(0.5f);
}

void FuseRTEnvironment::OnDestroy() {
  RenderTextureEnvironment::OnDestroy();
  // Clears the entry only if it is still this room, so destroying an older room does not drop a
  // newer one.
  if (CurrentRoom().Get() == this) CurrentRoom() = nullptr;
}

void FuseRTEnvironment::ToggleFuseRTEnvironmentActiveState(bool active) {
  if (_fuseCamera) _fuseCamera->SetEnabled(active);
  // Set before SetActive, so that a later OnDisable knows the room was really in use. Create
  // passes false and leaves it unset.
  if (active) _switchedOn = true;
  gameObject().SetActive(active);
}

void FuseRTEnvironment::SetDestinationsCanvasGroup(CanvasGroup* cover) { _destinationsCanvasGroup = cover; }

// Plays the entrance from the start, cutting off one that is still running; the cut one does not
// reach its onComplete. With the room off, onComplete is called at once so that the caller is not
// left waiting.
void FuseRTEnvironment::StartFuseEntranceSequence(std::function<void()> onComplete) {
  StopRoutine(_fuseEntranceRoutine);
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("[FuseRTEnvironment] The fuse room is off: no entrance to play");
    if (onComplete) onComplete();
    return;
  }
  _fuseEntranceRoutine = StartRoutine(EntranceRoutine(std::move(onComplete)));
}

// The callback is taken by value because the routine lives on across its waits, after the caller's
// argument is gone.
Routine FuseRTEnvironment::EntranceRoutine(std::function<void()> onComplete) {
  if (auto* cover = _destinationsCanvasGroup.Get()) {
    // A fade left over from an earlier entrance would go on changing alpha, so it is stopped
    // before the cover is made opaque.
    Tween::KillTweensOf(cover);
    cover->alpha = 1;
  }
  if (auto* fuse = _equipmentFuseViewModel.Get()) fuse->ResetFuseProgress();
  // The swoop is the rig's clip: from high and far back down to where the camera rests.
  if (auto* rig = _cameraRig.Get()) {
    Tween::KillTweensOf(rig);
    rig->SetLocalPosition(cCameraEntranceStart);
    // The tween runs over many frames, so it holds Refs and skips its step if the rig has been
    // destroyed. The camera is turned to the target again at each step, as the angle changes along
    // the way.
    Ref<Transform> rigRef(rig), target(_cameraTarget.Get());
    Tween::Vector(cCameraEntranceStart, cCameraRest, cEntranceClipSeconds,
                  [rigRef, target](Vector3 at) {
                    if (!rigRef) return;
                    rigRef->SetLocalPosition(at);
                    if (target) rigRef->LookAt(target->position());
                  })
        .SetEase(Ease::OutCubic)
        .SetTarget(rig);
  }
  if (auto* sound = Service<SoundController>::Get()) {
    sound->PlaySFXFromString("SFX-Begin-Quest");
    // A song that is already playing is left to go on.
    if (!sound->ThemeSongIsPlaying()) sound->PlaySong("Music-FuseRoom", 2);
  }
  // Waits as long as the swoop lasts, then one more frame, before the cover fades and the caller
  // is told.
  co_await WaitForSeconds(cEntranceClipSeconds);
  co_await NextFrame();
  if (auto* cover = _destinationsCanvasGroup.Get()) UiKit::Fade(*cover, 0, 0.5f);
  if (onComplete) onComplete();
}

// Common has no burst and gives null, which PlayFuseVFX treats as nothing to play.
ParticleSystem* FuseRTEnvironment::VFXFor(ItemTier tier) const {
  switch (tier) {
    case ItemTier::Uncommon:
      return _fuseVFX[0].Get();
    case ItemTier::Rare:
      return _fuseVFX[1].Get();
    case ItemTier::Legendary:
      return _fuseVFX[2].Get();
    case ItemTier::Epic:
      return _fuseVFX[3].Get();
    case ItemTier::Common:
      break;
  }
  return nullptr;
}

Routine FuseRTEnvironment::PlayFuseVFX(ItemTier tier) {
  ParticleSystem* effect = VFXFor(tier);
  if (!effect) co_return;
  effect->Play();
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("SFX-Fuse-Sequence");
  // Ends with the emission, not with the last particle: those born at the end live on for up to
  // 0.9 seconds.
  co_await WaitForSeconds(effect->main.duration);
}

}  // namespace Quenzo
