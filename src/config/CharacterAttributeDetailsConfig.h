/*
 * Stores display strings for nine character attributes, a sprite and a title for each, and lists
 * them in a member table under their own names. It holds no logic beyond that; the strings start
 * out empty.
 */
#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Icons and titles of the character attributes on the equipment and stats screens.
class CharacterAttributeDetailsConfig : public ConfigAsset {
 public:
  // The health and attack titles end in "TitleText", while the titles of the other attributes end
  // in just "Title".
  std::string HealthAttributeSprite, HealthAttributeTitleText;
  std::string AttackAttributeSprite, AttackAttributeTitleText;
  // "Critial" is spelled this way in the members and in the table's strings alike, so a rename has
  // to change both, and data that uses the old key would no longer match.
  std::string CritialChanceAttributeSprite, CritialChanceAttributeTitle;
  std::string CritialChanceMultiplierAttributeSprite, CritialChanceMultiplierAttributeTitle;
  // In this and the next four pairs the sprite name contains "DamageableStateBoost" but the title
  // name only "DamageableBoost", so one name can't be formed from the other by swapping the
  // ending.
  std::string InkDamageableStateBoostAttributeSprite, InkDamageableBoostAttributeTitle;
  std::string FireDamageableStateBoostAttributeSprite, FireDamageableBoostAttributeTitle;
  std::string FreezeDamageableStateBoostAttributeSprite, FreezeDamageableBoostAttributeTitle;
  std::string PoisonDamageableStateBoostAttributeSprite, PoisonDamageableBoostAttributeTitle;
  std::string WaterDamageableStateBoostAttributeSprite, WaterDamageableBoostAttributeTitle;

  static std::shared_ptr<CharacterAttributeDetailsConfig> FromJson(const nlohmann::json& j);

  // The table is kept by hand, with two entries for each attribute and 18 in all. Every member is
  // a std::string, so a name paired with the wrong member pointer still compiles; compare both
  // halves of an entry when editing. A string added above without an entry here isn't part of the
  // table.
  static constexpr auto Members() {
    return MemberTable(
        Field("HealthAttributeSprite", &CharacterAttributeDetailsConfig::HealthAttributeSprite),
        Field("HealthAttributeTitleText", &CharacterAttributeDetailsConfig::HealthAttributeTitleText),
        Field("AttackAttributeSprite", &CharacterAttributeDetailsConfig::AttackAttributeSprite),
        Field("AttackAttributeTitleText", &CharacterAttributeDetailsConfig::AttackAttributeTitleText),
        Field("CritialChanceAttributeSprite", &CharacterAttributeDetailsConfig::CritialChanceAttributeSprite),
        Field("CritialChanceAttributeTitle", &CharacterAttributeDetailsConfig::CritialChanceAttributeTitle),
        Field("CritialChanceMultiplierAttributeSprite",
              &CharacterAttributeDetailsConfig::CritialChanceMultiplierAttributeSprite),
        Field("CritialChanceMultiplierAttributeTitle",
              &CharacterAttributeDetailsConfig::CritialChanceMultiplierAttributeTitle),
        Field("InkDamageableStateBoostAttributeSprite",
              &CharacterAttributeDetailsConfig::InkDamageableStateBoostAttributeSprite),
        Field("InkDamageableBoostAttributeTitle", &CharacterAttributeDetailsConfig::InkDamageableBoostAttributeTitle),
        Field("FireDamageableStateBoostAttributeSprite",
              &CharacterAttributeDetailsConfig::FireDamageableStateBoostAttributeSprite),
        Field("FireDamageableBoostAttributeTitle", &CharacterAttributeDetailsConfig::FireDamageableBoostAttributeTitle),
        Field("FreezeDamageableStateBoostAttributeSprite",
              &CharacterAttributeDetailsConfig::FreezeDamageableStateBoostAttributeSprite),
        Field("FreezeDamageableBoostAttributeTitle",
              &CharacterAttributeDetailsConfig::FreezeDamageableBoostAttributeTitle),
        Field("PoisonDamageableStateBoostAttributeSprite",
              &CharacterAttributeDetailsConfig::PoisonDamageableStateBoostAttributeSprite),
        Field("PoisonDamageableBoostAttributeTitle",
              &CharacterAttributeDetailsConfig::PoisonDamageableBoostAttributeTitle),
        Field("WaterDamageableStateBoostAttributeSprite",
              &CharacterAttributeDetailsConfig::WaterDamageableStateBoostAttributeSprite),
        Field("WaterDamageableBoostAttributeTitle",
              &CharacterAttributeDetailsConfig::WaterDamageableBoostAttributeTitle));
  }
};

}  // namespace Quenzo
