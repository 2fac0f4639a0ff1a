/*
 * Ties the magnet part to its character and sets the radius of its sphere collider from the game
 * config.
 */
#include "loadout/CharacterMagnet.h"

#include "combat/Character.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Quenzo {

void CharacterMagnet::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  Init(character);
}

void CharacterMagnet::Init(Quenzo::Character& character) {
  _character = &character;
  auto* finder = ConfigFinder::Instance();
  auto* game = finder ? finder->GameConfig() : nullptr;
  // With no sphere on this object or no game config, the collider is left as it was built.
  if (auto* sphere = GetComponent<engine::SphereCollider>(); sphere && game)
    sphere->SetRadius(game->CharacterMagnetRadius);
}

}  // namespace Quenzo
