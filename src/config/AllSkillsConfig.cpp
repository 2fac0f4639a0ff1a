/*
 * Indexes skills by id, answers level lookups from that index and draws weighted random offers.
 * Init fills the index and keeps the player and game pointers that GetSkillConfig reads to choose
 * its candidates; when either is null, it draws from the whole list. GetMaxLevelForSkill needs
 * Init to have run, while the level lookup builds an empty index itself. An offer calls
 * GetSkillConfig repeatedly, so its draws come from one random sequence.
 */
#include "config/AllSkillsConfig.h"

#include <algorithm>

#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillElement.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {

void AllSkillsConfig::Init() { Init(ConfigFinder::Player(), ConfigFinder::Game()); }

void AllSkillsConfig::Init(PlayerConfig* playerConfig, GameConfig* gameConfig) {
  _playerConfig = playerConfig;
  _gameConfig = gameConfig;
  // Clearing first lets Init run again after the catalogue has changed without keeping levels of
  // removed skills.
  _allSkillElementLevels.clear();
  for (const auto& skill : _allSkillConfigs) {
    if (!skill) continue;
    // When two skills share an id, the first one supplies the indexed levels; the later one still
    // gets its own Init below.
    if (!_allSkillElementLevels.contains(skill->UniqueID)) {
      auto levels = skill->SkillElements();
      // Sorts a copy, so the skill keeps its own order. Null elements count as level 0 and go to
      // the front, and equal levels stay in their stored order.
      std::stable_sort(levels.begin(), levels.end(),
                       [](const auto& a, const auto& b) { return (a ? a->ItemLevel : 0) < (b ? b->ItemLevel : 0); });
      _allSkillElementLevels.emplace(skill->UniqueID, std::move(levels));
    }
    skill->Init();
  }
  if (const auto& fallback = _skillConfigToAwardWhenPlayerHasMaxedLevels) {
    // Assignment replaces the levels of a catalogue skill with the same id. The fallback's levels
    // are indexed in stored order, without the sort above.
    _allSkillElementLevels[fallback->UniqueID] = fallback->SkillElements();
    fallback->Init();
  }
}

std::shared_ptr<SkillConfig> AllSkillsConfig::GetSkillConfigFromID(const std::string& id) const {
  for (const auto& skill : _allSkillConfigs)
    if (skill && skill->UniqueID == id) return skill;
  return _skillConfigToAwardWhenPlayerHasMaxedLevels;
}

int AllSkillsConfig::GetMaxLevelForSkill(const std::string& id) const {
  auto it = _allSkillElementLevels.find(id);
  if (it == _allSkillElementLevels.end()) {
    engine::Log::Error("That skill doesn't seem to exist..");
    return 1;
  }
  return static_cast<int>(it->second.size());
}

// A level is a position in the sorted list, not a match on ItemLevel: if a skill has elements with
// ItemLevel 1 and 3, level 2 returns the one with ItemLevel 3.
std::shared_ptr<SkillElement> AllSkillsConfig::GetSkillElementConfigLevelFromID(const std::string& id, int level) {
  // Editing tools read the catalogue before any start-up has built the index.
  if (_allSkillElementLevels.empty()) Init(_playerConfig, _gameConfig);
  auto it = _allSkillElementLevels.find(id);
  if (it == _allSkillElementLevels.end()) {
    const auto& fallback = _skillConfigToAwardWhenPlayerHasMaxedLevels;
    if (!fallback || fallback->SkillElements().empty()) return nullptr;
    return fallback->SkillElements().front();
  }
  const auto& levels = it->second;
  if (levels.empty()) return nullptr;
  if (level >= 1 && static_cast<size_t>(level) <= levels.size()) return levels[level - 1];
  if (level > static_cast<int>(levels.size())) {
    engine::Log::Error("Attempting to get level that doesn't exist!");
    return levels.back();
  }
  // Callers ask for level 1 or more; a lower level reads the first.
  return levels.front();
}

std::string AllSkillsConfig::GetSkillConfigIDFromSkillElement(const SkillElement* element) const {
  for (const auto& skill : _allSkillConfigs) {
    if (!skill) continue;
    // Compares addresses, so an equal copy of an element is not found.
    for (const auto& candidate : skill->SkillElements())
      if (candidate.get() == element) return skill->UniqueID;
  }
  engine::Log::Error("[ALLSKILLSCONFIG] SkillConfig that contains SkillElement " +
                     (element ? element->name() : std::string("null")) + " not found");
  return "NULL";
}

