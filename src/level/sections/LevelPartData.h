#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/LevelPartTypes.h"
#include "engine/core/Math.h"
#include "level/sections/LevelSectionData.h"

namespace engine {
class Transform;
}

namespace Quenzo {

// The record of one joint of an authored level part.
class LevelPartConnectorData {
 public:
  enum class ConnectorType { Enter = 0, Exit = 1, SideRoute = 2 };
  enum class LevelPartConnectorDirection { None = 0, Forward = 1, Backwards = 2, Left = 3, Right = 4 };

  ConnectorType Connector = ConnectorType::Enter;
  engine::Vector3 LocalPosition;
  LevelPartConnectorDirection Direction = LevelPartConnectorDirection::None;
  engine::Vector3 LocalScale;
  engine::Vector3 LocalRotation;

  LevelPartConnectorData() = default;
  // Records a live connector of the given kind from its transform; a null one logs and
  // gives the defaults.
  LevelPartConnectorData(ConnectorType connector, const engine::Transform* levelPartConnector);

  engine::Vector3Int LocalPositionInt() const;
  // Where one arrives from when entering through this connector.
  LevelPartConnectorDirection InputDirection() const { return FlipConnectorDirection(Direction); }

  static LevelPartConnectorDirection FlipConnectorDirection(LevelPartConnectorDirection direction);
  // Not normalised first: a longer vector passes at smaller angles.
  static LevelPartConnectorDirection VectorToDirection(engine::Vector3 vector);
  static engine::Vector3Int DirectionToVector(LevelPartConnectorDirection direction);

  static constexpr auto Members() {
    using R = LevelPartConnectorData;
    return MemberTable(Field("Connector", &R::Connector), Field("LocalPosition", &R::LocalPosition),
                       Field("Direction", &R::Direction), Field("LocalScale", &R::LocalScale),
                       Field("LocalRotation", &R::LocalRotation));
  }

  nlohmann::ordered_json ToJsonValue() const;
  static LevelPartConnectorData FromJsonValue(const nlohmann::ordered_json& j);
  std::string ToJson() const;
  static std::shared_ptr<LevelPartConnectorData> FromJson(const std::string& json);
};

struct WrittenLevelPartData;

// The record of an authored level part: its sections and connectors, and the hashes the
// part catalogue finds it by.
class LevelPartData {
 public:
  using LevelPartType = Quenzo::LevelPartType;

  std::optional<std::string> UniqueID;
  LevelPartType PartType = LevelPartType::None;
  std::vector<LevelSectionData> LevelSectionDatas;
  std::vector<LevelPartConnectorData> LevelPartConnectorDatas;
  std::string Hash;
  std::string SectionHash;
  std::string OriginalLevelPartHash;

  LevelPartData() = default;
  // Records a part from its live sections (in the part's order) and its connector records;
  // the hashes are stamped as the last step.
  LevelPartData(std::optional<std::string> uniqueID, LevelPartType partType, const std::vector<LevelSection*>& sections,
                std::vector<LevelPartConnectorData> connectors);
  // The same from section records already taken, in the part's order.
  LevelPartData(std::optional<std::string> uniqueID, LevelPartType partType, std::vector<LevelSectionData> sections,
                std::vector<LevelPartConnectorData> connectors);
  // As that constructor, with the record's text (`ToJson`) written from the same form.
  static std::pair<LevelPartData, std::string> RecordWithJson(std::optional<std::string> uniqueID,
                                                              LevelPartType partType,
                                                              std::vector<LevelSectionData> sections,
                                                              std::vector<LevelPartConnectorData> connectors);
  // As RecordWithJson, with the written form its text was dumped from, hashes filled in.
  static WrittenLevelPartData RecordWithWrittenForm(std::optional<std::string> uniqueID, LevelPartType partType,
                                                    std::vector<LevelSectionData> sections,
                                                    std::vector<LevelPartConnectorData> connectors);

