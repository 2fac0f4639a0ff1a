/*
 * Saves level parts and battle formations, edited as scene objects, into their config assets. Both
 * Save methods snap the root to the grid, record the live sections through RecordSection, derive
 * the battle counts with FactsOf and fill a staged copy of the asset. Only when all of that has
 * succeeded is the copy assigned to the real asset and the scene object renamed. An exception on
 * the way is logged and returned as text.
 */
#include "level/generation/authoring/LevelPartAuthoring.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>

#include "config/AllDamageablesConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/LevelPartConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/EnumNames.h"
#include "foundation/HashUtils.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"

namespace Quenzo {

namespace {

// Floor, unlike a cast to int, also goes downwards below zero: -0.5 becomes -1, so cells keep the
// same width on both sides of the origin.
engine::Vector3 Floored(engine::Vector3 v) { return {std::floor(v.x), std::floor(v.y), std::floor(v.z)}; }

// The section's counts for its part or formation, when it holds any brick or enemy.
struct BattleFacts {
  bool isBattle = false;
  int areaSize = 0, bricks = 0, enemies = 0;
};

// A section without bricks and enemies leaves all facts at zero, even if it has a grid. Otherwise
// the area is the whole grid, so 10 × 12 cells give 120 however few are filled.
BattleFacts FactsOf(const LevelSectionData& record) {
  BattleFacts facts;
  const int bricks = static_cast<int>(record.BrickData.size());
  const int enemies = static_cast<int>(record.EnemyData.size());
  if (bricks == 0 && enemies == 0) return facts;
  facts.isBattle = true;
  facts.areaSize = record.GridSize.x * record.GridSize.y;
  facts.bricks = bricks;
  facts.enemies = enemies;
  return facts;
}

// Records a live section afresh and lays out its named bounds at `worldCell`.
LevelSectionData RecordSection(LevelSection& section, engine::Vector3Int worldCell, bool snapLocal) {
  // The snap comes first so that the record is taken from the position the section will keep.
  if (snapLocal) LevelPart::SnapTransformToGrid(section.transform());
  // As the section's own record-and-text step, without the text nobody reads.
  section.FindEverything();
  auto record = std::make_shared<LevelSectionData>(&section);
  // The section shares this record, so the bounds worked out next reach it too. The caller
  // receives a separate copy, taken after the bounds are in.
  section._levelSectionData = record;
  if (auto* bounds = section.Bounds()) bounds->CalculateSectionBounds(*record, worldCell);
  return *record;
}

// Rethrows the exception being handled to learn its type, so it may only be called from inside a
// catch block; with no exception active, the bare throw would end the program.
std::string CurrentError(const char* what) {
  try {
    throw;
  } catch (const std::exception& e) {
    return std::string(what) + ": " + e.what();
  } catch (...) {
    return std::string(what) + ": an unknown error";
  }
}

}  // namespace

// ---------------------------------------------------------------- connector

const char* LevelPartConnector::MaterialName(ConnectorType type) {
  return type == ConnectorType::Enter ? "LevelPartConnectorEnterMat" : "LevelPartConnectorExitMat";
}

// Can be called repeatedly: missing components are added, and an existing mesh or collider is left
// as it is. The material is set on every call, so it follows a changed Connector.
void LevelPartConnector::Init() {
  if (!GetComponent<engine::MeshFilter>())
    gameObject().AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = gameObject().AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(engine::MaterialLibrary::Shared(MaterialName(Connector)));
  if (!GetComponent<engine::BoxCollider>()) {
    auto* box = gameObject().AddComponent<engine::BoxCollider>();
    box->SetCenter(engine::Vector3::zero);
    box->SetSize(engine::Vector3::one);
  }
}

void LevelPartConnector::ChangedConnectorType() { gameObject().SetName("Connector(" + EnumName(Connector) + ")"); }

// ---------------------------------------------------------------- part

void SnapWorldPositionToGrid(engine::Transform& transform) { transform.SetPosition(Floored(transform.position())); }

void LevelPart::SnapTransformToGrid(engine::Transform& transform) {
  transform.SetLocalPosition(Floored(transform.localPosition()));
}

std::string NewLevelPartUniqueID() {
  std::random_device device;
  // Two draws from the device are joined into one 64-bit seed.
  std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
  // Room for 32 digits and the closing zero. The %016 padding keeps leading zeros, so the finished
  // ID always has 33 characters including the "u".
  char text[33];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(random()));
  return std::string("u") + text;
}

