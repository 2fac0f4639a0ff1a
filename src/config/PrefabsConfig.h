/*
 * Gathers in one record the templates, asset names and linked configurations that the rest of the
 * game refers to. The class holds data and has no logic of its own: FromJson creates a filled
 * instance, and Members() ties each text key to the field it stands for. References take three
 * forms, namely engine template references, plain strings for asset names, and shared pointers to
 * other configurations.
 */
#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigCurves.h"
#include "config/ConfigRecord.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// Forward declarations are enough here because the class holds these types through shared_ptr
// only. Code that looks inside them has to include their own headers, as the source file for this
// class does.
class GraphicsConfig;
class ResourceConfig;

// Shared object templates and assets. Templates are engine templates by name; meshes,
// materials, textures and masks are asset names.
class PrefabsConfig : public ConfigAsset {
 public:
  // Objects that sections create.
  engine::TemplateRef PlayerStartPrefab;
  // Each template in this group can be pointed at another object through the data, without a
  // change to the code, as long as its key in Members() stays the same.
  engine::TemplateRef LevelSectionGatePrefab;
  engine::TemplateRef MarketStandPrefab;
  engine::TemplateRef SkillSelectionChest;
  engine::TemplateRef AbilityAssignChest;
  engine::TemplateRef ItemOfferChest;
  engine::TemplateRef MultiplicationGate;
  engine::TemplateRef SkillUpgradeTrader;
  engine::TemplateRef WheelOfFortuneTrader;
  engine::TemplateRef TutorialActionVolume;
  engine::TemplateRef GiftPlinthPrefab;
  engine::TemplateRef GiftBoxPrefab;
  engine::TemplateRef AbilityAngelPrefab;
  engine::TemplateRef DevilTradeOfferPrefab;
  engine::TemplateRef CheckpointFireplacePrefab;
  engine::TemplateRef AimingTriggerPrefab;
  engine::TemplateRef LevelSectionWarningAreaPrefab;

  // Characters.
  engine::TemplateRef CharacterPrefab;
  engine::TemplateRef AiControllerPrefab;
  // A plain asset name, unlike the template references above it, so the string itself neither
  // loads nor owns a mesh. It is empty until a value is set.
  std::string CharacterMesh;

  // Resources.
  std::shared_ptr<ResourceConfig> RuneWorldResourceConfig;
  // Shared ownership lets other holders point at the same resource configuration, and the object
  // lives as long as one of them does. The pointer is null until it is set, so check it before
  // use.
  std::shared_ptr<ResourceConfig> GemResourceConfig;

  // Overworld and graphics.
  engine::TemplateRef DefaultIslandPrefab;
  // Null until set, like the resource pointers above; the default in the name does not mean that a
  // configuration is created here.
  std::shared_ptr<GraphicsConfig> DefaultOverworldGraphicsConfig;
  // This and the strings that follow in the group are asset names and start empty.
  std::string DefaultQuenzoMaterial;
  std::string Cube;
  std::string Quad;
  std::string AngledBrickMesh;
  std::string LevelPartConnectorEnterMat;
  std::string LevelPartConnectorExitMat;

  // Bricks and effects.
  engine::TemplateRef PivotPointPrefab;
  // A material name held as text, placed among template references; the two kinds are not
  // interchangeable, because their field types differ.
  std::string TransparentBrickMaterial;
  engine::TemplateRef LaserBrickLaser;
  engine::TemplateRef EnemyStunStarsVFX;
  engine::TemplateRef EnemySlapVFX;
  engine::TemplateRef EnemySquashVFX;
  engine::TemplateRef LightningBolt;
  engine::TemplateRef CloneBallDespawn;
  // The name of a mask asset, not a numeric bit mask.
  std::string UpperBodyMask;

  // Other.
  AnimationCurve WheelOfFortuneSpinCurve;
  engine::TemplateRef AbilityAssignCardPackUIPrefab;
  engine::TemplateRef CharacterAttackEnemyPowerupProjectile;
  // A texture name, empty until set.
  std::string QuestionMarkTex;
  engine::TemplateRef TireTrackPrefab;
  engine::TemplateRef EngineFirePrefab;
  engine::TemplateRef VehicleExplode;

  // Returns a new shared object on success, so the caller shares ownership and later changes to
  // the JSON do not reach it.
  static std::shared_ptr<PrefabsConfig> FromJson(const nlohmann::json& j);

