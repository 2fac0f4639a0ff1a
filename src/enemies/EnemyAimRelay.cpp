/*
 * Passes two of a character's events, entering aiming mode and firing balls, on to the enemies of
 * the active battle section. The section is looked up again at each event, so the subscriptions
 * made in InitPart hold from one board to the next. Where no character, board or enemy list is
 * found, the event is dropped.
 */
#include "enemies/EnemyAimRelay.h"

#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "level/BattleSection.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

namespace {

// The section being fought is the one the character aims at.
LevelSectionEnemies* EnemiesAimedAt(const Character* character) {
  BattleSection* board = character ? BattleSection::Active() : nullptr;
  auto* section = board ? board->GetComponent<LevelSection>() : nullptr;
  return section ? section->Enemies() : nullptr;
}

}  // namespace

void EnemyAimRelay::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  _aim = character.OnEnteredAimingMode.Subscribe([this] { CharacterEnteredAimingMode(); });
  _fired = character.OnFiredBalls.Subscribe([this] { CharacterFiredBalls(); });
}

void EnemyAimRelay::CharacterEnteredAimingMode() {
  if (auto* enemies = EnemiesAimedAt(Character())) enemies->PlayerEnteredAimMode();
}

void EnemyAimRelay::CharacterFiredBalls() {
  if (auto* enemies = EnemiesAimedAt(Character())) enemies->PlayerFiredBalls();
}

}  // namespace Quenzo