std::string LevelPart::GetBossName(const LevelPartData& data, const AllDamageablesConfig* damageables) {
  if (damageables)
    for (const LevelSectionData& section : data.LevelSectionDatas)
      for (const EnemyData& enemy : section.EnemyData) {
        // The lookup may find no prefab, or one without an enemy config; such enemies are passed
        // over. Without a damageables config the search does not start and the name is "NoName".
        const DamageablePrefab* prefab = damageables->GetEnemyFromID(enemy.ID.value_or(""));
        if (prefab && prefab->EnemyConfig && prefab->EnemyConfig->IsBoss) return prefab->EnemyConfig->Name;
      }
  return "NoName";
}

std::string LevelPart::ObjectName(const LevelPartConfig& config, const std::string& customName,
                                  const LevelPartData& data, const AllDamageablesConfig* damageables) {
  const std::string type = EnumName(config.Type);
  if (config.Type == LevelPartType::BossBattle)
    return "LevelPartConfig(" + type + ")(" + GetBossName(data, damageables) + ")(" + customName + ")(" +
           config.UniqueID + ")";
  return "LevelPartConfig(" + type + ")(" + customName + ")(" + config.UniqueID + ")";
}

std::string LevelPart::Save(AllLevelPartsConfig* /*allLevelPartsConfig*/) {
  if (!Config) return "the part has no asset to save into";
  engine::Log::Info("Saving level part..");
  // Everything is worked out on a copy: an error half-way leaves the asset as it was, never
  // with new counts beside old hashes.
  auto staged = std::make_shared<LevelPartConfig>(*Config);
  std::vector<engine::Ref<LevelSection>> sections;
  std::vector<engine::Ref<LevelPartConnector>> connectors;
  LevelPartData record;
  try {
    // The root moves before its children are recorded, because their world positions follow it.
    // Staging protects only the asset: snaps and added components in the scene remain after an
    // error.
    SnapWorldPositionToGrid(transform());
    staged->Type = Type;
    staged->BattleType = BattleType;
    staged->IsBattle = false;
    // Cleared first, since the loop below writes these only for battle sections; a part that lost
    // its last brick and enemy would otherwise keep the old counts.
    staged->BattleAreaSize = staged->BrickCount = staged->EnemyCount = 0;
    staged->Difficulty = Difficulty;
    staged->CanAppear = CanAppear;
    staged->AppearWeight = static_cast<float>(AppearWeight);
    staged->AppearAfterPercentageOfQuestComplete = AppearAfterPercentageOfQuestComplete;

    std::vector<LevelSectionData> sectionRecords;
    for (LevelSection* section : GetComponentsInChildren<LevelSection>(true)) {
      sections.emplace_back(section);
      // This reference points into the vector and holds only until the next emplace_back, so it
      // must not be used beyond this pass of the loop.
      const LevelSectionData& sectionRecord =
          sectionRecords.emplace_back(RecordSection(*section, section->WorldCell(), true));
      // A later battle section overwrites what an earlier one set.
      if (const BattleFacts facts = FactsOf(sectionRecord); facts.isBattle) {
        staged->IsBattle = true;
        staged->BattleAreaSize = facts.areaSize;
        staged->BrickCount = facts.bricks;
        staged->EnemyCount = facts.enemies;
      }
    }
    std::vector<LevelPartConnectorData> connectorRecords;
    for (LevelPartConnector* connector : GetComponentsInChildren<LevelPartConnector>(true)) {
      connectors.emplace_back(connector);
      connector->Init();
      connectorRecords.emplace_back(connector->Connector, &connector->transform());
    }
    // An ID already in the asset is kept, so saving again does not change the part's identity. It
    // has to be settled before the record below, which includes it.
    if (staged->UniqueID.empty()) staged->UniqueID = NewLevelPartUniqueID();
    // One recording supplies the hashes, the text and the tree, so the three agree with one
    // another. The two record lists are moved into it and must not be read afterwards.
    WrittenLevelPartData written = LevelPartData::RecordWithWrittenForm(
        staged->UniqueID, Type, std::move(sectionRecords), std::move(connectorRecords));
    record = std::move(written.record);
    staged->Hash = record.Hash;
    staged->SectionHash = record.SectionHash;
    staged->JSON = std::move(written.text);
    // Has to happen before the tree is moved into the staged copy, as written.tree is empty after
    // that.
    LevelPartData::ReadBackLikeItsText(*written.tree);
    staged->Data = std::move(written.tree);
  } catch (...) {
    std::string why = CurrentError("Saving failed");
    engine::Log::Error(why);
    return why;
  }
  *Config = *staged;
  // Reached only on success, so after a failed save the reference lists still match the last good
  // one.
  LevelSections = std::move(sections);
  LevelPartConnectors = std::move(connectors);
  // The finder is optional. Without it the asset is still saved, but it is not added to the
  // catalogue, its brick and enemy counts are not updated, and a boss battle is named with
  // "NoName".
  auto* finder = ConfigFinder::Instance();
  const AllDamageablesConfig* damageables = finder ? finder->AllDamageablesConfig() : nullptr;
  gameObject().SetName(ObjectName(*Config, CustomName, record, damageables));
  if (auto* catalogue = finder ? finder->AllLevelPartsConfig() : nullptr) Config->AddToAllLevelPartsConfig(*catalogue);
  if (damageables) Config->UpdateBrickAndEnemyCounts(*damageables);
  engine::Log::Info("Saving finished, unique ID '" + Config->UniqueID + "'");
  return {};
}

