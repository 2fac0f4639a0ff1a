/*
 * Holds the game's global tuning values, each with a starting value, plus small functions that
 * choose between some of them by A/B group. FromJson builds an object through the table in
 * Members(), which pairs JSON keys with fields. Callers then read plain fields directly, or go
 * through an accessor such as ProjectileSpeed() where the value depends on the group. Those
 * accessors lead to DetermineABGroup(), which stores nothing in the object, so one loaded
 * configuration can answer for either group.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigCurves.h"
#include "config/ConfigRecord.h"
#include "config/FirebaseSyncedConfig.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// A forward declaration is enough because CoinCurrencyResources holds shared pointers. Code that
// reads through those pointers needs the full ResourceConfig header, as GameConfig.cpp includes.
class ResourceConfig;

// Global tuning values, the A/B rule and the game-mode switches. Masks are engine layer
// masks (-1 = every layer, 0 = none); durations are seconds.
class GameConfig : public FirebaseSyncedConfig {
 public:
  // The spelling is part of the value, so changing it changes the id itself and not just the look
  // of the code.
  static constexpr const char* cEnviromentBrickID = "enviroment";
  static constexpr const char* cEnviromentBrickAngledID = "enviroment-angled";
  // -1 has every bit set, so a bitwise AND with a layer's bit is nonzero whichever layer it is;
  // with cNothing the same AND gives 0. The mask fields below start from one or the other.
  static constexpr int cEverything = -1;
  static constexpr int cNothing = 0;

  // Balls.
  float ProjectileSpeedDefault = 25;
  // ProjectileSpeed() returns this instead of ProjectileSpeedDefault in new-meta mode. Both start
  // at 25, so the groups differ only once the configuration sets them apart.
  float ProjectileSpeedNewMeta = 25;
  float ProjectileSpacingDefault = 1.5f;
  // Paired with ProjectileSpacingDefault in the same way, through ProjectileSpacing(); both start
  // at 1.5.
  float ProjectileSpacingNewMeta = 1.5f;
  float ProjectileRadius = 0.75f;
  float ProjectileSizeNormal = 0.5f;
  float ProjectileSizeInBackPack = 0.5f;
  float ProjectileSizeNormalNoRun = 0.4f;
  float ProjectileSizeInBackPackNoRun = 0.4f;
  float AnimateJumpAmount = 1.5f;
  bool CollectBallsOnReturn = false;
  // False means the character waits once its balls are back and no enemy turn ever runs;
  // the shipped asset turns it on.
  bool TurnBased = false;
  bool ShieldAutoAim = false;
  float ShieldBounceSpeedPercentageIncreasePerHit = 0.05f;
  float ShieldMovementSpeed = 4;
  bool StartWithShield = false;

  // Aiming and input.
  bool AimingGuideHitBricks = false;
  float StandardAimingGuideWidth = 5;
  float BombAbilityAimingGuideWidth = 10;
  float AimingBounceCalcuationLength = 5;
  // The key in Members() repeats this spelling. JSON that spells the key differently does not
  // reach this field, so the key and the data have to change together.
  int DefaultSegementsInLineGuide = 1;
  int SegmentsInBombAbilityLineGuide = 1;
  float InputSenstivity = 500;

  // Loadout and skills.
  int DefaultBallsEquippedFromBallCard = 20;
  int MaxBallsAllowedCount = 50;
  bool CharacterManualLevelUpTab = false;
  float CharacterMagnetRadius = 2;
  float NewMetaBaseDamageMultiplierPerLevel = 0.02f;
  int DefaultBricksRequiredForSkillChoice = 10;
  // Callers can read this through BricksRequiredForSkillChoiceNextLevelMultiplier(), which returns
  // it unchanged for every group. The leading underscore and the Control ending are both part of
  // the JSON key.
  float _bricksRequiredForSkillChoiceNextLevelMultiplierControl = 4.6f;
  int MaxNumberOfSkillsPlayerCanHave = 6;
  bool EarnSkillsFromBricksBroken = true;
  int _defaultSkillUpgradeTraderChoiceCountControl = 2;

  // Bricks and damageables.
  int NewMetaBrickMin = 10;
  // The minimum and maximum are separate keys. Data that raises the minimum past 18 has to raise
  // this one as well to keep the range from turning inside out.
  int NewMetaBrickMax = 18;
  float BrickRotateSpeed = 0.3f;
  float BrickRollDelayPerRow = 0.1f;
  float BrickMoveToAttackPositionSpeed = 0.5f;
  float ChanceOfGemFromBrick = 0.5f;
  // The gradient and the template below have no starting value written here, unlike the numbers
  // around them. Until the configuration supplies them they are merely default-constructed.
  Gradient BrickColorGradient;
  engine::TemplateRef BlockedBrickModel;
  // All four components are 0, alpha included, so the starting colour is fully transparent. A
  // visible flash needs a colour from the configuration.
  engine::Color BrickAttackFlashColor{0, 0, 0, 0};
  float DamageableDropFallSpeed = 0.2f;
  int DamageableStartingHeight = 20;
  float TakeDamageAnimationDelay = 0.05f;
  float TakeDamageAnimationFade = 0.05f;
  float EnemyStunTime = 1;
  float VehicleUprightTorque = 5;
  float Gravity = 9;

  // Sections and pathfinding.
  bool UseStaticAimingTrigger = false;
  bool PathfindAllSections = true;
  float PathfindingMaxHeightDifferenceForConnection = 0.5f;
  // A factor of 1 leaves the value it multiplies unchanged, so neither of these two multipliers
  // has an effect until the configuration sets it.
  float CameraRadiusToZOffsetMultiplier = 1;
  float CameraRadiusToZOffsetMultiplierNoRun = 1;

  // Resources.
  bool InstantlyCollectResource = false;
  bool BounceWorldResourceOnBattleComplete = false;
  float ResourceCollecionSpeed = 5;
  float FloorResourceCollecionSpeed = 5;
  float ResourceGivingSpeedMinDelay = 0.1f;
  float ResourceGivingSpeedIncrease = 0.2f;
  int ResourceLimitPerSmallBag = 45;
  // At the starting values this is eleven small bags, 11 x 45 = 495. The two limits are
  // independent fields, so changing the small one does not move this one.
  int ResourceLimitPerLargeBag = 495;
  // The list shares ownership: each resource stays alive at least as long as an entry here points
  // to it. It starts empty, so code that uses it has to cope with having no entries.
  std::vector<std::shared_ptr<ResourceConfig>> CoinCurrencyResources;
  float GiveCoinsSpawnDelay = 0.1f;
  int CostPerOrb = 125;

  // Screens and transitions.
  bool ShowTotalPointsTally = true;
  float ResourceUIFadeDistance = 10;
  float ResourceUIFadeFalloff = 10;
  // Only the second component is nonzero, so the starting offset is 0.3 along y and nothing along
  // x or z.
  engine::Vector3 HitPointOffset{0, 0.3f, 0};
  float CircleTransitionSpeed = 1;
  // Ease names of the tweening layer.
  std::string CircleTransitionEaseType = "OutQuart";
  float ScreenTutorialTransitionSpeed = 1;
  // A plain string, so the type accepts any text; the data has to give a name the tweening layer
  // knows.
  std::string ScreenTutorialTransitionEaseType = "OutQuart";
  float PaddingAroundScreenTarget = 5;
  engine::Color LevelSelectPathColor{1, 1, 1, 1};
  // Opaque blue, against opaque white for the path colour above, so the two states differ even
  // without configured colours.
  engine::Color LevelSelectPathCompleteColor{0, 0, 1, 1};

  // Physics layers.
  int ProjectileLayerMask = cEverything;
  // With cNothing as the start, a ray cast using this mask finds no layer until the configuration
  // names some. The masks that start at cEverything work the other way round: they match all
  // layers until the configuration narrows them.
  int RaycastToFurthestBrickLayerMask = cNothing;
  int AimingRayLayerMask = cEverything;
  int MolotovExplodeLayers = cNothing;
  int PathfindingObstacleMask = cEverything;
  int PathfindingHeightMask = cEverything;
  int DamageablesLayerMask = cNothing;
  int LaserBrickFurthestDistanceLayerMask = cNothing;
  int GroundLayers = cNothing;

  // The player's A/B group, worked out afresh on every call.
  std::string DetermineABGroup() const;
  // The group is worked out again for this answer, so code that needs one steady result through a
  // longer operation should keep it in a local variable instead of asking repeatedly.
  bool NewMetaAB() const;
  bool NewMetaMoreBattlesAB() const;
  // Either of the two new-meta groups counts. The test stops at the first match, so a player in
  // the first group has the group worked out once and everyone else has it worked out twice.
  bool NewMetaMode() const { return NewMetaAB() || NewMetaMoreBattlesAB(); }
  // Gives the same answer as NewMetaMode(), under a name for callers that only care whether level
  // configurations are in use. A change to the new-meta rule therefore changes this too.
  bool NoLevelConfigMode() const { return NewMetaMode(); }

  // Switches of experiments this build does not run.
  bool BrickProgressionAB() const { return false; }
  // A constant that does not consult the group: a player for whom DetermineABGroup() returns
  // cReworkGroup still gets false here.
  bool ReworkMode() const { return false; }
  bool MoreEncountersAB() const { return false; }
  bool CheckpointSystemAB() const { return false; }
  // Code that uses this switch to pick between the normal and the NoRun fields ends up with the
  // normal ones, for example ProjectileSizeNormal at 0.5 and not ProjectileSizeNormalNoRun at 0.4.
  bool NoRunMode() const { return false; }
  bool AbilityEarnedVideoMode() const { return false; }
  bool SkillProgressionMode() const { return false; }
  bool UseOverworld() const { return false; }
  bool AddNewSkillsToBottomOfStack() const { return false; }

  // The choice is made on every call and not at load time. If the configuration held 25 as default
  // and 30 for new meta, players in either new-meta group would get 30 and all others 25.
  float ProjectileSpeed() const { return NewMetaMode() ? ProjectileSpeedNewMeta : ProjectileSpeedDefault; }
  // Makes its own group check, independent of ProjectileSpeed(), so a caller that needs a matching
  // pair should read both while the group cannot change.
  float ProjectileSpacing() const { return NewMetaMode() ? ProjectileSpacingNewMeta : ProjectileSpacingDefault; }
  // No group is involved: the result is the loaded field, 4.6 unless the configuration changes it.
  float BricksRequiredForSkillChoiceNextLevelMultiplier() const {
    return _bricksRequiredForSkillChoiceNextLevelMultiplierControl;
  }
  // Also the same for every group; it starts at 2.
  int DefaultSkillUpgradeTraderChoiceCount() const { return _defaultSkillUpgradeTraderChoiceCountControl; }

  // Defined in GameConfig.cpp, where the headers needed for reading the fields' types are
  // included.
  static std::shared_ptr<GameConfig> FromJson(const nlohmann::json& json);

  // The link between JSON and the fields. A new field needs an entry here as well as its
  // declaration, or it keeps its initial value whatever the JSON holds. The key is a string of its
  // own, so renaming a C++ member leaves the data format alone, while editing the string changes
  // the format. The table is built from member pointers and needs no object.
  static constexpr auto Members() {
    // The layer masks at the end of the table carry kLayerMask because their C++ type is plain
    // int. The tag is what sets them apart from counts such as CostPerOrb, so a new mask field
    // needs it too.
    return MemberTable(
        Field("ProjectileSpeedDefault", &GameConfig::ProjectileSpeedDefault),
        Field("ProjectileSpeedNewMeta", &GameConfig::ProjectileSpeedNewMeta),
        Field("ProjectileSpacingDefault", &GameConfig::ProjectileSpacingDefault),
        Field("ProjectileSpacingNewMeta", &GameConfig::ProjectileSpacingNewMeta),
        Field("ProjectileRadius", &GameConfig::ProjectileRadius),
        Field("ProjectileSizeNormal", &GameConfig::ProjectileSizeNormal),
        Field("ProjectileSizeInBackPack", &GameConfig::ProjectileSizeInBackPack),
        Field("ProjectileSizeNormalNoRun", &GameConfig::ProjectileSizeNormalNoRun),
        Field("ProjectileSizeInBackPackNoRun", &GameConfig::ProjectileSizeInBackPackNoRun),
        Field("AnimateJumpAmount", &GameConfig::AnimateJumpAmount),
        Field("CollectBallsOnReturn", &GameConfig::CollectBallsOnReturn), Field("TurnBased", &GameConfig::TurnBased),
        Field("ShieldAutoAim", &GameConfig::ShieldAutoAim),
        Field("ShieldBounceSpeedPercentageIncreasePerHit", &GameConfig::ShieldBounceSpeedPercentageIncreasePerHit),
        Field("ShieldMovementSpeed", &GameConfig::ShieldMovementSpeed),
        Field("StartWithShield", &GameConfig::StartWithShield),
        Field("AimingGuideHitBricks", &GameConfig::AimingGuideHitBricks),
        Field("StandardAimingGuideWidth", &GameConfig::StandardAimingGuideWidth),
        Field("BombAbilityAimingGuideWidth", &GameConfig::BombAbilityAimingGuideWidth),
        Field("AimingBounceCalcuationLength", &GameConfig::AimingBounceCalcuationLength),
        Field("DefaultSegementsInLineGuide", &GameConfig::DefaultSegementsInLineGuide),
        Field("SegmentsInBombAbilityLineGuide", &GameConfig::SegmentsInBombAbilityLineGuide),
        Field("InputSenstivity", &GameConfig::InputSenstivity),
        Field("DefaultBallsEquippedFromBallCard", &GameConfig::DefaultBallsEquippedFromBallCard),
        Field("MaxBallsAllowedCount", &GameConfig::MaxBallsAllowedCount),
        Field("CharacterManualLevelUpTab", &GameConfig::CharacterManualLevelUpTab),
        Field("CharacterMagnetRadius", &GameConfig::CharacterMagnetRadius),
        Field("NewMetaBaseDamageMultiplierPerLevel", &GameConfig::NewMetaBaseDamageMultiplierPerLevel),
        Field("DefaultBricksRequiredForSkillChoice", &GameConfig::DefaultBricksRequiredForSkillChoice),
        Field("_bricksRequiredForSkillChoiceNextLevelMultiplierControl",
              &GameConfig::_bricksRequiredForSkillChoiceNextLevelMultiplierControl),
        Field("MaxNumberOfSkillsPlayerCanHave", &GameConfig::MaxNumberOfSkillsPlayerCanHave),
        Field("EarnSkillsFromBricksBroken", &GameConfig::EarnSkillsFromBricksBroken),
        Field("_defaultSkillUpgradeTraderChoiceCountControl",
              &GameConfig::_defaultSkillUpgradeTraderChoiceCountControl),
        Field("NewMetaBrickMin", &GameConfig::NewMetaBrickMin), Field("NewMetaBrickMax", &GameConfig::NewMetaBrickMax),
        Field("BrickRotateSpeed", &GameConfig::BrickRotateSpeed),
        Field("BrickRollDelayPerRow", &GameConfig::BrickRollDelayPerRow),
        Field("BrickMoveToAttackPositionSpeed", &GameConfig::BrickMoveToAttackPositionSpeed),
        Field("ChanceOfGemFromBrick", &GameConfig::ChanceOfGemFromBrick),
        Field("BrickColorGradient", &GameConfig::BrickColorGradient),
        Field("BlockedBrickModel", &GameConfig::BlockedBrickModel),
        Field("BrickAttackFlashColor", &GameConfig::BrickAttackFlashColor),
        Field("DamageableDropFallSpeed", &GameConfig::DamageableDropFallSpeed),
        Field("DamageableStartingHeight", &GameConfig::DamageableStartingHeight),
        Field("TakeDamageAnimationDelay", &GameConfig::TakeDamageAnimationDelay),
        Field("TakeDamageAnimationFade", &GameConfig::TakeDamageAnimationFade),
        Field("EnemyStunTime", &GameConfig::EnemyStunTime),
        Field("VehicleUprightTorque", &GameConfig::VehicleUprightTorque), Field("Gravity", &GameConfig::Gravity),
        Field("UseStaticAimingTrigger", &GameConfig::UseStaticAimingTrigger),
        Field("PathfindAllSections", &GameConfig::PathfindAllSections),
        Field("PathfindingMaxHeightDifferenceForConnection", &GameConfig::PathfindingMaxHeightDifferenceForConnection),
        Field("CameraRadiusToZOffsetMultiplier", &GameConfig::CameraRadiusToZOffsetMultiplier),
        Field("CameraRadiusToZOffsetMultiplierNoRun", &GameConfig::CameraRadiusToZOffsetMultiplierNoRun),
        Field("InstantlyCollectResource", &GameConfig::InstantlyCollectResource),
        Field("BounceWorldResourceOnBattleComplete", &GameConfig::BounceWorldResourceOnBattleComplete),
        Field("ResourceCollecionSpeed", &GameConfig::ResourceCollecionSpeed),
        Field("FloorResourceCollecionSpeed", &GameConfig::FloorResourceCollecionSpeed),
        Field("ResourceGivingSpeedMinDelay", &GameConfig::ResourceGivingSpeedMinDelay),
        Field("ResourceGivingSpeedIncrease", &GameConfig::ResourceGivingSpeedIncrease),
        Field("ResourceLimitPerSmallBag", &GameConfig::ResourceLimitPerSmallBag),
        Field("ResourceLimitPerLargeBag", &GameConfig::ResourceLimitPerLargeBag),
        Field("CoinCurrencyResources", &GameConfig::CoinCurrencyResources),
        Field("GiveCoinsSpawnDelay", &GameConfig::GiveCoinsSpawnDelay), Field("CostPerOrb", &GameConfig::CostPerOrb),
        Field("ShowTotalPointsTally", &GameConfig::ShowTotalPointsTally),
        Field("ResourceUIFadeDistance", &GameConfig::ResourceUIFadeDistance),
        Field("ResourceUIFadeFalloff", &GameConfig::ResourceUIFadeFalloff),
        Field("HitPointOffset", &GameConfig::HitPointOffset),
        Field("CircleTransitionSpeed", &GameConfig::CircleTransitionSpeed),
        Field("CircleTransitionEaseType", &GameConfig::CircleTransitionEaseType),
        Field("ScreenTutorialTransitionSpeed", &GameConfig::ScreenTutorialTransitionSpeed),
        Field("ScreenTutorialTransitionEaseType", &GameConfig::ScreenTutorialTransitionEaseType),
        Field("PaddingAroundScreenTarget", &GameConfig::PaddingAroundScreenTarget),
        Field("LevelSelectPathColor", &GameConfig::LevelSelectPathColor),
        Field("LevelSelectPathCompleteColor", &GameConfig::LevelSelectPathCompleteColor),
        Field("ProjectileLayerMask", &GameConfig::ProjectileLayerMask).With(ConfigJson::kLayerMask),
        Field("RaycastToFurthestBrickLayerMask", &GameConfig::RaycastToFurthestBrickLayerMask)
            .With(ConfigJson::kLayerMask),
        Field("AimingRayLayerMask", &GameConfig::AimingRayLayerMask).With(ConfigJson::kLayerMask),
        Field("MolotovExplodeLayers", &GameConfig::MolotovExplodeLayers).With(ConfigJson::kLayerMask),
        Field("PathfindingObstacleMask", &GameConfig::PathfindingObstacleMask).With(ConfigJson::kLayerMask),
        Field("PathfindingHeightMask", &GameConfig::PathfindingHeightMask).With(ConfigJson::kLayerMask),
        Field("DamageablesLayerMask", &GameConfig::DamageablesLayerMask).With(ConfigJson::kLayerMask),
        Field("LaserBrickFurthestDistanceLayerMask", &GameConfig::LaserBrickFurthestDistanceLayerMask)
            .With(ConfigJson::kLayerMask),
        Field("GroundLayers", &GameConfig::GroundLayers).With(ConfigJson::kLayerMask));
  }
};

}  // namespace Quenzo
