/*
 * Holds the per-level data of a card as two plain structs: one property with its values, and the
 * upgrade costs with the quest conditions. Their Members tables repeat the field names that the
 * from_json functions in the .cpp file read, so a new field has to be added in both places.
 * CardConfig keeps a list of the first struct and one instance of the second.
 */
#pragma once
#include <vector>

#include "config/ConfigRecord.h"

namespace Quenzo {

// One property of a card with its value at each card level (entry L - 1 is level L).
struct CardConfigProperty {
  // CardConfig uses these as map keys, so one card has at most one effective value list per type.
  enum class CardPropertyType {
    HitDamage = 0,
    Health = 1,
    SpecialEnemyDamage = 2,
    ChanceToSplit = 3,
    ChanceToSpawnRockets = 4,
    DPS = 5,
    Duration = 6,
    Radius = 7,
    AreaDamage = 8,
    ShardDamage = 9
  };

  // A property that sets no type counts as HitDamage.
  CardPropertyType PropertyType = CardPropertyType::HitDamage;
  std::vector<float> ValuesPerLevel;
  bool DontShowPropertyToPlayer = false;

  void PasteClipboardToList() {}
  static constexpr auto Members() {
    return MemberTable(Field("PropertyType", &CardConfigProperty::PropertyType),
                       Field("ValuesPerLevel", &CardConfigProperty::ValuesPerLevel),
                       Field("DontShowPropertyToPlayer", &CardConfigProperty::DontShowPropertyToPlayer));
  }
};

// Pairs each enumerator with its text. A new enumerator needs a row here as well, since the
// compiler doesn't tie this list to the enum.
QUENZO_ENUM_NAMES(CardConfigProperty::CardPropertyType,
                  {{CardConfigProperty::CardPropertyType::HitDamage, "HitDamage"},
                   {CardConfigProperty::CardPropertyType::Health, "Health"},
                   {CardConfigProperty::CardPropertyType::SpecialEnemyDamage, "SpecialEnemyDamage"},
                   {CardConfigProperty::CardPropertyType::ChanceToSplit, "ChanceToSplit"},
                   {CardConfigProperty::CardPropertyType::ChanceToSpawnRockets, "ChanceToSpawnRockets"},
                   {CardConfigProperty::CardPropertyType::DPS, "DPS"},
                   {CardConfigProperty::CardPropertyType::Duration, "Duration"},
                   {CardConfigProperty::CardPropertyType::Radius, "Radius"},
                   {CardConfigProperty::CardPropertyType::AreaDamage, "AreaDamage"},
                   {CardConfigProperty::CardPropertyType::ShardDamage, "ShardDamage"}})

// Upgrade costs and availability of a card.
struct CardRequirementParameters {
  // first: booster cards, second: soft currency, to level up from level L (entry L - 1).
  std::pair<std::vector<int>, std::vector<int>> UpgradeCostsPerLevel{
      {4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}};
  // CardConfig hands this out through GetQuestCardAvailableFrom.
  int AvailableFromQuest = 1;
  bool UnlockedAtQuestLevel = false;
  int QuestLevelUnlocked = 1;

  // UpgradeCostsPerLevel is listed as one field although it holds two lists; in JSON it is an
  // array of exactly two elements.
  static constexpr auto Members() {
    return MemberTable(Field("UpgradeCostsPerLevel", &CardRequirementParameters::UpgradeCostsPerLevel),
                       Field("AvailableFromQuest", &CardRequirementParameters::AvailableFromQuest),
                       Field("UnlockedAtQuestLevel", &CardRequirementParameters::UnlockedAtQuestLevel),
                       Field("QuestLevelUnlocked", &CardRequirementParameters::QuestLevelUnlocked));
  }
};

}  // namespace Quenzo