// ---------------------------------------------------------------- formation

std::string BattleFormation::Save() {
  if (!Config) return "the formation has no asset to save into";
  if (!Section) return "the formation has no section";
  auto staged = std::make_shared<BattleFormationConfig>(*Config);
  try {
    SnapWorldPositionToGrid(transform());
    staged->IsBattle = false;
    staged->BrickCount = staged->EnemyCount = staged->BattleAreaSize = 0;
    // A formation has a single section, so its bounds are laid out from cell zero and not from
    // where it stands in the scene.
    const LevelSectionData sectionRecord = RecordSection(*Section, {0, 0, 0}, true);
    if (const BattleFacts facts = FactsOf(sectionRecord); facts.isBattle) {
      staged->IsBattle = true;
      staged->BattleAreaSize = facts.areaSize;
      staged->BrickCount = facts.bricks;
      staged->EnemyCount = facts.enemies;
    }
    if (staged->UniqueID.empty()) staged->UniqueID = NewLevelPartUniqueID();
    // Built from the live section, so it has to follow RecordSection, which has just snapped and
    // refreshed it.
    const BattleFormationData record(staged->UniqueID, Section.Get());
    staged->Hash = record.Hash;
    staged->JSON = record.ToJson();
    // Kept inside the try so that text which fails to load with an exception is reported and the
    // asset stays unchanged.
    staged->LoadDataFromJSON();
  } catch (...) {
    std::string why = CurrentError("Saving failed");
    engine::Log::Error(why);
    return why;
  }
  *Config = *staged;
  gameObject().SetName(Config->name());
  return {};
}

}  // namespace Quenzo
