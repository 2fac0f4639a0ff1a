/*
 * Selects level parts from the constructor's catalogue by weight, drawing from the constructor's
 * random source, so the order of calls affects which parts later calls get. Plain kinds are picked
 * straight from the catalogue list. Battles first pass through a chain of static filters: include
 * rules, enemies, size, battle type, then exclusions. The filters return new weighted lists and
 * leave their input alone, and some change weights, so the total for a battle draw is summed from
 * the final list.
 */
#include "level/generation/LevelPartFinder.h"

#include <algorithm>

#include "config/AllDamageablesConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/BrickConfig.h"
#include "config/EnemyConfig.h"
#include "config/LevelPartConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"
#include "level/generation/LevelConstructor.h"

namespace Quenzo {

namespace {

// The first entry whose running sum of weights reaches r.
template <class List, class Weight>
auto PickByRunningSum(const List& list, float r, Weight weight) -> decltype(&list.front()) {
  // With weights 1, 2, 3 and r = 2.5 the sums run 1, 3 and the second entry is returned. An r of 0
  // takes the first entry, even one of weight 0. The result is null for an empty list or when the
  // sum stays below r. It points into the list, so the list must outlive it.
  float sum = 0;
  for (const auto& entry : list) {
    sum += weight(entry);
    if (sum >= r) return &entry;
  }
  return nullptr;
}

bool HasConnectorFacing(const LevelPartConfig& config, LevelPartConnectorData::LevelPartConnectorDirection direction) {
  return LevelPartData::HasConnectorFacing(config.Data.get(), direction);
}

// Looks one level deep: an include brick covers its own id and those of its direct children, not
// the children of children.
bool BrickKindMatches(const BrickConfig& include, const std::string& kindID) {
  if (include.ID == kindID) return true;
  for (const auto& child : include.ChildBricks)
    if (child && child->ID == kindID) return true;
  return false;
}

}  // namespace

void LevelPartFinder::Init(LevelConstructor* levelConstructor) { _levelConstructor = levelConstructor; }

// Returns a copy, which is empty when there is no constructor, no catalogue or no list for the
// type, so callers can loop without a null check.
std::vector<std::shared_ptr<LevelPartConfig>> LevelPartFinder::GetListOfType(LevelPartType type) const {
  auto* catalogue = _levelConstructor ? _levelConstructor->LevelPartsCatalogue() : nullptr;
  const auto* list = catalogue ? catalogue->GetLevelPartConfigList(type) : nullptr;
  return list ? *list : std::vector<std::shared_ptr<LevelPartConfig>>();
}

bool LevelPartFinder::HasPartForType(LevelPartType type) const { return !GetListOfType(type).empty(); }

std::shared_ptr<LevelPartConfig> LevelPartFinder::GetRandomPartOfType(LevelPartType type) const {
  auto* catalogue = _levelConstructor ? _levelConstructor->LevelPartsCatalogue() : nullptr;
  if (!catalogue) return nullptr;
  const float total = catalogue->GetTotalWeightForType(type);
  // With a total of 0 nothing is drawn and the random source does not advance.
  const float r = total > 0 ? _levelConstructor->Rand().Range(0.0f, total) : 0.0f;
  // Held in a local because the picked pointer refers to an element of it.
  const auto list = GetListOfType(type);
  const auto* hit = PickByRunningSum(list, r, [](const auto& c) { return c ? c->AppearWeight : 0.0f; });
  return hit ? *hit : nullptr;
}

std::shared_ptr<LevelPartConfig> LevelPartFinder::GetRandomPartOfType(
    LevelPartType type, LevelPartConnectorData::LevelPartConnectorDirection direction) const {
  auto* catalogue = _levelConstructor ? _levelConstructor->LevelPartsCatalogue() : nullptr;
  if (!catalogue) return nullptr;
  const float total = catalogue->GetTotalWeightForType(type);
  const float r = total > 0 ? _levelConstructor->Rand().Range(0.0f, total) : 0.0f;
  const auto list = GetListOfType(type);
  float sum = 0;
  bool reached = false;
  for (const auto& config : list) {
    if (!config) continue;
    sum += config->AppearWeight;
    if (sum >= r) reached = true;
    if (reached && HasConnectorFacing(*config, direction)) return config;
  }
  return nullptr;
}

// Takes the first gate in catalogue order whose first section has exactly this width; no random
// draw is made.
std::shared_ptr<LevelPartConfig> LevelPartFinder::GetGatePart(int width) const {
  for (const auto& config : GetListOfType(LevelPartType::Gate)) {
    if (config && LevelPartData::FirstSectionWidth(config->Sections()) == width) return config;
  }
  return nullptr;
}

std::shared_ptr<LevelPartConfig> LevelPartFinder::GetRandomBattle(const QuestConfig& questConfig,
                                                                  LevelPartBattleType battleType, int minAreaSize,
                                                                  int maxAreaSize, int minBrickCount, int maxBrickCount,
                                                                  const std::set<std::string>* excluded) const {
  auto* catalogue = _levelConstructor ? _levelConstructor->LevelPartsCatalogue() : nullptr;
  if (!catalogue) return nullptr;
  const auto parts = GetFilteredBattles(questConfig, *catalogue, _levelConstructor->Damageables());
  auto sized = FilterPartsBySize(questConfig, parts, minAreaSize, maxAreaSize, minBrickCount, maxBrickCount);
  // Size is a preference: if no part fits the range, the whole list from before the size filter is
  // used again.
  if (sized.empty()) sized = parts;
  auto typed = FilterPartsByBattleType(questConfig, sized, battleType, true);
  // Parts of type None pass the type filter as well, so this fallback applies only when neither
  // the wanted type nor None is present.
  if (typed.empty()) typed = sized;
  // Exclusion comes last and has no fallback, so a used battle is not returned; if nothing else is
  // left the result is null.
  const auto final = FilterPartsByExcludeList(questConfig, typed, excluded);
  float total = 0;
  // The catalogue's total cannot serve here, since the filters have removed entries and changed
  // weights.
  for (const auto& e : final) total += e.AppearWeighting;
  const float r = total > 0 ? _levelConstructor->Rand().Range(0.0f, total) : 0.0f;
  const auto* hit = PickByRunningSum(final, r, [](const auto& e) { return e.AppearWeighting; });
  if (!hit) {
    // The constructor's fallbacks follow (used battles excluded, then any type): an
    // expected path on a quest with few battles, not a failure.
    engine::Log::Warning("GetRandomBattle could not find battle");
    return nullptr;
  }
  return hit->LevelPartConfig;
}

LevelPartFinder::WeightedList LevelPartFinder::GetFilteredBattles(const QuestConfig& questConfig,
                                                                  const AllLevelPartsConfig& allLevelPartsConfig,
                                                                  const AllDamageablesConfig* damageables) {
  WeightedList all;
  if (const auto* battles = allLevelPartsConfig.GetLevelPartConfigList(LevelPartType::Battle))
    for (const auto& config : *battles)
      if (config) all.push_back({config, config->AppearWeight});
  // The include rules go before the enemy filter because they recompute weights from AppearWeight;
  // in the reverse order they would discard the enemy bonus.
  const auto byQuest = FilterBattlePartsByQuestConfig(questConfig, all, damageables);
  return FilterPartsByEnemies(questConfig, byQuest, &questConfig.EnemyConfigs, damageables);
}

LevelPartFinder::WeightedList LevelPartFinder::FilterBattlePartsByQuestConfig(const QuestConfig& questConfig,
                                                                              const WeightedList& list,
                                                                              const AllDamageablesConfig* damageables) {
  if (!questConfig.UseIncludeList) return list;
  std::vector<const IncludeWeighting*> includes;
  for (const auto& entry : questConfig.IncludeBrickConfigs) includes.push_back(&entry);
  // Ascending order makes the lowest matching weighting the base factor further down, with the
  // higher ones adding a fifth of their value.
  std::stable_sort(includes.begin(), includes.end(),
                   [](const IncludeWeighting* a, const IncludeWeighting* b) { return a->Weighting < b->Weighting; });
  WeightedList out;
  for (const auto& entry : list) {
    std::vector<std::string> kinds;
    for (const auto& [brick, count] : entry.LevelPartConfig->BrickCounts)
      if (brick) kinds.push_back(brick->ID);
    bool allowed = true;
    // One kind that is not allowed drops the whole part. A kind is allowed by an include entry or,
    // if the quest includes standard bricks, by the brick's own flag or the damageables config. A
    // part without bricks passes.
    for (const auto& kind : kinds) {
      bool ok = false;
      for (const auto* include : includes)
        if (include->BrickConfig && BrickKindMatches(*include->BrickConfig, kind)) ok = true;
      if (!ok && questConfig.IncludeStandardBricks) {
        for (const auto& [brick, count] : entry.LevelPartConfig->BrickCounts)
          if (brick && brick->ID == kind && brick->IsStandardBrick) ok = true;
        if (!ok && damageables && damageables->IsStandardBrick(kind)) ok = true;
      }
      if (!ok) {
        allowed = false;
        break;
      }
    }
    if (!allowed) continue;
    float factor = 0;
    // Tells a part that matched no include entry, which keeps its plain AppearWeight, from one
    // whose factor came out as 0.
    bool counted = false;
    std::vector<std::string> countedKinds;
    for (const auto* include : includes) {
      if (!include->BrickConfig) continue;
      // Include entries with the same brick id count once; after the sort that is the one with the
      // lowest weighting.
      if (std::find(countedKinds.begin(), countedKinds.end(), include->BrickConfig->ID) != countedKinds.end()) continue;
      bool matches = false;
      for (const auto& kind : kinds)
        if (BrickKindMatches(*include->BrickConfig, kind)) matches = true;
      if (!matches) continue;
      countedKinds.push_back(include->BrickConfig->ID);
      // Matching weightings 1 and 3 give 1 + 0.2 * 3 = 1.6, so a part with AppearWeight 10 ends at
      // 16.
      factor = counted ? factor + 0.2f * include->Weighting : include->Weighting;
      counted = true;
    }
    const float weight = entry.LevelPartConfig->AppearWeight;
    out.push_back({entry.LevelPartConfig, counted ? weight * factor : weight});
  }
  return out;
}

// A null enemy list turns the filter off, while an empty one leaves only parts without enemies.
// Remaining parts that have enemies become half as likely again in weight, for example 2 becomes
// 3.
LevelPartFinder::WeightedList LevelPartFinder::FilterPartsByEnemies(
    const QuestConfig& /*questConfig*/, const WeightedList& list,
    const std::vector<std::shared_ptr<EnemyConfig>>* allowedEnemies, const AllDamageablesConfig* damageables) {
  if (!allowedEnemies) return list;
  WeightedList out;
  for (const auto& entry : list) {
    if (!DoesPartMatchAllowedEnemies(*entry.LevelPartConfig, *allowedEnemies, damageables)) continue;
    const bool hasEnemies = damageables ? entry.LevelPartConfig->DoesPartHaveEnemies(*damageables)
                                        : entry.LevelPartConfig->DoesPartHaveEnemies();
    out.push_back({entry.LevelPartConfig, hasEnemies ? entry.AppearWeighting * 1.5f : entry.AppearWeighting});
  }
  return out;
}

LevelPartFinder::WeightedList LevelPartFinder::FilterPartsBySize(const QuestConfig& /*questConfig*/,
                                                                 const WeightedList& list, int minAreaSize,
                                                                 int maxAreaSize, int minBrickCount,
                                                                 int maxBrickCount) {
  WeightedList out;
  for (const auto& entry : list) {
    const auto& c = *entry.LevelPartConfig;
    // Both ranges include their ends, and a part must meet both.
    if (c.BattleAreaSize >= minAreaSize && c.BattleAreaSize <= maxAreaSize && c.BrickCount >= minBrickCount &&
        c.BrickCount <= maxBrickCount)
      out.push_back(entry);
  }
  return out;
}

LevelPartFinder::WeightedList LevelPartFinder::FilterPartsByBattleType(const QuestConfig& /*questConfig*/,
                                                                       const WeightedList& list,
                                                                       LevelPartBattleType type, bool allowNone) {
  WeightedList out;
  for (const auto& entry : list) {
    const auto t = entry.LevelPartConfig->BattleType;
    if (t == type || (allowNone && t == LevelPartBattleType::None)) out.push_back(entry);
  }
  return out;
}

LevelPartFinder::WeightedList LevelPartFinder::FilterPartsByExcludeList(const QuestConfig& /*questConfig*/,
                                                                        const WeightedList& list,
                                                                        const std::set<std::string>* excluded) {
  // A null set excludes nothing; otherwise parts are matched by UniqueID and the remaining ones
  // keep their weights.
  if (!excluded) return list;
  WeightedList out;
  for (const auto& entry : list)
    if (!excluded->count(entry.LevelPartConfig->UniqueID)) out.push_back(entry);
  return out;
}

// Compares enemies by ID, so separate config objects with the same ID match. A null enemy in the
// part makes it fail, null allowed entries are ignored, and a part without enemies passes.
bool LevelPartFinder::DoesPartMatchAllowedEnemies(const LevelPartConfig& config,
                                                  const std::vector<std::shared_ptr<EnemyConfig>>& allowedEnemies,
                                                  const AllDamageablesConfig* damageables) {
  const auto enemies = damageables ? config.EnemiesInLevelPart(*damageables) : config.EnemiesInLevelPart();
  for (const auto& enemy : enemies)
    if (std::none_of(allowedEnemies.begin(), allowedEnemies.end(),
                     [&](const auto& allowed) { return allowed && enemy && allowed->ID == enemy->ID; }))
      return false;
  return true;
}

}  // namespace Quenzo
