#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "engine/core/Templates.h"

namespace Quenzo {

class SkillConfig;
class CardDifficulty;
class FriendEquipableSkillElementConfig;
class SidekickEquipableSkillElementConfig;

// What granting a skill level gives, so its grant is chosen without a test of its class.
enum class SkillGrantKind { Nothing = 0, Ball, Friend, Sidekick, FireAttack, SplitterBall, Consumable };

// One level of a skill. The class says what the skill does: a ball kind, a placed object,
// or a one-time boost. Every kind is one asset file whose "$type" names its class.
class SkillElement : public ConfigAsset {
 public:
  using AssetFamily = SkillElement;

  // The level this element stands for, from 1.
  int ItemLevel = 1;
  // How many the skill grants at this level (balls of a ball kind, for example).
  int QuantityAtLevel = 1;
  std::string NextUpgradeDescription;
  engine::TemplateRef SkillGrantedVFX;

  // The owning skill; known only after the skill's Init.
  Quenzo::SkillConfig* SkillConfig() const { return _skillConfig; }
  // Extra damage growth per level in new-meta mode, added by companions.
  float ExtraDamageMultiplierPerLevelNewMetaMode() const { return _extraDamageMultiplierPerLevelNewMetaMode; }

  // This level as a sidekick's, when it places one.
  virtual const SidekickEquipableSkillElementConfig* SidekickElement() const { return nullptr; }
  // This level as a summoned ally's, when it summons one.
  virtual const FriendEquipableSkillElementConfig* FriendElement() const { return nullptr; }

  // Remembers the owner.
  void Init(Quenzo::SkillConfig* owner);
  // The player's cards as the configuration sees them, asked at the moment of use: the
  // card service lives in a scene and may be gone or not yet there (none then).
  static CardDifficulty* Cards();

  virtual SkillGrantKind GrantKind() const { return SkillGrantKind::Nothing; }

  static std::shared_ptr<SkillElement> FromJson(const nlohmann::json& j);
  virtual void Read(const nlohmann::json& j);
  virtual void Write(nlohmann::ordered_json& j) const;

 private:
  // Non-owning: the skill owns its elements, and both live as long as the configuration.
  Quenzo::SkillConfig* _skillConfig = nullptr;
  float _extraDamageMultiplierPerLevelNewMetaMode = 0;

 public:
  static constexpr auto Members() {
    return MemberTable(
        Field("ItemLevel", &SkillElement::ItemLevel), Field("QuantityAtLevel", &SkillElement::QuantityAtLevel),
        Field("NextUpgradeDescription", &SkillElement::NextUpgradeDescription),
        Field("SkillGrantedVFX", &SkillElement::SkillGrantedVFX),
        Field("ExtraDamageMultiplierPerLevelNewMetaMode", &SkillElement::_extraDamageMultiplierPerLevelNewMetaMode));
  }
};

// A skill that is used up as soon as it is granted (more health, the aiming guide).
class ConsumableSkillConfig : public SkillElement {
 public:
  SkillGrantKind GrantKind() const override { return SkillGrantKind::Consumable; }
};

}  // namespace Quenzo
