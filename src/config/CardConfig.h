#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/CardConfigProperty.h"
#include "config/ConfigRecord.h"
#include "config/ItemConfig.h"

namespace Quenzo {

class EquipmentConfig;
class SkillConfig;

// One loadout card: its upgrade costs and its properties per level.
class CardConfig : public ItemConfig {
 public:
  using CardPropertyType = CardConfigProperty::CardPropertyType;
  // The loadout slot a card of this kind is equipped in; a sidekick card has none.
  enum class Slot { None, Armour, Ball, Skill };
  virtual Slot EquipSlot() const { return Slot::None; }

  Quenzo::CardRequirementParameters CardRequirementParameters;
  bool CanBeOptainedFromSpecialOfferInShop = false;
  const std::vector<CardConfigProperty>& CardConfigProperties() const { return _cardConfigProperties; }
  const std::vector<float>& MaxPotentialDamage() const { return _maxPotentialDamage; }

  // Rebuilds the property map from the property list.
  void Init();
  // Length of the booster-cost list + 1.
  int MaxCardLevel() const;
  // The property's value at a level; 1 with an error line when the card has none there.
  float GetCardPropertyForLevel(CardPropertyType type, int level);
  // Entry level - 1, clamped to the list.
  float GetMaxPotentialDamage(int level) const;
  int GetBoosterCardsRequiredForLevel(int level) const;
  int GetSoftCurrencyCostRequiredForLevel(int level) const;
  int GetQuestCardAvailableFrom() const { return CardRequirementParameters.AvailableFromQuest; }
  // Authoring actions.
  void AddToAllCardsConfig();
  void PasteClipboardToList() {}
  void PasteClipboardToMaxPotentialDamage() {}
  // Comma-separated setters of the cost lists (design time); a piece that is not a whole
  // number is reported and skipped.
  void SetBoosterCardUnlockRequirementsFromCommaSeperatedString(const std::string& text);
  void SetSoftCurrencyUnlockRequirementsFromCommaSeperatedString(const std::string& text);

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;
  // Tests and authoring.
  void SetCardConfigProperties(std::vector<CardConfigProperty> properties) {
    _cardConfigProperties = std::move(properties);
  }
  void SetMaxPotentialDamage(std::vector<float> values) { _maxPotentialDamage = std::move(values); }

 private:
  std::vector<CardConfigProperty> _cardConfigProperties;
  std::vector<float> _maxPotentialDamage;
  std::map<CardPropertyType, std::vector<float>> _cardConfigPropertiesDictionary;

 public:
  static constexpr auto Members() {
    return Extend(ItemConfig::Members(), Field("CardRequirementParameters", &CardConfig::CardRequirementParameters),
                  Field("CanBeOptainedFromSpecialOfferInShop", &CardConfig::CanBeOptainedFromSpecialOfferInShop),
                  Field("CardConfigProperties", &CardConfig::_cardConfigProperties),
                  Field("MaxPotentialDamage", &CardConfig::_maxPotentialDamage));
  }
};

// Equips a helmet, an armour and a back piece.
class ArmourCardConfig : public CardConfig {
 public:
  Slot EquipSlot() const override { return Slot::Armour; }
  std::shared_ptr<EquipmentConfig> ArmourCardEquipmentItemHelmet;
  std::shared_ptr<EquipmentConfig> ArmourCardEquipmentItemBackpiece;
  std::shared_ptr<EquipmentConfig> ArmourCardEquipmentItemArmour;

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(CardConfig::Members(),
                  Field("ArmourCardEquipmentItemHelmet", &ArmourCardConfig::ArmourCardEquipmentItemHelmet),
                  Field("ArmourCardEquipmentItemBackpiece", &ArmourCardConfig::ArmourCardEquipmentItemBackpiece),
                  Field("ArmourCardEquipmentItemArmour", &ArmourCardConfig::ArmourCardEquipmentItemArmour));
  }
};

// Equips a ball skill.
class BallCardConfig : public CardConfig {
 public:
  Slot EquipSlot() const override { return Slot::Ball; }
  std::shared_ptr<Quenzo::SkillConfig> BallCardSkillConfig;

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(CardConfig::Members(), Field("BallCardSkillConfig", &BallCardConfig::BallCardSkillConfig));
  }
};

// Grants a skill.
class SkillCardConfig : public CardConfig {
 public:
  Slot EquipSlot() const override { return Slot::Skill; }
  std::shared_ptr<Quenzo::SkillConfig> SkillConfig;
  int DefaultNumberOfSkillsToEquip = 1;

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(CardConfig::Members(), Field("SkillConfig", &SkillCardConfig::SkillConfig),
                  Field("DefaultNumberOfSkillsToEquip", &SkillCardConfig::DefaultNumberOfSkillsToEquip));
  }
};

class SidekickCardConfig : public CardConfig {};

}  // namespace Quenzo
