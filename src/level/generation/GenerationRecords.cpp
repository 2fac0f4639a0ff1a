/*
 * Carries a quest's generation state and a level's snapshot to JSON and back, and between the
 * game's records and the save's own types. Reading starts from a default record and replaces only
 * the fields whose value has the right kind, so a damaged entry costs that field and not the whole
 * record. The quest record crosses to the save type through its JSON form, while the snapshot is
 * copied field by field. The random chances drawn here come from the caller's generator, so the
 * order of the draws is part of the result.
 */
#include "level/generation/GenerationRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/JsonSerializer.h"
#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {

using nlohmann::ordered_json;

namespace {

// The three Read overloads share one rule: an absent or null key leaves `out` alone without a
// word, and a value of the wrong kind leaves it alone with an error line.
void Read(const ordered_json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (it->is_number_integer()) {
    // Taken in the wider type first so that the range can be tested before narrowing: 3000000000
    // is refused instead of wrapping to a negative int.
    const auto v = it->get<long long>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(v);
      return;
    }
  }
  engine::Log::Error(std::string("[QuestGenerationData] '") + key + "' is not a whole number in range; kept " +
                     std::to_string(out));
}

void Read(const ordered_json& j, const char* key, float& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  // Whole numbers are accepted here too, whereas the int overload refuses 5.0 because JSON holds
  // it as a floating-point number.
  if (it->is_number()) {
    const double v = it->get<double>();
    if (std::isfinite(v)) {
      out = static_cast<float>(v);
      return;
    }
  }
  engine::Log::Error(std::string("[QuestGenerationData] '") + key + "' is not a finite number; kept the default");
}

void Read(const ordered_json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (it->is_boolean()) {
    out = it->get<bool>();
    return;
  }
  engine::Log::Error(std::string("[QuestGenerationData] '") + key + "' is not true or false; kept the default");
}

// Nothing is returned for an absent key, null or a value that is not a list; an empty list comes
// back as an empty vector, so callers can tell the two apart. A bad entry is dropped and the
// others keep their order.
std::optional<std::vector<std::string>> ReadTexts(const ordered_json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_array()) {
    engine::Log::Error(std::string("[QuestGenerationData] '") + key + "' is not a list; read as none");
    return std::nullopt;
  }
  std::vector<std::string> out;
  for (const auto& v : *it) {
    if (v.is_string())
      out.push_back(v.get<std::string>());
    else
      engine::Log::Error(std::string("[QuestGenerationData] an entry of '") + key + "' is not a text; skipped");
  }
  return out;
}

// A value of another kind reads as none here without an error line, unlike in ReadTexts.
std::optional<std::string> ReadText(const ordered_json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

ordered_json TextOrNull(const std::optional<std::string>& text) {
  return text ? ordered_json(*text) : ordered_json(nullptr);
}

}  // namespace

// Each call advances the generator, so adding, removing or swapping a draw changes these chances
// and whatever is drawn from `rand` afterwards for the same seed.
void SetProgressDefaults(QuestGenerationProgress& p, QuenzoRandom& rand) {
  p.NextSkillChestChance = rand.Value();
  p.NextUpgradeStoreChance = rand.Value();
  p.NextWheelOfFortuneChance = rand.Value();
  p.NextMsMammetHealthChance = rand.Value();
  p.NextAbilityAngelChance = rand.Value();
  p.NextTradeOfferChance = rand.Value();
  p.NextSkillShopChance = rand.Value();
  p.NextSpecialLevelChance = rand.Value();
  // Present but empty, so ProgressToJsonValue writes an empty list and not null.
  p.BattleSectionsSoFar = std::set<std::string>();
}

