/*
 * Answers each catalogue request by asking ConfigFinder for the root configuration and forwarding
 * the matching pointer. These functions keep nothing between calls, so a caller tests each result
 * for null.
 */
#include "config/ConfigRoot.h"

#include "config/ConfigFinder.h"

namespace Quenzo::ConfigRoot {

GameConfig* Game() {
  auto* root = ConfigFinder::Instance();
  // The root is tested first, since asking a null root for its catalogue would be undefined
  // behaviour.
  return root ? root->GameConfig() : nullptr;
}

PlayerConfig* Player() {
  auto* root = ConfigFinder::Instance();
  return root ? root->PlayerConfig() : nullptr;
}

AllResourcesConfig* Resources() {
  auto* root = ConfigFinder::Instance();
  return root ? root->AllResourcesConfig() : nullptr;
}

AllSkillsConfig* Skills() {
  auto* root = ConfigFinder::Instance();
  return root ? root->AllSkillsConfig() : nullptr;
}

AllAbilitiesConfig* Abilities() {
  auto* root = ConfigFinder::Instance();
  return root ? root->AllAbilitiesConfig() : nullptr;
}

AllDamageablesConfig* Damageables() {
  auto* root = ConfigFinder::Instance();
  return root ? root->AllDamageablesConfig() : nullptr;
}

AllCardsConfig* Cards() {
  auto* root = ConfigFinder::Instance();
  return root ? root->AllCardsConfig() : nullptr;
}

}  // namespace Quenzo::ConfigRoot
