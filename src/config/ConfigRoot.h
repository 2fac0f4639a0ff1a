#pragma once

namespace Quenzo {

class GameConfig;
class PlayerConfig;
class AllResourcesConfig;
class AllSkillsConfig;
class AllAbilitiesConfig;
class AllDamageablesConfig;
class AllCardsConfig;

// The catalogues as the root configuration hands them out at this moment (the A/B variant
// chosen now); null when there is no root configuration or it lacks the catalogue.
namespace ConfigRoot {
GameConfig* Game();
PlayerConfig* Player();
AllResourcesConfig* Resources();
AllSkillsConfig* Skills();
AllAbilitiesConfig* Abilities();
AllDamageablesConfig* Damageables();
AllCardsConfig* Cards();
}  // namespace ConfigRoot

}  // namespace Quenzo