ordered_json ProgressToJsonValue(const QuestGenerationProgress& p) {
  ordered_json j = ordered_json::object();
  // Walks the member table and uses each member's name as its key. ProgressFromJsonValue walks the
  // same table, so both directions agree on the keys without a list of them here.
  MembersOf<QuestGenerationProgress>::Get().ForEach([&](const auto& m) {
    const std::string key(m.name);
    const auto& v = m.Get(p);
    // Decided at compile time for each member: the optional set needs its own null form, and the
    // other members are assigned to the JSON value directly.
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::optional<std::set<std::string>>>) {
      if (v) {
        ordered_json list = ordered_json::array();
        for (const auto& id : *v) list.push_back(id);
        j[key] = std::move(list);
      } else {
        j[key] = nullptr;
      }
    } else {
      j[key] = v;
    }
  });
  return j;
}

QuestGenerationProgress ProgressFromJsonValue(const ordered_json& j) {
  QuestGenerationProgress p;
  if (!j.is_object()) {
    // Null counts as no progress yet and gives the defaults quietly; only another kind of value is
    // reported.
    if (!j.is_null())
      engine::Log::Error("[QuestGenerationData] the generation progress is not an object; defaults used");
    return p;
  }
  MembersOf<QuestGenerationProgress>::Get().ForEach([&](const auto& m) {
    const std::string key(m.name);
    auto& v = m.Ref(p);
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::optional<std::set<std::string>>>) {
      // Building the set sorts the ids and folds duplicates together. With no list to read, the
      // member keeps its default.
      if (auto ids = ReadTexts(j, key.c_str())) v = std::set<std::string>(ids->begin(), ids->end());
    } else {
      Read(j, key.c_str(), v);
    }
  });
  return p;
}

ordered_json QuestGenerationData::ToJsonValue() const {
  ordered_json j = ordered_json::object();
  j["Seed"] = Seed;
  j["GenerationProgress"] = ProgressToJsonValue(GenerationProgress);
  if (CurrentLevelPartsInOrder) {
    j["CurrentLevelPartsInOrder"] = *CurrentLevelPartsInOrder;
  } else {
    j["CurrentLevelPartsInOrder"] = nullptr;
  }
  // The key is left out when there are no inputs, while the part list above is written as null;
  // the reader takes both as none.
  if (LevelInputs) {
    j["LevelInputs"] = {{"LevelInQuest", LevelInputs->LevelInQuest},
                        {"DifficultyMultiplier", LevelInputs->DifficultyMultiplier},
                        {"CharacterAtFullHealth", LevelInputs->CharacterAtFullHealth},
                        {"CharacterLevel", LevelInputs->CharacterLevel}};
  }
  return j;
}

QuestGenerationData QuestGenerationData::FromJsonValue(const ordered_json& j) {
  QuestGenerationData d;
  if (!j.is_object()) {
    engine::Log::Error("[QuestGenerationData] the record is not an object; defaults used");
    return d;
  }
  Read(j, "Seed", d.Seed);
  if (auto it = j.find("GenerationProgress"); it != j.end()) d.GenerationProgress = ProgressFromJsonValue(*it);
  d.CurrentLevelPartsInOrder = ReadTexts(j, "CurrentLevelPartsInOrder");
  // The inputs are set only when the record holds an object for them. A field missing inside it
  // keeps its default, so an empty object gives level 0, multiplier 1, full health and character
  // level 1.
  if (auto it = j.find("LevelInputs"); it != j.end() && it->is_object()) {
    LevelGenerationInputs in;
    Read(*it, "LevelInQuest", in.LevelInQuest);
    Read(*it, "DifficultyMultiplier", in.DifficultyMultiplier);
    Read(*it, "CharacterAtFullHealth", in.CharacterAtFullHealth);
    Read(*it, "CharacterLevel", in.CharacterLevel);
    d.LevelInputs = in;
  }
  return d;
}

// The hashes become present but empty texts, which ToJsonValue writes as texts; a freshly
// constructed snapshot has none and writes null.
void LevelSnapshotData::Clear() {
  LevelHash = std::string();
  PartsHash = std::string();
  RandHash = std::string();
  CompletedLevelBattles.clear();
  SectionObjectsData.clear();
}

