#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class SkillConfig;
class SkillElement;
class ProjectileConfig;
class PlayerConfig;
class GameConfig;
class QuenzoRandom;

// The skill catalogue (the root configuration holds a control and a new-meta variant): the
// skills, the standard and mega-bomb balls, the fallback skill, and an index from skill id
// to its levels in level order. Weighted offers drawn here are part of seeded level
// generation: the number and order of draws must not change.
class AllSkillsConfig : public ConfigAsset {
 public:
  const std::vector<std::shared_ptr<SkillConfig>>& AllSkillConfigs() const { return _allSkillConfigs; }
  const std::shared_ptr<ProjectileConfig>& DefaultProjectileConfig() const { return _defaultProjectileConfig; }
  const std::shared_ptr<ProjectileConfig>& MegaBombProjectileConfig() const { return _megaBombProjectile; }
  // Awarded when every skill is at its top level, and returned by lookups that miss.
  const std::shared_ptr<SkillConfig>& SkillConfigToAwardWhenPlayerHasMaxedLevels() const {
    return _skillConfigToAwardWhenPlayerHasMaxedLevels;
  }
  const std::map<std::string, std::vector<std::shared_ptr<SkillElement>>>& AllSkillElementLevels() const {
    return _allSkillElementLevels;
  }

  // Builds the level index; the player and game configurations come from the root
  // configuration (or are passed, for tools and tests).
  void Init();
  void Init(PlayerConfig* playerConfig, GameConfig* gameConfig);

  // First skill with that id, else the fallback skill (no log).
  std::shared_ptr<SkillConfig> GetSkillConfigFromID(const std::string& id) const;
  // Number of indexed levels; 1 with an error line for an unknown id.
  int GetMaxLevelForSkill(const std::string& id) const;
  // The element of a 1-based level; the last level (with an error line) beyond it; the
  // fallback skill's first element for an unknown id.
  std::shared_ptr<SkillElement> GetSkillElementConfigLevelFromID(const std::string& id, int level);
  // Id of the first skill whose levels hold this very element, else "NULL" with an error line.
  std::string GetSkillConfigIDFromSkillElement(const SkillElement* element) const;
  // The one-time boosts recognised by id.
  static bool ItemConfigIsOneTimeConsumable(const SkillConfig* skill);
  // Authoring action: appends unless the list holds this very skill.
  void AddSkillConfig(std::shared_ptr<SkillConfig> skill);

  // One skill by AppearWeight: one draw on `random` when given (none for a zero total),
  // else one on the engine's unseeded source. Null when no candidate qualifies.
  // `characterLevel` is read only in skill-progression mode.
  std::shared_ptr<SkillConfig> GetSkillConfig(QuenzoRandom* random, int characterLevel = 1) const;
  // Up to `count` distinct skills for an offer, at most 10 draws. A skill whose first level
  // is a ConsumableSkillConfig is offered only below full health (current health against
  // the character's maximum) and at most once.
  std::vector<std::shared_ptr<SkillConfig>> GetNumberOfWeightedRandomSkillConfigs(int count, QuenzoRandom* random,
                                                                                  float currentHealth, int maxHealth,
                                                                                  int characterLevel = 1) const;

  static std::shared_ptr<AllSkillsConfig> FromJson(const nlohmann::json& j);

  // Authoring and tests.
  void SetAllSkillConfigs(std::vector<std::shared_ptr<SkillConfig>> skills) { _allSkillConfigs = std::move(skills); }
  void SetFallbackSkill(std::shared_ptr<SkillConfig> skill) {
    _skillConfigToAwardWhenPlayerHasMaxedLevels = std::move(skill);
  }

 private:
  std::vector<std::shared_ptr<SkillConfig>> _allSkillConfigs;
  std::shared_ptr<ProjectileConfig> _defaultProjectileConfig;
  std::shared_ptr<ProjectileConfig> _megaBombProjectile;
  std::shared_ptr<SkillConfig> _skillConfigToAwardWhenPlayerHasMaxedLevels;
  std::map<std::string, std::vector<std::shared_ptr<SkillElement>>> _allSkillElementLevels;
  PlayerConfig* _playerConfig = nullptr;
  GameConfig* _gameConfig = nullptr;

 public:
  static constexpr auto Members() {
    return MemberTable(Field("AllSkillConfigs", &AllSkillsConfig::_allSkillConfigs),
                       Field("DefaultProjectileConfig", &AllSkillsConfig::_defaultProjectileConfig),
                       Field("MegaBombProjectileConfig", &AllSkillsConfig::_megaBombProjectile),
                       Field("SkillConfigToAwardWhenPlayerHasMaxedLevels",
                             &AllSkillsConfig::_skillConfigToAwardWhenPlayerHasMaxedLevels));
  }
};

}  // namespace Quenzo
