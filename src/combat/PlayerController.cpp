#include "combat/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/BattleTutorials.h"
#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "combat/InputHandler.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/Service.h"

namespace Quenzo {

Character* PlayerCharacter() {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

PlayerController::~PlayerController() { Service<PlayerController>::Unregister(this); }

void PlayerController::Awake() { Service<PlayerController>::Register(this); }

void PlayerController::Start() {}

void PlayerController::OnDestroy() { Service<PlayerController>::Unregister(this); }

void PlayerController::SetCharacter(Quenzo::Character* character) { _character = character; }

void PlayerController::TeleportToAimingLine(engine::Vector3 linePosition) {
  if (auto* character = _character.Get())
    character->Reset(linePosition - engine::Vector3::forward * 0.5f, engine::Quaternion::identity);
}

void PlayerController::TeleportToPosition(engine::Vector3 position, engine::Quaternion rotation) {
  if (auto* character = _character.Get()) character->Reset(position, rotation);
}

engine::Vector3 PlayerController::CalculateWorldPositionFromTouch() const {
  auto* camera = engine::Camera::main();
  if (!camera) return engine::Vector3::zero;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  const engine::Plane ground(engine::Vector3::up, engine::Vector3::zero);
  const float facing = engine::Dot(ground.normal, ray.direction);
  if (std::fabs(facing) < 1e-6f) return engine::Vector3::zero;
  float enter = 0;
  if (!ground.Raycast(ray, enter) || enter <= 0) return engine::Vector3::zero;
  return ray.GetPoint(enter);
}

bool PlayerController::PointerInPlayArea() const {
  return engine::Input::mousePosition().y < static_cast<float>(engine::Screen::height()) * cScreenDeadZoneShare;
}

bool PlayerController::OnReturnSide(engine::Vector3 point) const {
  auto* character = _character.Get();
  auto* trigger = character ? character->ActiveAimingTrigger() : nullptr;
  return trigger && trigger->Plane().GetSide(point);
}

// Touches are read every frame, not only in physics steps: a frame without a step would
// lose the touch-down that begins an aim.
void PlayerController::Update() {
  auto* flow = Service<GameFlow>::Get();
  auto* character = _character.Get();
  if (!flow || !flow->IsGameInProgress() || !character || character->HasMovementOverride()) return;
  // An aim held while the pause screen opened is dropped: its release lands on the screen.
  if (flow->IsGamePaused()) {
    _madeFirstAimingTouch = false;
    return;
  }
  if (PointerInPlayArea()) AimTouch();
  ReleaseRule();
}

namespace {
// The held-ability lesson is answered only once the bomb is in the hands.
bool TutorialAnsweredByTouch(const BattleTutorials& tutorials, const Character& character) {
  switch (tutorials.ActiveTutorialType()) {
    case TutorialType::Aiming:
      return true;
    case TutorialType::HeldAbility:
      return character.AimingGuide() &&
             character.AimingGuide()->CurrentAimingMode() == AimingGuide::AimingMode::HeldAbility;
    default:
      return false;
  }
}

// The first touch of an aim ends the lesson it answers.
void EndTutorialAtFirstTouch(Character& character) {
  auto* tutorials = Service<BattleTutorials>::Get();
  if (tutorials && TutorialAnsweredByTouch(*tutorials, character)) tutorials->EndActiveTutorial();
}

// Until that touch the aim follows the lesson's hand.
void AimAlongTutorialHand(Character& character) {
  auto* tutorials = Service<BattleTutorials>::Get();
  if (!tutorials || !TutorialAnsweredByTouch(*tutorials, character)) return;
  const engine::Vector3 d = tutorials->ActiveAimDirection();
  // A hand over no ground gives no direction: the aim stays as it is.
  if (d.SqrMagnitude() > 0) character.AimTouchMode(d.x, d.z);
}
}  // namespace

void PlayerController::AimTouch() {
  auto* character = _character.Get();
  switch (character->GetCharacterMode()) {
    case CharacterMode::Running:
      character->SetMovementDirection(_joystickDirection.x, _joystickDirection.y);
      _madeFirstAimingTouch = false;
      break;
    case CharacterMode::Waiting:
      _madeFirstAimingTouch = false;
      break;
    case CharacterMode::Aiming: {
      if (character->HasFiredBalls() || character->WaitingForPlayerTurn()) break;
      _hitPosition = CalculateWorldPositionFromTouch();
      // A press on a button or a popup is the widget's: it neither aims nor fires.
      if (InputHandler::TouchStart()) {
        _madeFirstAimingTouch = !InputHandler::PointerOverWidget();
        if (_madeFirstAimingTouch) EndTutorialAtFirstTouch(*character);
      }
      if (!_madeFirstAimingTouch) {
        AimAlongTutorialHand(*character);
        break;
      }
      if (!InputHandler::IsTouching() || OnReturnSide(_hitPosition)) break;
      engine::Vector3 d = _hitPosition - character->transform().position();
      d.y = 0;
      d = d.Normalized();
      character->AimTouchMode(d.x, d.z >= 0.1f ? std::min(d.z, 1.0f) : 0.1f);
      break;
    }
    case CharacterMode::Sheilding:
      if (!character->SheildInDirection(_joystickDirection.x, _joystickDirection.y)) {
        character->EnterRunningMode();
        character->SetMovementDirection(_joystickDirection.x, _joystickDirection.y);
      }
      break;
    default:
      break;
  }
}

void PlayerController::ReleaseRule() {
  auto* character = _character.Get();
  auto* flow = Service<GameFlow>::Get();
  if (character->IsFiringBalls() || character->WaitingForPlayerTurn() || flow->PlayerSelectingSkill()) return;
  if (!PointerInPlayArea() || !_madeFirstAimingTouch || !engine::Input::GetMouseButtonUp(0)) return;
  if (character->GetCharacterMode() != CharacterMode::Aiming) return;
  if (OnReturnSide(_hitPosition)) {
    // Dragged back over the line: the aim is cancelled, a new touch is needed.
    _madeFirstAimingTouch = false;
    return;
  }
  character->FireProjectiles();
}

}  // namespace Quenzo