bool LevelSnapshotData::IsBattleCompleted(const std::string& sectionID) const {
  return std::find(CompletedLevelBattles.begin(), CompletedLevelBattles.end(), sectionID) !=
         CompletedLevelBattles.end();
}

// The pointer leads into the map and stays valid while other entries are added, but not once this
// entry is erased or Clear has run.
const SpawnableObjectsData* LevelSnapshotData::FindSectionObjects(const std::string& sectionID) const {
  auto it = SectionObjectsData.find(sectionID);
  return it == SectionObjectsData.end() ? nullptr : &it->second;
}

ordered_json LevelSnapshotData::ToJsonValue() const {
  ordered_json objects = ordered_json::object();
  // The map is ordered by id, so the same objects are written in the same order whatever order
  // they were added in.
  for (const auto& [id, data] : SectionObjectsData) objects[id] = data.ToJsonValue();
  return {{"LevelHash", TextOrNull(LevelHash)},
          {"PartsHash", TextOrNull(PartsHash)},
          {"RandHash", TextOrNull(RandHash)},
          {"CompletedLevelBattles", CompletedLevelBattles},
          {"SectionObjectsData", std::move(objects)}};
}

LevelSnapshotData LevelSnapshotData::FromJsonValue(const ordered_json& j) {
  LevelSnapshotData s;
  if (!j.is_object()) {
    engine::Log::Error("[LevelSnapshotData] the snapshot is not an object; an empty one used");
    return s;
  }
  s.LevelHash = ReadText(j, "LevelHash");
  s.PartsHash = ReadText(j, "PartsHash");
  s.RandHash = ReadText(j, "RandHash");
  if (auto ids = ReadTexts(j, "CompletedLevelBattles")) s.CompletedLevelBattles = std::move(*ids);
  // A value that is not an object is passed over without an error line and leaves the map empty.
  if (auto it = j.find("SectionObjectsData"); it != j.end() && it->is_object())
    for (const auto& [id, data] : it->items()) s.SectionObjectsData[id] = SpawnableObjectsData::FromJsonValue(data);
  return s;
}

void LevelGenerationData::GenerateChances(QuenzoRandom& rand) {
  // Two draws, breakables before rivers; swapping them would change both results for a given seed.
  // The chest and store chances are not touched.
  ChanceOfBreakables = rand.GaussianRange(0.0f, 1.0f);
  ChanceOfRivers = rand.Value();
}

// The save record is first written as JSON and then read by FromJsonValue, so it passes the same
// kind and range checks as any other input.
QuestGenerationData QuestGenerationData::FromSaveRecord(const ClientServerShared::QuestGenerationData& saved) {
  const auto& settings = ClientServerShared::SerializerSettings::LibraryDefaults();
  return FromJsonValue(ClientServerShared::detail::WriteValue(saved, settings));
}

ClientServerShared::QuestGenerationData QuestGenerationData::ToSaveRecord() const {
  ClientServerShared::QuestGenerationData saved;
  ClientServerShared::detail::ReadContext context{ClientServerShared::SerializerSettings::LibraryDefaults(), {}};
  // The way back takes the same route, so a field survives only if ToJsonValue writes it under the
  // key the save type reads.
  ClientServerShared::detail::ReadValue(ToJsonValue(), saved, context);
  return saved;
}

LevelSnapshotData LevelSnapshotData::FromSaveRecord(const ClientServerShared::LevelSnapshotData& saved) {
  LevelSnapshotData snapshot;
  snapshot.LevelHash = saved.LevelHash;
  snapshot.PartsHash = saved.PartsHash;
  snapshot.RandHash = saved.RandHash;
  snapshot.CompletedLevelBattles = saved.CompletedLevelBattles;
  for (const auto& [id, objects] : saved.SectionObjectsData)
    snapshot.SectionObjectsData[id] = SpawnableObjectsData::FromJsonValue(*objects);
  return snapshot;
}

}  // namespace Quenzo
