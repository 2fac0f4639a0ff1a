/*
 * Watches whether the player's character stands in a box and turns changes into enter and exit
 * calls. StepVolume runs from Update, asks IsPlayerInsideVolume and calls the virtual VolumeEnter
 * or VolumeExit once per change; the kinds override these or add work after the step.
 * DoActionPressed passes a press on to the volume's actions. SelectProjectileAction is such an
 * action: it spawns its ball in Start and, when pressed, offers it to the backpack and clears the
 * other choices after a pause.
 */
#include "level/objects/ActionVolume.h"

#include "combat/Character.h"
#include "combat/CharacterBackPack.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/objects/AssignChest.h"
#include "level/objects/Buildable.h"
#include "level/objects/LevelSectionGate.h"

namespace Quenzo {

namespace {

// Without a finder or a game configuration this is false, so the walk limit applies.
bool NoRunMode() {
  const auto* finder = ConfigFinder::Instance();
  const GameConfig* game = finder ? finder->GameConfig() : nullptr;
  return game && game->NoRunMode();
}

}  // namespace

void ActionVolume::Awake() {
  if (!_collider) _collider = GetComponent<engine::BoxCollider>();
}

void ActionVolume::Start() {
  // Asks again for a collider that was not there yet in Awake; one already assigned is kept.
  if (!_collider) _collider = GetComponent<engine::BoxCollider>();
  if (engine::BoxCollider* box = _collider.Get())
    box->SetTrigger(true);
  else
    engine::Log::Error("[ActionVolume] '" + gameObject().name() + "' has no box collider; it never notices the player");
}

bool ActionVolume::IsPlayerInsideVolume() const {
  const Character* character = PlayerCharacter();
  const engine::BoxCollider* box = _collider.Get();
  // Without a character this is false, so an active volume whose character disappears goes through
  // a normal exit.
  if (!character || !box) return false;
  // The body's centre is the one point that counts; the character's root stands for it.
  return box->bounds().Contains(character->transform().position());
}

void ActionVolume::StepVolume() {
  const Character* character = PlayerCharacter();
  // While the game walks the character somewhere, nothing enters or leaves (unless the kind
  // says otherwise).
  if (character && character->HasMovementOverride() && !NoticesWalkedCharacter()) return;
  if (IsPlayerInsideVolume()) {
    // The flag changes after the call, so inside VolumeEnter VolumeActive() is still false, and
    // inside VolumeExit it is still true.
    if (!_volumeActive) VolumeEnter();
    _volumeActive = true;
  } else if (_volumeActive) {
    VolumeExit();
    _volumeActive = false;
  }
}

void ActionVolume::Update() { StepVolume(); }

void ActionVolume::VolumeEnter() {
  if (NoRunMode() || !_limitPlayerToWalkSpeedOnly) return;
  if (Character* character = PlayerCharacter()) character->SetCharacterMovementType(CharacterMovementType::Walk);
}

// The screen is shown on every exit, even when the volume does not limit the speed.
void ActionVolume::VolumeExit() {
  if (!NoRunMode() && _limitPlayerToWalkSpeedOnly)
    if (Character* character = PlayerCharacter()) character->SetCharacterMovementType(CharacterMovementType::Running);
  ShowInGameScreen();
}

void ActionVolume::DoActionPressed() {
  ShowInGameScreen();
  // Actions get an empty std::any here, so one that needs a value must check before casting.
  for (const auto& ref : _actions)
    if (ActionBase* action = ref.Get()) action->DoAction({});
}

void ActionVolume::ShowInGameScreen() {
  if (auto* screen = Service<InGameScreen>::Get()) screen->ShowInGame();
}

void ActionVolume::HideInGameScreen() {
  if (auto* screen = Service<InGameScreen>::Get()) screen->HideInGame();
}

void ActivationArea::Update() {
  StepVolume();
  if (engine::Transform* circle = _circle.Get()) {
    const float target = _volumeActive ? 1.3f : 1.0f;
    const engine::Vector3 s = circle->localScale();
    // Closes a fifth of the remaining gap on each update: from 1.0 towards 1.3 the scale goes to
    // 1.06, then 1.108. It slows as it nears the target, and leaving midway simply turns it back.
    circle->SetLocalScale(s + (engine::Vector3(target, target, target) - s) * 0.2f);
  }
}

void AssignChestActionVolume::VolumeEnter() {
  // Entered while loading: the chest waits for the player to leave and come back.
  if (const auto* loading = Service<LevelLoadingState>::Get(); loading && loading->IsLoading()) return;
  ActionVolume::VolumeEnter();
  if (AssignChest* chest = _assignChest.Get()) chest->OpenGiftBox();
}

void AssignChestActionVolume::VolumeExit() { ActionVolume::VolumeExit(); }

void GiveResourceVolume::Update() {
  StepVolume();
  Buildable* buildable = _buildable.Get();
  // Runs after StepVolume, so it uses this frame's state: it starts on the frame of entry and does
  // not run on the frame of exit.
  if (_volumeActive && buildable) buildable->TakeResourceFromBackpack(buildable->LastBuiltFractureTransform(), {});
}

void LevelSectionGateActionVolume::VolumeEnter() {
  if (LevelSectionGate* gate = _levelSectionGate.Get()) gate->EnterVolume();
}

void LevelSectionGateActionVolume::VolumeExit() {
  if (LevelSectionGate* gate = _levelSectionGate.Get()) gate->ExitVolume();
}

void ProjectileActionVolume::VolumeEnter() {
  ActionVolume::VolumeEnter();
  HideInGameScreen();
}

void ProjectileActionVolume::VolumeExit() {
  ActionVolume::VolumeExit();
  ShowInGameScreen();
}

void ProjectileActionVolume::DoActionPressed() {
  ShowInGameScreen();
  for (const auto& ref : _actions)
    if (ActionBase* action = ref.Get()) action->DoAction(_projectileConfig);
}

void SelectProjectileAction::Start() {
  if (!_projectileSpawnPosition) engine::Log::Error("Projectile Spawn Position not setup!");
  const auto* volume = GetComponent<ProjectileActionVolume>();
  if (!volume) {
    engine::Log::Error("Action Volume not found!");
    return;
  }
  const auto& config = volume->ProjectileConfig();
  if (!config || config->Prefab.empty()) return;
  // The ball goes under the grandparent, not under this object, so switching this object off does
  // not hide it.
  engine::Transform* parent = transform().parent();
  engine::Transform* grandParent = parent ? parent->parent() : nullptr;
  const engine::Transform& at = _projectileSpawnPosition ? *_projectileSpawnPosition : transform();
  engine::GameObject* go =
      engine::Templates::Instantiate(config->Prefab.name, at.position(), at.rotation(), grandParent);
  if (go) _projectile = go->GetComponent<Quenzo::Projectile>();
}

void SelectProjectileAction::DoAction(const std::any& /*parameter*/) { StartRoutine(ChooseRoutine()); }

engine::Routine SelectProjectileAction::ChooseRoutine() {
  Character* character = PlayerCharacter();
  // A ball that cannot be collected, or a missing character, only skips the backpack; the choices
  // are cleared all the same.
  if (Quenzo::Projectile* ball = _projectile.Get(); ball && ball->CanCollect() && character)
    if (CharacterBackPack* backPack = character->CharacterBackPack()) backPack->AddToBackPack(*ball, true);
  co_await engine::WaitForSeconds(1.0f);
  // References are resolved after the wait, not before, since their objects may be gone a second
  // later. Each other ball is hidden separately because it is not a child of its action.
  for (const auto& ref : _otherSelectProjectileActions) {
    SelectProjectileAction* other = ref.Get();
    if (!other) continue;
    other->gameObject().SetActive(false);
    if (Quenzo::Projectile* ball = other->_projectile.Get()) ball->gameObject().SetActive(false);
  }
  if (engine::GameObject* table = _tableContainer.Get()) table->SetActive(false);
  if (engine::GameObject* volumes = _actionVolumeContainer.Get()) volumes->SetActive(false);
  // Sets running directly, so the volume's walk limit ends even if its VolumeExit never runs once
  // the volumes are switched off.
  if (Character* now = PlayerCharacter()) now->SetCharacterMovementType(CharacterMovementType::Running);
}

}  // namespace Quenzo