  // Pairs every data member with a key, and each key is spelled exactly like its member. A new
  // field needs an entry here too, or code that walks this table will not see it. Renaming a key
  // changes the name under which the value is looked up, so data that uses the old key must change
  // with it.
  static constexpr auto Members() {
    // Entries are pointers to members, not values, so one table serves every instance and can be
    // built at compile time.
    return MemberTable(
        Field("PlayerStartPrefab", &PrefabsConfig::PlayerStartPrefab),
        Field("LevelSectionGatePrefab", &PrefabsConfig::LevelSectionGatePrefab),
        Field("MarketStandPrefab", &PrefabsConfig::MarketStandPrefab),
        Field("SkillSelectionChest", &PrefabsConfig::SkillSelectionChest),
        Field("AbilityAssignChest", &PrefabsConfig::AbilityAssignChest),
        Field("ItemOfferChest", &PrefabsConfig::ItemOfferChest),
        Field("MultiplicationGate", &PrefabsConfig::MultiplicationGate),
        Field("SkillUpgradeTrader", &PrefabsConfig::SkillUpgradeTrader),
        Field("WheelOfFortuneTrader", &PrefabsConfig::WheelOfFortuneTrader),
        Field("TutorialActionVolume", &PrefabsConfig::TutorialActionVolume),
        Field("GiftPlinthPrefab", &PrefabsConfig::GiftPlinthPrefab),
        Field("GiftBoxPrefab", &PrefabsConfig::GiftBoxPrefab),
        Field("AbilityAngelPrefab", &PrefabsConfig::AbilityAngelPrefab),
        Field("DevilTradeOfferPrefab", &PrefabsConfig::DevilTradeOfferPrefab),
        Field("CheckpointFireplacePrefab", &PrefabsConfig::CheckpointFireplacePrefab),
        Field("AimingTriggerPrefab", &PrefabsConfig::AimingTriggerPrefab),
        Field("LevelSectionWarningAreaPrefab", &PrefabsConfig::LevelSectionWarningAreaPrefab),
        Field("CharacterPrefab", &PrefabsConfig::CharacterPrefab),
        Field("AiControllerPrefab", &PrefabsConfig::AiControllerPrefab),
        Field("CharacterMesh", &PrefabsConfig::CharacterMesh),
        Field("RuneWorldResourceConfig", &PrefabsConfig::RuneWorldResourceConfig),
        Field("GemResourceConfig", &PrefabsConfig::GemResourceConfig),
        Field("DefaultIslandPrefab", &PrefabsConfig::DefaultIslandPrefab),
        Field("DefaultOverworldGraphicsConfig", &PrefabsConfig::DefaultOverworldGraphicsConfig),
        Field("DefaultQuenzoMaterial", &PrefabsConfig::DefaultQuenzoMaterial), Field("Cube", &PrefabsConfig::Cube),
        Field("Quad", &PrefabsConfig::Quad), Field("AngledBrickMesh", &PrefabsConfig::AngledBrickMesh),
        Field("LevelPartConnectorEnterMat", &PrefabsConfig::LevelPartConnectorEnterMat),
        Field("LevelPartConnectorExitMat", &PrefabsConfig::LevelPartConnectorExitMat),
        Field("PivotPointPrefab", &PrefabsConfig::PivotPointPrefab),
        Field("TransparentBrickMaterial", &PrefabsConfig::TransparentBrickMaterial),
        Field("LaserBrickLaser", &PrefabsConfig::LaserBrickLaser),
        Field("EnemyStunStarsVFX", &PrefabsConfig::EnemyStunStarsVFX),
        Field("EnemySlapVFX", &PrefabsConfig::EnemySlapVFX), Field("EnemySquashVFX", &PrefabsConfig::EnemySquashVFX),
        Field("LightningBolt", &PrefabsConfig::LightningBolt),
        Field("CloneBallDespawn", &PrefabsConfig::CloneBallDespawn),
        Field("UpperBodyMask", &PrefabsConfig::UpperBodyMask),
        Field("WheelOfFortuneSpinCurve", &PrefabsConfig::WheelOfFortuneSpinCurve),
        Field("AbilityAssignCardPackUIPrefab", &PrefabsConfig::AbilityAssignCardPackUIPrefab),
        Field("CharacterAttackEnemyPowerupProjectile", &PrefabsConfig::CharacterAttackEnemyPowerupProjectile),
        Field("QuestionMarkTex", &PrefabsConfig::QuestionMarkTex),
        Field("TireTrackPrefab", &PrefabsConfig::TireTrackPrefab),
        Field("EngineFirePrefab", &PrefabsConfig::EngineFirePrefab),
        Field("VehicleExplode", &PrefabsConfig::VehicleExplode));
  }
};

}  // namespace Quenzo
