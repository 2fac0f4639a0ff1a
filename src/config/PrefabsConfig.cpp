#include "config/PrefabsConfig.h"

#include "config/ConfigAssets.h"
#include "config/GraphicsConfig.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

std::shared_ptr<PrefabsConfig> PrefabsConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<PrefabsConfig>();
  using namespace ConfigJson;
  GetTemplate(j, "PlayerStartPrefab", c->PlayerStartPrefab);
  GetTemplate(j, "LevelSectionGatePrefab", c->LevelSectionGatePrefab);
  GetTemplate(j, "MarketStandPrefab", c->MarketStandPrefab);
  GetTemplate(j, "SkillSelectionChest", c->SkillSelectionChest);
  GetTemplate(j, "AbilityAssignChest", c->AbilityAssignChest);
  GetTemplate(j, "ItemOfferChest", c->ItemOfferChest);
  GetTemplate(j, "MultiplicationGate", c->MultiplicationGate);
  GetTemplate(j, "SkillUpgradeTrader", c->SkillUpgradeTrader);
  GetTemplate(j, "WheelOfFortuneTrader", c->WheelOfFortuneTrader);
  GetTemplate(j, "TutorialActionVolume", c->TutorialActionVolume);
  GetTemplate(j, "GiftPlinthPrefab", c->GiftPlinthPrefab);
  GetTemplate(j, "GiftBoxPrefab", c->GiftBoxPrefab);
  GetTemplate(j, "AbilityAngelPrefab", c->AbilityAngelPrefab);
  GetTemplate(j, "DevilTradeOfferPrefab", c->DevilTradeOfferPrefab);
  GetTemplate(j, "CheckpointFireplacePrefab", c->CheckpointFireplacePrefab);
  GetTemplate(j, "AimingTriggerPrefab", c->AimingTriggerPrefab);
  GetTemplate(j, "LevelSectionWarningAreaPrefab", c->LevelSectionWarningAreaPrefab);
  GetTemplate(j, "CharacterPrefab", c->CharacterPrefab);
  GetTemplate(j, "AiControllerPrefab", c->AiControllerPrefab);
  Get(j, "CharacterMesh", c->CharacterMesh);
  GetRef(j, "RuneWorldResourceConfig", c->RuneWorldResourceConfig);
  GetRef(j, "GemResourceConfig", c->GemResourceConfig);
  GetTemplate(j, "DefaultIslandPrefab", c->DefaultIslandPrefab);
  GetRef(j, "DefaultOverworldGraphicsConfig", c->DefaultOverworldGraphicsConfig);
  Get(j, "DefaultQuenzoMaterial", c->DefaultQuenzoMaterial);
  Get(j, "Cube", c->Cube);
  Get(j, "Quad", c->Quad);
  Get(j, "AngledBrickMesh", c->AngledBrickMesh);
  Get(j, "LevelPartConnectorEnterMat", c->LevelPartConnectorEnterMat);
  Get(j, "LevelPartConnectorExitMat", c->LevelPartConnectorExitMat);
  GetTemplate(j, "PivotPointPrefab", c->PivotPointPrefab);
  Get(j, "TransparentBrickMaterial", c->TransparentBrickMaterial);
  GetTemplate(j, "LaserBrickLaser", c->LaserBrickLaser);
  GetTemplate(j, "EnemyStunStarsVFX", c->EnemyStunStarsVFX);
  GetTemplate(j, "EnemySlapVFX", c->EnemySlapVFX);
  GetTemplate(j, "EnemySquashVFX", c->EnemySquashVFX);
  GetTemplate(j, "LightningBolt", c->LightningBolt);
  GetTemplate(j, "CloneBallDespawn", c->CloneBallDespawn);
  Get(j, "UpperBodyMask", c->UpperBodyMask);
  GetCurve(j, "WheelOfFortuneSpinCurve", c->WheelOfFortuneSpinCurve);
  GetTemplate(j, "AbilityAssignCardPackUIPrefab", c->AbilityAssignCardPackUIPrefab);
  GetTemplate(j, "CharacterAttackEnemyPowerupProjectile", c->CharacterAttackEnemyPowerupProjectile);
  Get(j, "QuestionMarkTex", c->QuestionMarkTex);
  GetTemplate(j, "TireTrackPrefab", c->TireTrackPrefab);
  GetTemplate(j, "EngineFirePrefab", c->EngineFirePrefab);
  GetTemplate(j, "VehicleExplode", c->VehicleExplode);
  return c;
}

}  // namespace Quenzo