  // Turns a written form into what a parse of its own text gives back: a whole number that
  // is not negative reads back unsigned, and a number the text cannot hold (not finite) reads
  // back as null. So a saved asset's parsed record costs no second read of a text just written.
  static void ReadBackLikeItsText(nlohmann::ordered_json& value);

  // The hash of the sections alone, each recorded afresh, written as one list.
  static std::string GenerateSectionHash(const std::vector<LevelSection*>& sections);
  static std::string GenerateSectionHash(const std::vector<LevelSectionData>& sections);

  static constexpr auto Members() {
    using R = LevelPartData;
    return MemberTable(Field("UniqueID", &R::UniqueID), Field("PartType", &R::PartType),
                       Field("LevelSectionDatas", &R::LevelSectionDatas),
                       Field("LevelPartConnectorDatas", &R::LevelPartConnectorDatas), Field("Hash", &R::Hash),
                       Field("SectionHash", &R::SectionHash),
                       Field("OriginalLevelPartHash", &R::OriginalLevelPartHash));
  }

  nlohmann::ordered_json ToJsonValue() const;
  static LevelPartData FromJsonValue(const nlohmann::ordered_json& j);
  std::string ToJson() const;
  static std::shared_ptr<LevelPartData> FromJson(const std::string& json);

  // Questions the part finder asks of a part's record as its catalogue holds it (null when
  // it holds none), without reading the whole record: whether one of its connectors faces
  // `direction`, and the grid width of its first section (-1 when it has none).
  static bool HasConnectorFacing(const nlohmann::ordered_json* part,
                                 LevelPartConnectorData::LevelPartConnectorDirection direction);
  static int FirstSectionWidth(const nlohmann::ordered_json* sections);
};

// A part's record with its text and the written form that text was dumped from.
struct WrittenLevelPartData {
  LevelPartData record;
  std::string text;
  std::shared_ptr<nlohmann::ordered_json> tree;
};

// The record of an authored brick formation.
class BattleFormationData {
 public:
  std::optional<std::string> UniqueID;
  engine::Vector3Int WorldPosition;
  std::shared_ptr<Quenzo::LevelSectionData> LevelSectionData;
  std::string Hash;
  std::string OriginalLevelPartHash;

  BattleFormationData() = default;
  // Records a formation from its live section; a null section logs and gives the defaults.
  BattleFormationData(std::optional<std::string> uniqueID, LevelSection* levelSection);

  static constexpr auto Members() {
    using R = BattleFormationData;
    return MemberTable(Field("UniqueID", &R::UniqueID), Field("WorldPosition", &R::WorldPosition),
                       Field("LevelSectionData", &R::LevelSectionData), Field("Hash", &R::Hash),
                       Field("OriginalLevelPartHash", &R::OriginalLevelPartHash));
  }

  nlohmann::ordered_json ToJsonValue() const;
  // Write only: the formation's configuration asset reads the text itself.
  std::string ToJson() const;
};

QUENZO_ENUM_NAMES(LevelPartConnectorData::ConnectorType,
                  {{LevelPartConnectorData::ConnectorType::Enter, "Enter"},
                   {LevelPartConnectorData::ConnectorType::Exit, "Exit"},
                   {LevelPartConnectorData::ConnectorType::SideRoute, "SideRoute"}})
QUENZO_ENUM_NAMES(LevelPartConnectorData::LevelPartConnectorDirection,
                  {{LevelPartConnectorData::LevelPartConnectorDirection::None, "None"},
                   {LevelPartConnectorData::LevelPartConnectorDirection::Forward, "Forward"},
                   {LevelPartConnectorData::LevelPartConnectorDirection::Backwards, "Backwards"},
                   {LevelPartConnectorData::LevelPartConnectorDirection::Left, "Left"},
                   {LevelPartConnectorData::LevelPartConnectorDirection::Right, "Right"}})

}  // namespace Quenzo
