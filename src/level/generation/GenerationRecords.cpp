#include "level/generation/GenerationRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {

using nlohmann::ordered_json;

namespace {

// The progress fields in save order, each with its key.
template <class F>
void ForEachProgressField(QuestGenerationProgress& p, F&& f) {
  f("TotalBattles", p.TotalBattles);
  f("BattlesSinceSpecial", p.BattlesSinceSpecial);
  f("BattlesSinceOneShot", p.BattlesSinceOneShot);
  f("NextSpecialLevelChance", p.NextSpecialLevelChance);
  f("SkillChests", p.SkillChests);
  f("BattlesSinceChest", p.BattlesSinceChest);
  f("NextSkillChestChance", p.NextSkillChestChance);
  f("UpgradeStores", p.UpgradeStores);
  f("NextUpgradeStoreChance", p.NextUpgradeStoreChance);
  f("BattlesSinceUpgradeStore", p.BattlesSinceUpgradeStore);
  f("WheelOfFortuneCount", p.WheelOfFortuneCount);
  f("NextWheelOfFortuneChance", p.NextWheelOfFortuneChance);
  f("BattlesSinceWheelOfFortune", p.BattlesSinceWheelOfFortune);
  f("AbilityAngelCount", p.AbilityAngelCount);
  f("NextAbilityAngelChance", p.NextAbilityAngelChance);
  f("TradeOfferCount", p.TradeOfferCount);
  f("NextTradeOfferChance", p.NextTradeOfferChance);
  f("BattlesSinceTradeOffer", p.BattlesSinceTradeOffer);
  f("SkillShopCount", p.SkillShopCount);
  f("NextSkillShopChance", p.NextSkillShopChance);
  f("BattlesSinceSkillShop", p.BattlesSinceSkillShop);
  f("MsMammetHealthCount", p.MsMammetHealthCount);
  f("NextMsMammetHealthChance", p.NextMsMammetHealthChance);
  f("BattlesSinceMsMammetHealth", p.BattlesSinceMsMammetHealth);
  f("MsMammetAttackCount", p.MsMammetAttackCount);
  f("NextMsMammetAttackChance", p.NextMsMammetAttackChance);
  f("BattlesSinceMsMammetAttack", p.BattlesSinceMsMammetAttack);
  f("TotalCheckpoints", p.TotalCheckpoints);
  f("BattlesSinceCheckpoint", p.BattlesSinceCheckpoint);
}

void Read(const ordered_json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (it->is_number_integer()) {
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

std::optional<std::string> ReadText(const ordered_json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

ordered_json TextOrNull(const std::optional<std::string>& text) {
  return text ? ordered_json(*text) : ordered_json(nullptr);
}

}  // namespace

void QuestGenerationProgress::SetDefaults(QuenzoRandom& rand) {
  NextSkillChestChance = rand.Value();
  NextUpgradeStoreChance = rand.Value();
  NextWheelOfFortuneChance = rand.Value();
  NextMsMammetHealthChance = rand.Value();
  NextAbilityAngelChance = rand.Value();
  NextTradeOfferChance = rand.Value();
  NextSkillShopChance = rand.Value();
  NextSpecialLevelChance = rand.Value();
  BattleSectionsSoFar = std::set<std::string>();
}

ordered_json QuestGenerationProgress::ToJsonValue() const {
  ordered_json j = ordered_json::object();
  ForEachProgressField(const_cast<QuestGenerationProgress&>(*this), [&](const char* key, auto& v) { j[key] = v; });
  if (BattleSectionsSoFar) {
    ordered_json list = ordered_json::array();
    for (const auto& id : *BattleSectionsSoFar) list.push_back(id);
    j["BattleSectionsSoFar"] = std::move(list);
  } else {
    j["BattleSectionsSoFar"] = nullptr;
  }
  return j;
}

QuestGenerationProgress QuestGenerationProgress::FromJsonValue(const ordered_json& j) {
  QuestGenerationProgress p;
  if (!j.is_object()) {
    if (!j.is_null())
      engine::Log::Error("[QuestGenerationData] the generation progress is not an object; defaults used");
    return p;
  }
  ForEachProgressField(p, [&](const char* key, auto& v) { Read(j, key, v); });
  if (auto ids = ReadTexts(j, "BattleSectionsSoFar"))
    p.BattleSectionsSoFar = std::set<std::string>(ids->begin(), ids->end());
  return p;
}

ordered_json QuestGenerationData::ToJsonValue() const {
  ordered_json j = ordered_json::object();
  j["Seed"] = Seed;
  j["GenerationProgress"] = GenerationProgress.ToJsonValue();
  if (CurrentLevelPartsInOrder) {
    j["CurrentLevelPartsInOrder"] = *CurrentLevelPartsInOrder;
  } else {
    j["CurrentLevelPartsInOrder"] = nullptr;
  }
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
  if (auto it = j.find("GenerationProgress"); it != j.end())
    d.GenerationProgress = QuestGenerationProgress::FromJsonValue(*it);
  d.CurrentLevelPartsInOrder = ReadTexts(j, "CurrentLevelPartsInOrder");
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

const SpawnableObjectsData* LevelSnapshotData::FindSectionObjects(const std::string& sectionID) const {
  auto it = SectionObjectsData.find(sectionID);
  return it == SectionObjectsData.end() ? nullptr : &it->second;
}

ordered_json LevelSnapshotData::ToJsonValue() const {
  ordered_json objects = ordered_json::object();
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
  if (auto it = j.find("SectionObjectsData"); it != j.end() && it->is_object())
    for (const auto& [id, data] : it->items()) s.SectionObjectsData[id] = SpawnableObjectsData::FromJsonValue(data);
  return s;
}

void LevelGenerationData::GenerateChances(QuenzoRandom& rand) {
  ChanceOfBreakables = rand.GaussianRange(0.0f, 1.0f);
  ChanceOfRivers = rand.Value();
}

}  // namespace Quenzo
