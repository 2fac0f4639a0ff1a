/*
 * Turns live level parts, their connectors and brick formations into records, and converts records
 * to and from JSON. The LevelPartData constructors that take contents all end in
 * RecordWithWrittenForm, which fills the record, writes it once with empty hash fields, hashes
 * that text and then puts the hashes into the record, the JSON tree and the text. Since hashes are
 * taken over written text, a change to member order, number format or layout changes them. The
 * lookups near the end work on raw JSON and answer false or -1 when the expected structure is
 * absent.
 */
#include "level/sections/LevelPartData.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/HashUtils.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/LevelRecordMembers.h"

namespace Quenzo {

using LevelRecordJson::Json;
using LevelRecordJson::Reader;
using ConnectorDirection = LevelPartConnectorData::LevelPartConnectorDirection;

namespace {

// In 0..360, without a negative zero (which would write "-0.0").
engine::Vector3 WrappedEuler(engine::Vector3 e) {
  using LevelRecordJson::WrapDegrees;
  // Adding 0.0f turns -0.0f into 0.0f and leaves other values alone. The rotation is part of the
  // hashed text, so a stray sign would give equal connectors different hashes.
  return {WrapDegrees(e.x) + 0.0f, WrapDegrees(e.y) + 0.0f, WrapDegrees(e.z) + 0.0f};
}

Json SectionList(const std::vector<LevelSectionData>& sections) { return LevelRecordJson::WriteValue(sections); }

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
  // The direction comes from the forward vector, not from the stored angles. A connector that
  // points too far off the four axes is still recorded, with None.
  Direction = VectorToDirection(levelPartConnector->forward());
}

// Flooring rounds towards the lower cell on both sides of zero: 1.5 gives 1 and -0.5 gives -1,
// where a plain cast would give 0.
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

// For a unit vector, 0.9 allows about 25 degrees off an axis, so no two directions can both pass.
// A diagonal such as (0.707, 0, 0.707) reaches only 0.707 and gives None, as does straight up,
// because y has no direction here.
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

// None gives the zero vector, so adding the result to a cell leaves the cell where it is.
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

Json LevelPartConnectorData::ToJsonValue() const { return LevelRecordJson::WriteMembers(*this); }

LevelPartConnectorData LevelPartConnectorData::FromJsonValue(const Json& j) {
  LevelPartConnectorData c;
  LevelRecordJson::ReadMembers(Reader(j, "LevelPartConnectorData"), c);
  return c;
}

std::string LevelPartConnectorData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelPartConnectorData> LevelPartConnectorData::FromJson(const std::string& json) {
  Json j;
  // Text that ParseRecord refuses gives null rather than a record of defaults.
  if (!LevelRecordJson::ParseRecord(json, "LevelPartConnectorData", j)) return nullptr;
  return std::make_shared<LevelPartConnectorData>(FromJsonValue(j));
}

// ---------------------------------------------------------------- LevelPartData

namespace {

// Puts each value into the empty string of its top-level member in a record written two
// spaces deep; false (the text half-changed) unless each member stands there exactly once
// and its value needs no escaping.
bool FillLevelPartHashes(std::string& text, std::initializer_list<std::pair<const char*, const std::string&>> hashes) {
  for (const auto& [key, value] : hashes) {
    // A quote or backslash would need escaping, and inserting it raw would break the JSON. The
    // loop below also refuses control characters and anything outside ASCII, leaving those to the
    // real writer.
    if (value.find_first_of("\"\\") != std::string::npos) return false;
    for (char c : value)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    // The line break, exactly two spaces and the opening quote tie the search to a top-level
    // member: a Hash nested deeper has more spaces before its quote, and SectionHash does not
    // match Hash.
    const std::string empty = std::string("\n  \"") + key + "\": \"\"";
    const size_t at = text.find(empty);
    if (at == std::string::npos || text.find(empty, at + 1) != std::string::npos) return false;
    // The place is just before the closing quote, so "Hash": "" with the value ab becomes "Hash":
    // "ab".
    text.insert(at + empty.size() - 1, value);
  }
  return true;
}

}  // namespace

// Live sections are recorded first, then handed to the constructor below, so both ways of building
// a part give the same hashes for the same section records.
LevelPartData::LevelPartData(std::optional<std::string> uniqueID, LevelPartType partType,
                             const std::vector<LevelSection*>& sections, std::vector<LevelPartConnectorData> connectors)
    : LevelPartData(std::move(uniqueID), partType, RecordSections(sections), std::move(connectors)) {}

LevelPartData::LevelPartData(std::optional<std::string> uniqueID, LevelPartType partType,
                             std::vector<LevelSectionData> sections, std::vector<LevelPartConnectorData> connectors)
    : LevelPartData(RecordWithJson(std::move(uniqueID), partType, std::move(sections), std::move(connectors)).first) {}

std::pair<LevelPartData, std::string> LevelPartData::RecordWithJson(std::optional<std::string> uniqueID,
                                                                    LevelPartType partType,
                                                                    std::vector<LevelSectionData> sections,
                                                                    std::vector<LevelPartConnectorData> connectors) {
  // The JSON tree is dropped here; callers that want it use RecordWithWrittenForm directly.
  WrittenLevelPartData written =
      RecordWithWrittenForm(std::move(uniqueID), partType, std::move(sections), std::move(connectors));
  return {std::move(written.record), std::move(written.text)};
}

void LevelPartData::ReadBackLikeItsText(nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::object:
    case nlohmann::ordered_json::value_t::array:
      // Iterating an object yields its member values, so one loop serves objects and arrays, and
      // the change happens in place at every depth.
      for (auto& child : value) ReadBackLikeItsText(child);
      break;
    case nlohmann::ordered_json::value_t::number_integer:
      // A signed 3 becomes an unsigned 3, while -1 stays signed. The number is copied out first
      // because the assignment replaces the value it came from.
      if (const auto n = value.get<std::int64_t>(); n >= 0) value = static_cast<std::uint64_t>(n);
      break;
    case nlohmann::ordered_json::value_t::number_float:
      if (!std::isfinite(value.get<double>())) value = nullptr;
      break;
    default:
      break;
  }
}

