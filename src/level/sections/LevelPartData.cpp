#include "level/sections/LevelPartData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/HashUtils.h"
#include "level/sections/LevelRecordJson.h"

namespace Quenzo {

using LevelRecordJson::GetOptional;
using LevelRecordJson::Json;
using LevelRecordJson::OptionalString;
using LevelRecordJson::Reader;
using LevelRecordJson::ReadList;
using Names = std::vector<std::pair<int, const char*>>;
using ConnectorDirection = LevelPartConnectorData::LevelPartConnectorDirection;

namespace {

const Names& ConnectorNames() {
  static const Names names{{0, "Enter"}, {1, "Exit"}, {2, "SideRoute"}};
  return names;
}
const Names& DirectionNames() {
  static const Names names{{0, "None"}, {1, "Forward"}, {2, "Backwards"}, {3, "Left"}, {4, "Right"}};
  return names;
}
const Names& PartTypeNames() {
  static const Names names = [] {
    Names out;
    for (const auto& [value, name] : EnumEntries(LevelPartType{})) out.emplace_back(static_cast<int>(value), name);
    return out;
  }();
  return names;
}

// Hash fields are plain texts: a null reads as the empty text they start with.
void GetText(const Reader& r, const char* key, std::string& out) {
  bool has = true;
  r.Get(key, out, has);
}

// An enumeration read by name or number, kept only when it is one of the names.
template <class E>
void GetNamedEnum(const Reader& r, const char* key, E& out, const Names& names) {
  int value = static_cast<int>(out);
  r.GetEnum(key, value, names, false);
  for (const auto& entry : names)
    if (entry.first == value) {
      out = static_cast<E>(value);
      return;
    }
  r.Fault(key, "names no value " + std::to_string(value));
}

template <class E>
Json WriteEnum(E value, const Names& names) {
  return LevelRecordJson::EnumValue(static_cast<int>(value), names, false);
}

engine::Vector3 WrappedEuler(engine::Vector3 e) {
  using LevelRecordJson::WrapDegrees;
  return {WrapDegrees(e.x), WrapDegrees(e.y), WrapDegrees(e.z)};
}

Json SectionList(const std::vector<LevelSectionData>& sections) {
  Json out = Json::array();
  for (const auto& s : sections) out.push_back(s.ToJsonValue());
  return out;
}

std::vector<LevelSectionData> RecordSections(const std::vector<LevelSection*>& sections) {
  std::vector<LevelSectionData> out;
  out.reserve(sections.size());
  for (LevelSection* section : sections) out.emplace_back(section);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- LevelPartConnectorData

LevelPartConnectorData::LevelPartConnectorData(ConnectorType connector, const engine::Transform* levelPartConnector) {
  if (!levelPartConnector) {
    engine::Log::Error("LevelPartConnector passed in is null");
    return;
  }
  Connector = connector;
  LocalPosition = levelPartConnector->localPosition();
  LocalScale = levelPartConnector->localScale();
  LocalRotation = WrappedEuler(levelPartConnector->localEulerAngles());
  Direction = VectorToDirection(levelPartConnector->forward());
}

engine::Vector3Int LevelPartConnectorData::LocalPositionInt() const {
  return {engine::Mathf::FloorToInt(LocalPosition.x), engine::Mathf::FloorToInt(LocalPosition.y),
          engine::Mathf::FloorToInt(LocalPosition.z)};
}

ConnectorDirection LevelPartConnectorData::FlipConnectorDirection(ConnectorDirection direction) {
  switch (direction) {
    case ConnectorDirection::Forward:
      return ConnectorDirection::Backwards;
    case ConnectorDirection::Backwards:
      return ConnectorDirection::Forward;
    case ConnectorDirection::Left:
      return ConnectorDirection::Right;
    case ConnectorDirection::Right:
      return ConnectorDirection::Left;
    default:
      return ConnectorDirection::None;
  }
}

ConnectorDirection LevelPartConnectorData::VectorToDirection(engine::Vector3 vector) {
  constexpr float threshold = 0.9f;
  if (engine::Dot(vector, {0, 0, 1}) > threshold) return ConnectorDirection::Forward;
  if (engine::Dot(vector, {0, 0, -1}) > threshold) return ConnectorDirection::Backwards;
  if (engine::Dot(vector, {1, 0, 0}) > threshold) return ConnectorDirection::Right;
  if (engine::Dot(vector, {-1, 0, 0}) > threshold) return ConnectorDirection::Left;
  engine::Log::Error("Could not get direction from vector '(" + std::to_string(vector.x) + ", " +
                     std::to_string(vector.y) + ", " + std::to_string(vector.z) + ")'");
  return ConnectorDirection::None;
}

engine::Vector3Int LevelPartConnectorData::DirectionToVector(ConnectorDirection direction) {
  switch (direction) {
    case ConnectorDirection::Forward:
      return {0, 0, 1};
    case ConnectorDirection::Backwards:
      return {0, 0, -1};
    case ConnectorDirection::Left:
      return {-1, 0, 0};
    case ConnectorDirection::Right:
      return {1, 0, 0};
    default:
      return {0, 0, 0};
  }
}

Json LevelPartConnectorData::ToJsonValue() const {
  Json j;
  j["Connector"] = WriteEnum(Connector, ConnectorNames());
  j["LocalPosition"] = LevelRecordJson::Vector3(LocalPosition);
  j["Direction"] = WriteEnum(Direction, DirectionNames());
  j["LocalScale"] = LevelRecordJson::Vector3(LocalScale);
  j["LocalRotation"] = LevelRecordJson::Vector3(LocalRotation);
  return j;
}

LevelPartConnectorData LevelPartConnectorData::FromJsonValue(const Json& j) {
  LevelPartConnectorData c;
  Reader r(j, "LevelPartConnectorData");
  GetNamedEnum(r, "Connector", c.Connector, ConnectorNames());
  r.Get("LocalPosition", c.LocalPosition);
  GetNamedEnum(r, "Direction", c.Direction, DirectionNames());
  r.Get("LocalScale", c.LocalScale);
  r.Get("LocalRotation", c.LocalRotation);
  return c;
}

std::string LevelPartConnectorData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelPartConnectorData> LevelPartConnectorData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::ParseRecord(json, "LevelPartConnectorData", j)) return nullptr;
  return std::make_shared<LevelPartConnectorData>(FromJsonValue(j));
}

// ---------------------------------------------------------------- LevelPartData

LevelPartData::LevelPartData(std::optional<std::string> uniqueID, LevelPartType partType,
                             const std::vector<LevelSection*>& sections, std::vector<LevelPartConnectorData> connectors)
    : UniqueID(std::move(uniqueID)),
      PartType(partType),
      LevelSectionDatas(RecordSections(sections)),
      LevelPartConnectorDatas(std::move(connectors)) {
  // Taken while the three hash fields are still empty.
  Hash = HashUtils::HashString(ToJson());
  SectionHash = GenerateSectionHash(sections);
  OriginalLevelPartHash = Hash;
}

std::string LevelPartData::GenerateSectionHash(const std::vector<LevelSection*>& sections) {
  return GenerateSectionHash(RecordSections(sections));
}

std::string LevelPartData::GenerateSectionHash(const std::vector<LevelSectionData>& sections) {
  return HashUtils::HashString(LevelRecordJson::Write(SectionList(sections)));
}

Json LevelPartData::ToJsonValue() const {
  Json j;
  j["UniqueID"] = OptionalString(UniqueID);
  j["PartType"] = WriteEnum(PartType, PartTypeNames());
  j["LevelSectionDatas"] = SectionList(LevelSectionDatas);
  Json connectors = Json::array();
  for (const auto& c : LevelPartConnectorDatas) connectors.push_back(c.ToJsonValue());
  j["LevelPartConnectorDatas"] = std::move(connectors);
  j["Hash"] = Hash;
  j["SectionHash"] = SectionHash;
  j["OriginalLevelPartHash"] = OriginalLevelPartHash;
  return j;
}

LevelPartData LevelPartData::FromJsonValue(const Json& j) {
  LevelPartData p;
  Reader r(j, "LevelPartData");
  GetOptional(r, "UniqueID", p.UniqueID);
  GetNamedEnum(r, "PartType", p.PartType, PartTypeNames());
  ReadList(r, "LevelSectionDatas", p.LevelSectionDatas, LevelSectionData::FromJsonValue);
  ReadList(r, "LevelPartConnectorDatas", p.LevelPartConnectorDatas, LevelPartConnectorData::FromJsonValue);
  GetText(r, "Hash", p.Hash);
  GetText(r, "SectionHash", p.SectionHash);
  GetText(r, "OriginalLevelPartHash", p.OriginalLevelPartHash);
  return p;
}

std::string LevelPartData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelPartData> LevelPartData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::ParseRecord(json, "LevelPartData", j)) return nullptr;
  return std::make_shared<LevelPartData>(FromJsonValue(j));
}

// ---------------------------------------------------------------- BattleFormationData

BattleFormationData::BattleFormationData(std::optional<std::string> uniqueID, LevelSection* levelSection) {
  if (!levelSection) {
    engine::Log::Error("BattleFormation passed in is null");
    return;
  }
  UniqueID = std::move(uniqueID);
  LevelSectionData = std::make_shared<Quenzo::LevelSectionData>(levelSection);
  Hash = HashUtils::HashString(ToJson());
  OriginalLevelPartHash = Hash;
}

Json BattleFormationData::ToJsonValue() const {
  Json j;
  j["UniqueID"] = OptionalString(UniqueID);
  j["WorldPosition"] = LevelRecordJson::Vector3Int(WorldPosition);
  j["LevelSectionData"] = LevelSectionData ? LevelSectionData->ToJsonValue() : Json(nullptr);
  j["Hash"] = Hash;
  j["OriginalLevelPartHash"] = OriginalLevelPartHash;
  return j;
}

std::string BattleFormationData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

}  // namespace Quenzo
