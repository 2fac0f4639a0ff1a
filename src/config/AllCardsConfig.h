/*
 * Keeps one list per kind of card plus a merged list, a default card with its own flag for each
 * kind, and a handful of whole-number settings. The typed lists, defaults and settings are the
 * stored data, and the Members table at the end names them for the JSON side. The merged list is
 * derived from the typed lists, so Init has to run before AllCards gives anything useful. Cards
 * are held by shared pointer throughout, so a card handed out by a lookup stays alive with its
 * holder.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Forward declarations are enough here because a shared_ptr can name an incomplete type. Code that
// looks inside a card must include that card's own header.
class CardConfig;
class ArmourCardConfig;
class SkillCardConfig;
class BallCardConfig;
class SidekickCardConfig;
class SkillConfig;

// The card catalogue: the cards of each kind, the default card of each kind, the level at
// which the armory opens and the sizes of card packs.
class AllCardsConfig : public ConfigAsset {
 public:
  // The list accessors return references to the vectors themselves, not copies. They last only as
  // long as this object, and an append to a list can invalidate iterators a caller still holds.
  const std::vector<std::shared_ptr<ArmourCardConfig>>& AllArmourCards() const { return _allArmourCards; }
  const std::vector<std::shared_ptr<SkillCardConfig>>& AllSkillCards() const { return _allSkillCards; }
  const std::vector<std::shared_ptr<BallCardConfig>>& AllBallCards() const { return _allBallCards; }
  const std::vector<std::shared_ptr<SidekickCardConfig>>& AllSidekickCards() const { return _allSidekickCards; }
  // Flag and pointer are separate fields, and the flags start true while the pointers start null.
  // A true flag alone therefore does not prove that a card is set, so test the pointer before
  // using it. The same holds for the other three pairs.
  bool HasDefaultSkill() const { return _hasDefaultSkill; }
  const std::shared_ptr<SkillCardConfig>& DefaultSkillCardConfig() const { return _defaultSkillCardConfig; }
  bool HasDefaultArmour() const { return _hasDefaultArmour; }
  const std::shared_ptr<ArmourCardConfig>& DefaultArmourCardConfig() const { return _defaultArmourCardConfig; }
  bool HasDefaultSidekick() const { return _hasDefaultSidekick; }
  const std::shared_ptr<SidekickCardConfig>& DefaultSidekickCardConfig() const { return _defaultSidekickCardConfig; }
  bool HasDefaultBall() const { return _hasDefaultBall; }
  const std::shared_ptr<BallCardConfig>& DefaultBallCardConfig() const { return _defaultBallCardConfig; }
  // Every card, armour first, then skill, sidekick and ball cards; built by Init.
  const std::vector<std::shared_ptr<CardConfig>>& AllCards() const { return _allCards; }
  int ArmoryUnlockAtLevel() const { return _armoryUnlockAtLevel; }
  int FreeCardPackMaxBoostersPerCard() const { return _freeCardPackMaxBoostersPerCard; }
  int StandardCardPackTotalBoosters() const { return _standardCardPackTotalBoosters; }
  int MidCardPackTotalBoosters() const { return _midCardPackTotalBoosters; }
  int BestCardPackTotalBoosters() const { return _bestCardPackTotalBoosters; }

  // Builds AllCards, initialises every card and reports duplicate and empty ids.
  void Init();
  // The id lookups return the shared pointer by value, so the caller shares ownership of the card
  // instead of borrowing a slot in a list.
  std::shared_ptr<CardConfig> GetCardConfigFromID(const std::string& id) const;
  std::shared_ptr<ArmourCardConfig> GetArmourCardConfigFromID(const std::string& id) const;
  std::shared_ptr<SkillCardConfig> GetSkillCardConfigFromID(const std::string& id) const;
  std::shared_ptr<SidekickCardConfig> GetSidekickCardConfigFromID(const std::string& id) const;
  std::shared_ptr<BallCardConfig> GetBallCardConfigFromID(const std::string& id) const;
  // The ball or skill card of a skill (compared by UniqueID), or null with an error line.
  std::shared_ptr<CardConfig> GetCardConfigFromSkillConfig(const SkillConfig* skill) const;
  // The armory is open from this overall new-meta level on.
  bool CheckIfShouldHaveAccessToArmory(int currentOverallLevelNewMetaAB) const;
  // Authoring action: appends the card to the list of its kind unless it is there.
  void AddCardConfig(const std::shared_ptr<CardConfig>& card);
  void CheckAllIDsAreUnique() const;

  static std::shared_ptr<AllCardsConfig> FromJson(const nlohmann::json& j);

 private:
  std::vector<std::shared_ptr<ArmourCardConfig>> _allArmourCards;
  std::vector<std::shared_ptr<SkillCardConfig>> _allSkillCards;
  std::vector<std::shared_ptr<BallCardConfig>> _allBallCards;
  std::vector<std::shared_ptr<SidekickCardConfig>> _allSidekickCards;
  bool _hasDefaultSkill = true;
  std::shared_ptr<SkillCardConfig> _defaultSkillCardConfig;
  bool _hasDefaultArmour = true;
  std::shared_ptr<ArmourCardConfig> _defaultArmourCardConfig;
  bool _hasDefaultSidekick = true;
  std::shared_ptr<SidekickCardConfig> _defaultSidekickCardConfig;
  bool _hasDefaultBall = true;
  std::shared_ptr<BallCardConfig> _defaultBallCardConfig;
  // Holds the cards of the typed lists as base-class pointers, so both views show the same objects
  // and a change made through one is seen through the other.
  std::vector<std::shared_ptr<CardConfig>> _allCards;
  // With the initial value of 2, level 1 is still closed and level 2 is the first that opens the
  // armory.
  int _armoryUnlockAtLevel = 2;
  int _freeCardPackMaxBoostersPerCard = 10;
  int _standardCardPackTotalBoosters = 15;
  int _midCardPackTotalBoosters = 50;
  int _bestCardPackTotalBoosters = 200;

 public:
  // Public so that code outside the class can walk the fields, and a member so that it may name
  // the private ones. _allCards is left out on purpose of the design: it is derived data, and
  // storing it would give the same cards two sources.
  static constexpr auto Members() {
    // The strings are the names used in the data, without the leading underscore and with a
    // capital: _armoryUnlockAtLevel is stored as ArmoryUnlockAtLevel. A field may be renamed
    // freely, but a changed string no longer matches existing data.
    return MemberTable(Field("AllArmourCards", &AllCardsConfig::_allArmourCards),
                       Field("AllSkillCards", &AllCardsConfig::_allSkillCards),
                       Field("AllBallCards", &AllCardsConfig::_allBallCards),
                       Field("AllSidekickCards", &AllCardsConfig::_allSidekickCards),
                       Field("HasDefaultSkill", &AllCardsConfig::_hasDefaultSkill),
                       Field("DefaultSkillCardConfig", &AllCardsConfig::_defaultSkillCardConfig),
                       Field("HasDefaultArmour", &AllCardsConfig::_hasDefaultArmour),
                       Field("DefaultArmourCardConfig", &AllCardsConfig::_defaultArmourCardConfig),
                       Field("HasDefaultSidekick", &AllCardsConfig::_hasDefaultSidekick),
                       Field("DefaultSidekickCardConfig", &AllCardsConfig::_defaultSidekickCardConfig),
                       Field("HasDefaultBall", &AllCardsConfig::_hasDefaultBall),
                       Field("DefaultBallCardConfig", &AllCardsConfig::_defaultBallCardConfig),
                       Field("ArmoryUnlockAtLevel", &AllCardsConfig::_armoryUnlockAtLevel),
                       Field("FreeCardPackMaxBoostersPerCard", &AllCardsConfig::_freeCardPackMaxBoostersPerCard),
                       Field("StandardCardPackTotalBoosters", &AllCardsConfig::_standardCardPackTotalBoosters),
                       Field("MidCardPackTotalBoosters", &AllCardsConfig::_midCardPackTotalBoosters),
                       Field("BestCardPackTotalBoosters", &AllCardsConfig::_bestCardPackTotalBoosters));
  }
};

}  // namespace Quenzo
