#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/LevelPartTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/sections/LevelPartData.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class AllDamageablesConfig;
class AllLevelPartsConfig;
class BattleFormationConfig;
class LevelPartConfig;
class LevelSection;

// Where two level parts join; its transform within the part is what the part records.
class LevelPartConnector : public engine::Component {
 public:
  using ConnectorType = LevelPartConnectorData::ConnectorType;
  ConnectorType Connector = ConnectorType::Exit;

  // Visible and solid: the unit cube, the enter or exit material, a unit box collider.
  void Init();
  void ChangedConnectorType();
  static const char* MaterialName(ConnectorType type);
};

// The root of an authored level part: saves its sections and connectors into its asset.
class LevelPart : public engine::Component {
 public:
  std::shared_ptr<LevelPartConfig> Config;
  std::string CustomName;
  LevelPartType Type = LevelPartType::None;
  LevelPartBattleType BattleType = LevelPartBattleType::None;
  BattleDifficulty Difficulty = BattleDifficulty::None;
  int AppearAfterPercentageOfQuestComplete = 0;
  bool CanAppear = true;
  int AppearWeight = 1;
  std::vector<engine::Ref<LevelSection>> LevelSections;
  std::vector<engine::Ref<LevelPartConnector>> LevelPartConnectors;

  // Saves the part into `Config`, registers it in the root catalogue (the argument is not
  // read) and gives the empty text; on an error it gives why, and the asset is unchanged.
  std::string Save(AllLevelPartsConfig* allLevelPartsConfig = nullptr);
  // Local position to (floor x, floor y, floor z).
  static void SnapTransformToGrid(engine::Transform& transform);
  // The first boss among the sections' enemies, in order; "NoName" without one.
  static std::string GetBossName(const LevelPartData& data, const AllDamageablesConfig* damageables);
  // "LevelPartConfig(type)(custom name)(unique ID)", with the boss's name second for a boss battle.
  static std::string ObjectName(const LevelPartConfig& config, const std::string& customName, const LevelPartData& data,
                                const AllDamageablesConfig* damageables);
};

// The root of an authored formation: saves its one section into its asset.
class BattleFormation : public engine::Component {
 public:
  std::shared_ptr<BattleFormationConfig> Config;
  engine::Ref<LevelSection> Section;

  // As `LevelPart::Save`: the empty text on success, else why, with the asset unchanged.
  std::string Save();
};

// World position to (floor x, floor y, floor z).
void SnapWorldPositionToGrid(engine::Transform& transform);
// "u" and a new random 128-bit id as 32 lower-case hexadecimal digits.
std::string NewLevelPartUniqueID();

}  // namespace Quenzo
