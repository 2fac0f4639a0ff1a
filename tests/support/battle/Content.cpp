/*
 * Writes a small set of JSON configuration files to a temporary folder and points the engine's
 * resources at it, so battle tests run on known numbers. InstallContent writes the files, switches
 * the content root and then initialises the skills and cards through ConfigFinder. The files refer
 * to each other by path without ".json", from ConfigFinder down to single skill levels.
 * ResetContent undoes this, and the two share the remembered earlier root. Each install should be
 * paired with a reset, or later tests keep reading this folder.
 */
#include "support/battle/Content.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "config/ABGroups.h"
#include "config/AllCardsConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/Resources.h"
#include "engine/physics/LayerMask.h"

namespace CombatTest {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The content root in force before a fixture installed its own; put back on reset so
// later tests in the same process never read a deleted folder.
std::optional<fs::path> gPreviousRoot;

// The process id keeps test programs running side by side out of each other's folder. Within one
// process the path stays the same.
fs::path Root() { return fs::temp_directory_path() / ("quenzo-combat-tests-" + std::to_string(::getpid())); }

// The name may hold folders, as "skills/ball-1" does; they are created first, because an output
// stream does not create them.
void Write(const std::string& name, const json& content) {
  const fs::path path = Root() / (name + ".json");
  fs::create_directories(path.parent_path());
  std::ofstream(path) << content.dump(2);
}

// One level of a ball skill. The prefab is a template name from RegisterTemplates, and the skill's
// id is stored as the upgrade description.
json Ball(const std::string& skillID, int level, int quantity, float damageMultiplier, bool onTop = false) {
  return {{"$type", "ProjectileConfig"},          {"ItemLevel", level},
          {"QuantityAtLevel", quantity},          {"Prefab", "TestBall"},
          {"DamageMultiplier", damageMultiplier}, {"AddProjectileToTopOfStack", onTop},
          {"NextUpgradeDescription", skillID}};
}

// The elements are paths of the skill's level files, lowest level first.
json Skill(const std::string& id, const std::vector<std::string>& elements) {
  return {{"$type", "SkillConfig"}, {"UniqueID", id}, {"ResourceConfigType", "Skill"}, {"SkillElements", elements}};
}

// Both speed factors default to 1, which leaves speeds unchanged when multiplied.
json State(const char* type, const char* damage, const char* tick, bool doesDamage, float move = 1, float anim = 1) {
  return {{"StateType", type},
          {"DamageType", damage},
          {"TickSpeed", tick},
          {"DoesDamage", doesDamage},
          {"Properties", {{"MovementSpeedFactor", move}, {"AnimationSpeedFactor", anim}}}};
}

}  // namespace

// Each layer number becomes one bit, and the bits are joined: layers 0 and 3, for example, would
// give 1 + 8 = 9.
int BoardMask() {
  return (1 << engine::LayerMask::NameToLayer("Default")) | (1 << engine::LayerMask::NameToLayer("Brick")) |
         (1 << engine::LayerMask::NameToLayer("AI"));
}

