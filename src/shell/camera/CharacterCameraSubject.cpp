/*
 * Answers the gameplay camera's questions about the player's character by asking the live services
 * on every call, so a change of character shows at once. Without a character the answers are
 * neutral: no position, world forward, not alive, no battle framing and no board.
 */
#include "shell/camera/CharacterCameraSubject.h"

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "shell/boot/LoadingController.h"

namespace Quenzo {

// Covers destruction without a preceding OnDestroy, which clears the flag so that the subject is
// not unregistered twice.
CharacterCameraSubject::~CharacterCameraSubject() {
  if (_registered) Service<GameplayCameraSubject>::Unregister(this);
}

void CharacterCameraSubject::Awake() {
  // The first subject keeps the service; a later one stays unregistered, and its flag stays false
  // so that its own end does not remove the first.
  if (Service<GameplayCameraSubject>::Exists()) return;
  Service<GameplayCameraSubject>::Register(this);
  _registered = true;
}

void CharacterCameraSubject::OnDestroy() {
  if (_registered) Service<GameplayCameraSubject>::Unregister(this);
  _registered = false;
}

Character* CharacterCameraSubject::Player() {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

bool CharacterCameraSubject::IsLoading() const {
  auto* loading = Service<LoadingController>::Get();
  return loading && loading->IsLoading();
}

std::optional<engine::Vector3> CharacterCameraSubject::CharacterPosition() const {
  if (Character* c = Player()) return c->transform().position();
  return std::nullopt;
}

engine::Vector3 CharacterCameraSubject::CharacterForward() const {
  Character* c = Player();
  return c ? c->transform().forward() : engine::Vector3::forward;
}

bool CharacterCameraSubject::CharacterAlive() const {
  Character* c = Player();
  return c && c->Alive();
}

bool CharacterCameraSubject::InBattleFraming() const {
  Character* c = Player();
  if (!c) return false;
  const CharacterMode mode = c->GetCharacterMode();
  // Waiting for the player's turn counts in any mode; the three modes listed count on their own.
  return c->WaitingForPlayerTurn() || mode == CharacterMode::Aiming || mode == CharacterMode::Waiting ||
         mode == CharacterMode::Sheilding;
}

BattleBoard* CharacterCameraSubject::ActiveSection() const {
  Character* c = Player();
  AimingTrigger* trigger = c ? c->ActiveAimingTrigger() : nullptr;
  return trigger ? trigger->Board() : nullptr;
}

}  // namespace Quenzo
