#include "config/GameConfig.h"

#include "config/ABGroups.h"
#include "config/ConfigAssets.h"
#include "config/ResourceConfig.h"
#include "engine/core/Application.h"
#include "foundation/Service.h"

namespace Quenzo {

std::string GameConfig::DetermineABGroup() const {
  // Editing tools read the configuration outside the game: no group there.
  if (!engine::Application::isPlaying()) return {};
  if (ABGroups::FirstTimeAppVersion() == ABGroups::cFixedGroupAppVersion) return ABGroups::cReworkGroup;
  return ABGroups::Cohort();
}

bool GameConfig::NewMetaAB() const { return DetermineABGroup() == ABGroups::cNewMetaAB; }

bool GameConfig::NewMetaMoreBattlesAB() const { return DetermineABGroup() == ABGroups::cNewMetaMoreBattlesAB; }

void GameConfig::Init() { _profileService = Service<ProfileService>::Get(); }

std::shared_ptr<GameConfig> GameConfig::FromJson(const ConfigJson::Json& j) {
  auto c = std::make_shared<GameConfig>();
  using namespace ConfigJson;
  Get(j, "ProjectileSpeedDefault", c->ProjectileSpeedDefault);
  Get(j, "ProjectileSpeedNewMeta", c->ProjectileSpeedNewMeta);
  Get(j, "ProjectileSpacingDefault", c->ProjectileSpacingDefault);
  Get(j, "ProjectileSpacingNewMeta", c->ProjectileSpacingNewMeta);
  Get(j, "ProjectileRadius", c->ProjectileRadius);
  Get(j, "ProjectileSizeNormal", c->ProjectileSizeNormal);
  Get(j, "ProjectileSizeInBackPack", c->ProjectileSizeInBackPack);
  Get(j, "ProjectileSizeNormalNoRun", c->ProjectileSizeNormalNoRun);
  Get(j, "ProjectileSizeInBackPackNoRun", c->ProjectileSizeInBackPackNoRun);
  Get(j, "AnimateJumpAmount", c->AnimateJumpAmount);
  Get(j, "CollectBallsOnReturn", c->CollectBallsOnReturn);
  Get(j, "TurnBased", c->TurnBased);
  Get(j, "ShieldAutoAim", c->ShieldAutoAim);
  Get(j, "ShieldBounceSpeedPercentageIncreasePerHit", c->ShieldBounceSpeedPercentageIncreasePerHit);
  Get(j, "ShieldMovementSpeed", c->ShieldMovementSpeed);
  Get(j, "StartWithShield", c->StartWithShield);

  Get(j, "AimingGuideHitBricks", c->AimingGuideHitBricks);
  Get(j, "StandardAimingGuideWidth", c->StandardAimingGuideWidth);
  Get(j, "BombAbilityAimingGuideWidth", c->BombAbilityAimingGuideWidth);
  Get(j, "AimingBounceCalcuationLength", c->AimingBounceCalcuationLength);
  Get(j, "DefaultSegementsInLineGuide", c->DefaultSegementsInLineGuide);
  Get(j, "SegmentsInBombAbilityLineGuide", c->SegmentsInBombAbilityLineGuide);
  Get(j, "InputSenstivity", c->InputSenstivity);

  Get(j, "DefaultBallsEquippedFromBallCard", c->DefaultBallsEquippedFromBallCard);
  Get(j, "MaxBallsAllowedCount", c->MaxBallsAllowedCount);
  Get(j, "CharacterManualLevelUpTab", c->CharacterManualLevelUpTab);
  Get(j, "CharacterMagnetRadius", c->CharacterMagnetRadius);
  Get(j, "NewMetaBaseDamageMultiplierPerLevel", c->NewMetaBaseDamageMultiplierPerLevel);
  Get(j, "DefaultBricksRequiredForSkillChoice", c->DefaultBricksRequiredForSkillChoice);
  Get(j, "_bricksRequiredForSkillChoiceNextLevelMultiplierControl",
      c->_bricksRequiredForSkillChoiceNextLevelMultiplierControl);
  Get(j, "MaxNumberOfSkillsPlayerCanHave", c->MaxNumberOfSkillsPlayerCanHave);
  Get(j, "EarnSkillsFromBricksBroken", c->EarnSkillsFromBricksBroken);
  Get(j, "_defaultSkillUpgradeTraderChoiceCountControl", c->_defaultSkillUpgradeTraderChoiceCountControl);

  Get(j, "NewMetaBrickMin", c->NewMetaBrickMin);
  Get(j, "NewMetaBrickMax", c->NewMetaBrickMax);
  Get(j, "BrickRotateSpeed", c->BrickRotateSpeed);
  Get(j, "BrickRollDelayPerRow", c->BrickRollDelayPerRow);
  Get(j, "BrickMoveToAttackPositionSpeed", c->BrickMoveToAttackPositionSpeed);
  Get(j, "ChanceOfGemFromBrick", c->ChanceOfGemFromBrick);
  GetGradient(j, "BrickColorGradient", c->BrickColorGradient);
  GetTemplate(j, "BlockedBrickModel", c->BlockedBrickModel);
  GetColor(j, "BrickAttackFlashColor", c->BrickAttackFlashColor);
  Get(j, "DamageableDropFallSpeed", c->DamageableDropFallSpeed);
  Get(j, "DamageableStartingHeight", c->DamageableStartingHeight);
  Get(j, "TakeDamageAnimationDelay", c->TakeDamageAnimationDelay);
  Get(j, "TakeDamageAnimationFade", c->TakeDamageAnimationFade);
  Get(j, "EnemyStunTime", c->EnemyStunTime);
  Get(j, "VehicleUprightTorque", c->VehicleUprightTorque);
  Get(j, "Gravity", c->Gravity);

  Get(j, "UseStaticAimingTrigger", c->UseStaticAimingTrigger);
  Get(j, "PathfindAllSections", c->PathfindAllSections);
  Get(j, "PathfindingMaxHeightDifferenceForConnection", c->PathfindingMaxHeightDifferenceForConnection);
  Get(j, "CameraRadiusToZOffsetMultiplier", c->CameraRadiusToZOffsetMultiplier);
  Get(j, "CameraRadiusToZOffsetMultiplierNoRun", c->CameraRadiusToZOffsetMultiplierNoRun);

  Get(j, "InstantlyCollectResource", c->InstantlyCollectResource);
  Get(j, "BounceWorldResourceOnBattleComplete", c->BounceWorldResourceOnBattleComplete);
  Get(j, "ResourceCollecionSpeed", c->ResourceCollecionSpeed);
  Get(j, "FloorResourceCollecionSpeed", c->FloorResourceCollecionSpeed);
  Get(j, "ResourceGivingSpeedMinDelay", c->ResourceGivingSpeedMinDelay);
  Get(j, "ResourceGivingSpeedIncrease", c->ResourceGivingSpeedIncrease);
  Get(j, "ResourceLimitPerSmallBag", c->ResourceLimitPerSmallBag);
  Get(j, "ResourceLimitPerLargeBag", c->ResourceLimitPerLargeBag);
  GetRefs(j, "CoinCurrencyResources", c->CoinCurrencyResources);
  Get(j, "GiveCoinsSpawnDelay", c->GiveCoinsSpawnDelay);
  Get(j, "CostPerOrb", c->CostPerOrb);

  Get(j, "ShowTotalPointsTally", c->ShowTotalPointsTally);
  Get(j, "ResourceUIFadeDistance", c->ResourceUIFadeDistance);
  Get(j, "ResourceUIFadeFalloff", c->ResourceUIFadeFalloff);
  GetVector3(j, "HitPointOffset", c->HitPointOffset);
  Get(j, "CircleTransitionSpeed", c->CircleTransitionSpeed);
  Get(j, "CircleTransitionEaseType", c->CircleTransitionEaseType);
  Get(j, "ScreenTutorialTransitionSpeed", c->ScreenTutorialTransitionSpeed);
  Get(j, "ScreenTutorialTransitionEaseType", c->ScreenTutorialTransitionEaseType);
  Get(j, "PaddingAroundScreenTarget", c->PaddingAroundScreenTarget);
  GetColor(j, "LevelSelectPathColor", c->LevelSelectPathColor);
  GetColor(j, "LevelSelectPathCompleteColor", c->LevelSelectPathCompleteColor);

  GetMask(j, "ProjectileLayerMask", c->ProjectileLayerMask);
  GetMask(j, "RaycastToFurthestBrickLayerMask", c->RaycastToFurthestBrickLayerMask);
  GetMask(j, "AimingRayLayerMask", c->AimingRayLayerMask);
  GetMask(j, "MolotovExplodeLayers", c->MolotovExplodeLayers);
  GetMask(j, "PathfindingObstacleMask", c->PathfindingObstacleMask);
  GetMask(j, "PathfindingHeightMask", c->PathfindingHeightMask);
  GetMask(j, "DamageablesLayerMask", c->DamageablesLayerMask);
  GetMask(j, "LaserBrickFurthestDistanceLayerMask", c->LaserBrickFurthestDistanceLayerMask);
  GetMask(j, "GroundLayers", c->GroundLayers);
  return c;
}

}  // namespace Quenzo
