/*
 * Answers what a card is worth and what it costs at a given level, and parses the comma-separated
 * text that fills its cost lists. Property values are served from a map that Init copies out of
 * the authored property list, while costs and potential damage are read straight from their
 * vectors. Levels count from 1 and vector entries from 0, so lookups shift by one. The length of
 * the booster-cost list sets the top level.
 */
#include "config/CardConfig.h"

#include <algorithm>
#include <charconv>

#include "config/AllCardsConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/EquipmentConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
// Every piece between commas, empty ones included.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  // Starting with one empty piece keeps back() valid from the first character; "4,,6" gives "4",
  // "" and "6", and empty text gives a single empty piece.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ',')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

std::vector<int> WholeNumbers(const std::string& text, const std::string& cardName) {
  std::vector<int> values;
  for (auto piece : SplitAtCommas(text)) {
    // Lists are often typed with a space after each comma.
    while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must use up the whole piece, so "6x" fails although from_chars reads a 6. A
    // skipped piece moves later ones down: "4, 6x, 8" becomes {4, 8}, with 8 as the second entry.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
      engine::Log::Error("[CardConfig] " + cardName + ": '" + piece + "' is not a whole number, skipped");
      continue;
    }
    values.push_back(value);
  }
  return values;
}
}  // namespace

// The map holds copies, so after the property list is replaced Init must run again before lookups
// see the new values. Clearing first makes repeated calls harmless, as emplace would otherwise
// keep the old entries.
void CardConfig::Init() {
  _cardConfigPropertiesDictionary.clear();
  for (const auto& property : _cardConfigProperties) {
    if (!_cardConfigPropertiesDictionary.emplace(property.PropertyType, property.ValuesPerLevel).second)
      engine::Log::Error("[CardConfig] " + Name + " lists " + EnumName(property.PropertyType) +
                         " more than once; the first list is used");
  }
}

int CardConfig::MaxCardLevel() const {
  // Each entry pays for one step up from level 1, so the ten default costs give a top level of 11.
  return static_cast<int>(CardRequirementParameters.UpgradeCostsPerLevel.first.size()) + 1;
}

float CardConfig::GetCardPropertyForLevel(CardPropertyType type, int level) {
  // Editing tools read cards that no start-up has initialised.
  if (_cardConfigPropertiesDictionary.empty() && !_cardConfigProperties.empty()) Init();
  auto it = _cardConfigPropertiesDictionary.find(type);
  if (it != _cardConfigPropertiesDictionary.end()) {
    // Testing level >= 1 first keeps zero or a negative level from turning into a huge unsigned
    // number in the cast. With three values, levels 1 to 3 hit entries 0 to 2 and level 4 falls
    // through to the error.
    if (level >= 1 && static_cast<size_t>(level) <= it->second.size()) return it->second[level - 1];
    engine::Log::Error("No value set in card config " + Name + " for property type " + EnumName(type) + " at level " +
                       std::to_string(level));
  } else {
    engine::Log::Error("No values set up for " + Name + " for property type " + EnumName(type) + " at level " +
                       std::to_string(level));
  }
  return 1;
}

float CardConfig::GetMaxPotentialDamage(int level) const {
  if (_maxPotentialDamage.empty()) return 0;
  // The empty list has to be handled before this, because clamp needs a lower bound that isn't
  // above the upper one. With three values, level 0 reads entry 0 and level 9 reads entry 2.
  const int index = std::clamp(level - 1, 0, static_cast<int>(_maxPotentialDamage.size()) - 1);
  return _maxPotentialDamage[index];
}

int CardConfig::GetBoosterCardsRequiredForLevel(int level) const {
  const auto& costs = CardRequirementParameters.UpgradeCostsPerLevel.first;
  if (level < 1 || costs.empty()) return 0;
  // From the top level on, the last step's cost is repeated. With the default list, level 3 costs
  // 8 cards, and level 11 or more costs 22.
  const int step = level >= MaxCardLevel() ? static_cast<int>(costs.size()) : level;
  return costs[step - 1];
}

int CardConfig::GetSoftCurrencyCostRequiredForLevel(int level) const {
  const auto& costs = CardRequirementParameters.UpgradeCostsPerLevel.second;
  if (level < 1 || costs.empty()) return 0;
  // The booster list decides the top level; the currency list has one entry per step too.
  const int step =
      level >= MaxCardLevel() ? static_cast<int>(CardRequirementParameters.UpgradeCostsPerLevel.first.size()) : level;
  return costs[std::min(step, static_cast<int>(costs.size())) - 1];
}

void CardConfig::AddToAllCardsConfig() {
  auto* cards = ConfigFinder::Cards();
  // The catalogue shares ownership of its cards; this card's handle is its loaded asset.
  auto self = name().empty() ? nullptr : LoadConfigAsset<CardConfig>(name());
  // Only the instance that loading by name returns is added; an unnamed card or a separate copy
  // with the same name leaves the catalogue unchanged.
  if (cards && self.get() == this) cards->AddCardConfig(self);
}

void CardConfig::SetBoosterCardUnlockRequirementsFromCommaSeperatedString(const std::string& text) {
  // This replaces the whole list and with it the top level: "4, 6, 8" makes MaxCardLevel return 4.
  CardRequirementParameters.UpgradeCostsPerLevel.first = WholeNumbers(text, Name);
}

void CardConfig::SetSoftCurrencyUnlockRequirementsFromCommaSeperatedString(const std::string& text) {
  CardRequirementParameters.UpgradeCostsPerLevel.second = WholeNumbers(text, Name);
}

// The Read and Write bodies look alike, but *this has a different static type in each class. A
// subclass that adds fields needs its own pair, or the inherited ones will treat it as a plain
// CardConfig.
void CardConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void CardConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void ArmourCardConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ArmourCardConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void BallCardConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void BallCardConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void SkillCardConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void SkillCardConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