WrittenLevelPartData LevelPartData::RecordWithWrittenForm(std::optional<std::string> uniqueID, LevelPartType partType,
                                                          std::vector<LevelSectionData> sections,
                                                          std::vector<LevelPartConnectorData> connectors) {
  WrittenLevelPartData out;
  // This is a reference into the result, so what is set on it below is already in place when the
  // result is returned.
  LevelPartData& record = out.record;
  record.UniqueID = std::move(uniqueID);
  record.PartType = partType;
  record.LevelSectionDatas = std::move(sections);
  record.LevelPartConnectorDatas = std::move(connectors);
  // Both hashes come from one written form taken while the three hash fields are still
  // empty (the section list is written there exactly as on its own); the same form, its
  // hashes filled in, is the record's text.
  out.tree = std::make_shared<Json>(record.ToJsonValue());
  Json& written = *out.tree;
  std::string unhashed = LevelRecordJson::Write(written);
  // This covers the whole record, UniqueID included, so equal contents under different IDs hash
  // differently. It must run before any hash field is set; hashing the finished text again would
  // not give the same value.
  record.Hash = HashUtils::HashString(unhashed);
  // Only the section list counts here, so parts that differ just in ID, type or connectors share
  // this hash. It has to agree with GenerateSectionHash, which writes the same list on its own.
  record.SectionHash = HashUtils::HashString(LevelRecordJson::Write(written.at("LevelSectionDatas")));
  record.OriginalLevelPartHash = record.Hash;
  // The keys already exist in the ordered tree, so assigning to them keeps their position and the
  // member order of the text.
  written["Hash"] = record.Hash;
  written["SectionHash"] = record.SectionHash;
  written["OriginalLevelPartHash"] = record.OriginalLevelPartHash;
  // The text differs from the hashed one only in the three hash strings: they are filled
  // into it, where the writer is plain about it, rather than the whole record written again.
  if (!FillLevelPartHashes(unhashed, {{"Hash", record.Hash},
                                      {"SectionHash", record.SectionHash},
                                      {"OriginalLevelPartHash", record.OriginalLevelPartHash}}))
    unhashed = LevelRecordJson::Write(written);
  // A failed fill may have left some hashes inserted, which is why the fallback replaces the whole
  // text instead of repairing it.
  out.text = std::move(unhashed);
  return out;
}

std::string LevelPartData::GenerateSectionHash(const std::vector<LevelSection*>& sections) {
  return GenerateSectionHash(RecordSections(sections));
}

std::string LevelPartData::GenerateSectionHash(const std::vector<LevelSectionData>& sections) {
  // The list is written from the top level, without the record around it, to give the same text
  // that RecordWithWrittenForm hashes for SectionHash.
  return HashUtils::HashString(LevelRecordJson::Write(SectionList(sections)));
}

Json LevelPartData::ToJsonValue() const { return LevelRecordJson::WriteMembers(*this); }

LevelPartData LevelPartData::FromJsonValue(const Json& j) {
  LevelPartData p;
  LevelRecordJson::ReadMembers(Reader(j, "LevelPartData"), p);
  return p;
}

std::string LevelPartData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelPartData> LevelPartData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::ParseRecord(json, "LevelPartData", j)) return nullptr;
  return std::make_shared<LevelPartData>(FromJsonValue(j));
}

bool LevelPartData::HasConnectorFacing(const Json* part,
                                       LevelPartConnectorData::LevelPartConnectorDirection direction) {
  if (!part || !part->is_object()) return false;
  auto it = part->find("LevelPartConnectorDatas");
  if (it == part->end() || !it->is_array()) return false;
  for (const auto& c : *it) {
    if (!c.is_object()) continue;
    // A connector whose reading throws is passed over, so one malformed entry does not hide a good
    // one after it.
    try {
      if (LevelPartConnectorData::FromJsonValue(c).Direction == direction) return true;
    } catch (const std::exception&) {
      continue;
    }
  }
  return false;
}

// The argument is the section list itself, not the part's record. A list starting with
// {"GridSize": {"x": 8}} gives 8; an empty list, or a first section without a grid or without x,
// gives -1.
int LevelPartData::FirstSectionWidth(const Json* sections) {
  if (!sections || !sections->is_array() || sections->empty()) return -1;
  const auto& first = sections->front();
  if (!first.is_object()) return -1;
  auto grid = first.find("GridSize");
  if (grid == first.end() || !grid->is_object()) return -1;
  return grid->value("x", -1);
}

// ---------------------------------------------------------------- BattleFormationData

BattleFormationData::BattleFormationData(std::optional<std::string> uniqueID, LevelSection* levelSection) {
  if (!levelSection) {
    engine::Log::Error("BattleFormation passed in is null");
    return;
  }
  UniqueID = std::move(uniqueID);
  LevelSectionData = std::make_shared<Quenzo::LevelSectionData>(levelSection);
  // ID and section must be set by now, since both belong to the hashed text, while the two hash
  // fields must still be empty. WorldPosition is at its default here, so a position assigned later
  // does not enter the hash.
  Hash = HashUtils::HashString(ToJson());
  OriginalLevelPartHash = Hash;
}

Json BattleFormationData::ToJsonValue() const { return LevelRecordJson::WriteMembers(*this); }

std::string BattleFormationData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

}  // namespace Quenzo