// Everything is written before the root is switched, and the root is switched before ConfigFinder
// is asked for anything.
void InstallContent(const json& gameOverrides) {
  // Clears files left by an earlier install in this process.
  fs::remove_all(Root());
  json game = {
      {"ProjectileSpeedDefault", 12},       {"ProjectileSpeedNewMeta", 12},     {"ProjectileRadius", 0.25},
      {"ProjectileSizeNormal", 0.5},        {"ProjectileSizeInBackPack", 0.3},  {"CollectBallsOnReturn", true},
      {"AimingGuideHitBricks", true},       {"DefaultSegementsInLineGuide", 2}, {"StandardAimingGuideWidth", 5},
      {"ProjectileLayerMask", BoardMask()}, {"AimingRayLayerMask", BoardMask()}};
  // A merge patch replaces only the keys it names: {"ProjectileSpeedDefault": 20} changes that
  // speed and keeps the rest. A null value removes its key.
  game.merge_patch(gameOverrides);
  Write("GameConfig", game);

  // The one skill here with three levels. Its quantity goes 2, 3, 2, so level 3 has fewer balls
  // than level 2.
  Write("skills/ball", Skill("projectile-standard", {"skills/ball-1", "skills/ball-2", "skills/ball-3"}));
  Write("skills/ball-1", Ball("projectile-standard", 1, 2, 3));
  Write("skills/ball-2", Ball("projectile-standard", 2, 3, 3));
  Write("skills/ball-3", Ball("projectile-standard", 3, 2, 3));
  Write("skills/heavy", Skill("projectile-heavy", {"skills/heavy-1"}));
  // The only ball marked to join the top of the stack.
  Write("skills/heavy-1", Ball("projectile-heavy", 1, 1, 3, true));
  Write("skills/fire", Skill("projectile-fire", {"skills/fire-1"}));
  // The shared ball fields come first, then the burning state: 2 damage per second for 1 second.
  json fire = Ball("projectile-fire", 1, 1, 3);
  fire["DamageType"] = "Fire";
  fire["InflictsState"] = true;
  fire["DamageableStateParams"] = {{"StateType", "Fire"}, {"DPS", 2}, {"Duration", 1}};
  Write("skills/fire-1", fire);
  Write("skills/bomb", Skill("projectile-bomb", {"skills/bomb-1"}));
  json bomb = Ball("projectile-bomb", 1, 1, 3);
  bomb["ChargeMaterial"] = "Charged";
  Write("skills/bomb-1", bomb);
  Write("skills/kind", Skill("projectile-kind", {"skills/kind-1"}));
  json kind = Ball("projectile-kind", 1, 1, 3);
  // Swaps the plain ball for the template that also carries CountingKind.
  kind["Prefab"] = "TestKindBall";
  kind["ChargeMaterial"] = "Charged";
  Write("skills/kind-1", kind);
  Write("skills/megabomb", Skill("projectile-megabomb", {"skills/megabomb-1"}));
  // Listed among the skills and also named below as the mega bomb's own projectile.
  Write("skills/megabomb-1", Ball("projectile-megabomb", 1, 1, 3));
  Write("skills/AllSkills",
        {{"AllSkillConfigs",
          {"skills/ball", "skills/heavy", "skills/fire", "skills/bomb", "skills/kind", "skills/megabomb"}},
         {"DefaultProjectileConfig", "skills/ball-1"},
         {"MegaBombProjectileConfig", "skills/megabomb-1"}});

  // Slow and Frozen halve movement; the other states keep the factor 1. Ink, Fire, Poison and
  // Bubble deal damage, the rest do not.
  Write("states",
        {{"AllDamageableStates",
          {State("Slow", "Standard", "OneSecond", false, 0.5f, 0.8f), State("Ink", "Ink", "OneSecond", true),
           State("Fire", "Fire", "QuaterSecond", true), State("Frozen", "Freeze", "OneSecond", false, 0.5f, 0.5f),
           State("Egged", "Standard", "OneSecond", false), State("Poison", "Poison", "OneSecond", true),
           State("Bubble", "Water", "HalfSecond", true), State("IceCubed", "Freeze", "HalfSecond", false)}}});

  Write("player", {{"BrickXP", 1}, {"EnemyXP", 3}, {"BossXP", 25}, {"BaseCriticalDamageMultiplier", 5}});
  Write("abilities/ability-bomb",
        {{"$type", "AbilityConfig"}, {"UniqueID", "ability-bomb"}, {"ResourceConfigType", "Ability"}});
  Write("abilities/AllAbilities", {{"AllAbilityConfigs", {"abilities/ability-bomb"}}, {"LineGuideMaxSegments", 4}});

  // Each property has three values, as many as skills/ball has levels.
  Write("cards/ballcard-standard", {{"$type", "BallCardConfig"},
                                    {"UniqueID", "ballcard-standard"},
                                    {"CardConfigProperties",
                                     {{{"PropertyType", "HitDamage"}, {"ValuesPerLevel", {5, 6, 7}}},
                                      {{"PropertyType", "AreaDamage"}, {"ValuesPerLevel", {1, 2, 3}}},
                                      {{"PropertyType", "Radius"}, {"ValuesPerLevel", {1, 2, 3}}}}},
                                    {"BallCardSkillConfig", "skills/ball"}});
  Write("cards/AllCards", {{"AllBallCards", {"cards/ballcard-standard"}}});

  // The control and new-meta groups name the same skills, so switching the mode in a test does not
  // change which balls exist.
  Write("ConfigFinder", {{"_gameConfig", "GameConfig"},
                         {"_allCardsConfig", "cards/AllCards"},
                         {"_controlAllSkillsConfig", "skills/AllSkills"},
                         {"_newMetaABAllSkillsConfig", "skills/AllSkills"},
                         {"_allDamagebleStatesConfig", "states"},
                         {"_playerConfig", "player"},
                         {"_allAbilitiesConfig", "abilities/AllAbilities"}});

  // Only the first install remembers the root. A second one without a reset would otherwise store
  // this temporary folder as the root to go back to.
  if (!gPreviousRoot) gPreviousRoot = engine::Resources::ContentRoot();
  engine::Resources::SetContentRoot(Root());
  // Starts without a cohort provider, whatever mode an earlier test chose.
  Quenzo::ABGroups::SetCohortProvider(nullptr);
  auto* finder = Quenzo::ConfigFinder::Instance();
  // Skills go before cards, as the ball card refers to skills/ball.
  finder->AllSkillsConfig()->Init(finder->PlayerConfig(), finder->GameConfig());
  finder->AllCardsConfig()->Init();
}

// The cache is emptied as well as the folder, so values a test changed in memory do not reach the
// next one.
void ResetContent() {
  Quenzo::ABGroups::SetCohortProvider(nullptr);
  engine::Resources::ClearCache();
  fs::remove_all(Root());
  // The exchange empties the remembered root, so the next install stores it afresh and a repeated
  // reset leaves the root alone.
  if (gPreviousRoot) engine::Resources::SetContentRoot(*std::exchange(gPreviousRoot, std::nullopt));
}

// Gives the loaded object itself, so a change made through it is seen by the code under test until
// the reset.
Quenzo::GameConfig& Game() { return *Quenzo::ConfigFinder::Instance()->GameConfig(); }

// Lasts until it is switched off or the content is installed or reset again.
void SetNewMetaMode(bool on) {
  if (on)
    Quenzo::ABGroups::SetCohortProvider([] { return std::string(Quenzo::ABGroups::cNewMetaAB); });
  else
    Quenzo::ABGroups::SetCohortProvider(nullptr);
}

}  // namespace CombatTest