bool AllSkillsConfig::ItemConfigIsOneTimeConsumable(const SkillConfig* skill) {
  if (!skill) return false;
  const auto& id = skill->UniqueID;
  return id == "more-health-60" || id == "more-health-40" || id == "more-health-20" || id == "aiming-guide";
}

void AllSkillsConfig::AddSkillConfig(std::shared_ptr<SkillConfig> skill) {
  if (!skill) return;
  // Compares pointers, not ids, so a different skill with an id already in use is still appended.
  // The level index does not see the addition until Init runs again.
  if (std::find(_allSkillConfigs.begin(), _allSkillConfigs.end(), skill) != _allSkillConfigs.end()) return;
  _allSkillConfigs.push_back(std::move(skill));
}

std::shared_ptr<SkillConfig> AllSkillsConfig::GetSkillConfig(QuenzoRandom* random, int characterLevel) const {
  // 1. candidates and their total weight
  std::vector<std::shared_ptr<SkillConfig>> candidates;
  float total = 0;
  if (_gameConfig && _gameConfig->SkillProgressionMode() && _playerConfig) {
    // Each catalogue entry contributes the skills available at the character's level.
    for (size_t entry = 0; entry < _allSkillConfigs.size(); ++entry) {
      // Repeating the available skills once per catalogue entry leaves their odds alone but scales
      // the total. With 3 entries and available weights 1 and 3, there are 6 candidates and a
      // total of 12, and the odds stay 1 to 3. Collapsing the repeats would change which skill a
      // given seeded draw selects.
      for (const auto& available : _playerConfig->GetAllSkillsAvailableAtCharacterLevel(characterLevel)) {
        if (!available) continue;
        std::shared_ptr<SkillConfig> match;
        // The available skill is swapped for the catalogue's own instance with the same id, and it
        // is that instance's AppearWeight that counts.
        for (const auto& skill : _allSkillConfigs)
          if (skill && skill->UniqueID == available->UniqueID) {
            match = skill;
            break;
          }
        if (!match) {
          engine::Log::Error("No ItemBundleConfig found for " + available->UniqueID);
          continue;
        }
        candidates.push_back(match);
        total += match->AppearWeight;
      }
    }
  } else {
    for (const auto& skill : _allSkillConfigs) {
      if (!skill) continue;
      candidates.push_back(skill);
      total += skill->AppearWeight;
    }
  }
  // 2. one draw
  const float r = random ? random->Range(0.0f, total) : engine::Random::Range(0.0f, total);
  // 3. the first candidate whose running sum reaches the draw
  float sum = 0;
  // With weights 2, 0 and 3, a draw of 2 returns the first candidate and 2.5 returns the third, as
  // the sums run 2, 2, 5. A draw of 0 returns the first candidate even if its weight is 0. An
  // empty candidate list falls through to null.
  for (const auto& candidate : candidates) {
    sum += candidate->AppearWeight;
    if (r <= sum) return candidate;
  }
  return nullptr;
}

std::vector<std::shared_ptr<SkillConfig>> AllSkillsConfig::GetNumberOfWeightedRandomSkillConfigs(
    int count, QuenzoRandom* random, float currentHealth, int maxHealth, int characterLevel) const {
  // An exact comparison: 99.5 of 100 is below full health and still allows a consumable.
  const bool atFullHealth = currentHealth == static_cast<float>(maxHealth);
  std::vector<std::shared_ptr<SkillConfig>> offer;
  bool consumableTaken = false;
  // Rejected draws count towards the limit of 10. Asking for 3 from a catalogue of 2 skills
  // therefore spends all ten draws and returns at most 2.
  for (int draws = 0; static_cast<int>(offer.size()) < count && draws < 10; ++draws) {
    auto skill = GetSkillConfig(random, characterLevel);
    if (!skill || std::find(offer.begin(), offer.end(), skill) != offer.end()) continue;
    const auto& levels = skill->SkillElements();
    const bool consumable = !levels.empty() && levels.front()->GrantKind() == SkillGrantKind::Consumable;
    // The refusal comes after the draw, so health changes the result without changing how a single
    // draw is made. Filtering the candidates beforehand would alter the total weight and the
    // seeded outcome.
    if (consumable && (atFullHealth || consumableTaken)) continue;
    if (consumable) consumableTaken = true;
    offer.push_back(std::move(skill));
  }
  if (static_cast<int>(offer.size()) < count)
    engine::Log::Error("Could not get requested number of items: " + std::to_string(offer.size()) + " /" +
                       std::to_string(count));
  return offer;
}

std::shared_ptr<AllSkillsConfig> AllSkillsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllSkillsConfig>(j);
}

}  // namespace Quenzo
