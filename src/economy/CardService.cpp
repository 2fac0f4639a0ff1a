/*
 * Holds the live card records, tracks which are owned and equipped, and condenses levels and
 * equipment into one difficulty factor. Init builds the records from the save; PostPlayerSetup
 * works on them and so has to come after it. Equipped slots share the records in _allCardData, so
 * a level-up shows in the slot without any copying. Grants, level-ups and selections change these
 * records and request a commit, and WriteToSave turns them back into save records.
 */
#include "economy/CardService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "data/ClientPlayerData.h"
#include "economy/CurrencyService.h"
#include "economy/GrantCommit.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Log;

CardService::~CardService() { OnDestroy(); }

// Each interface is looked up under its own type, so one object needs three registrations;
// OnDestroy has to undo the same three.
void CardService::Awake() {
  Service<CardService>::Register(this);
  Service<PlayerCards>::Register(this, true);
  Service<CardDifficulty>::Register(this, true);
}

void CardService::OnDestroy() {
  Service<CardService>::Unregister(this);
  Service<PlayerCards>::Unregister(this);
  Service<CardDifficulty>::Unregister(this);
}

// Looked up on each call and not kept; null means no configuration can be reached, and callers
// check for it.
const AllCardsConfig* CardService::Catalogue() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllCardsConfig() : nullptr;
}

// Starts from nothing, so a second Init does not double the records, but pointers handed out
// earlier no longer belong to the service. Saved cards come first, then missing ones, then the
// defaults, since CheckPlayerHasDefaults only marks records that already exist.
void CardService::Init(ClientPlayerData* playerData) {
  _playerData = playerData;
  _allCardData.clear();
  _equippedCardData = {};
  if (!_playerData) {
    Log::Error("[CardService] No player data to read the cards from");
    return;
  }
  for (const auto& saved : _playerData->PlayerEquipmentData()->AllAvailablePlayerCardsData) {
    if (!saved || saved->CardConfigUniqueID.empty()) continue;
    if (GetDataForCard(saved->CardConfigUniqueID)) {
      Log::Error("[CardService] The save holds card '" + saved->CardConfigUniqueID + "' twice; the first is kept");
      continue;
    }
    // A separate copy: play changes this record, and the saved one stays untouched until
    // WriteToSave.
    auto record = std::make_shared<CardData>();
    record->CardConfigUniqueID = saved->CardConfigUniqueID;
    record->Owned = saved->Owned;
    if (saved->CardLevel < 1 || saved->BoosterQuantityForLevelOwned < 0)
      Log::Error("[CardService] Card '" + saved->CardConfigUniqueID + "' was saved at level " +
                 std::to_string(saved->CardLevel) + " with " + std::to_string(saved->BoosterQuantityForLevelOwned) +
                 " boosters; read as level 1 or more and 0 boosters or more");
    // Level 0 with -4 boosters becomes level 1 with 0.
    record->CardLevel = std::max(1, saved->CardLevel);
    record->BoosterQuantityForLevelOwned = std::max(0, saved->BoosterQuantityForLevelOwned);
    _allCardData.push_back(record);
  }
  CheckPlayerHasAllCards();
  CheckPlayerHasDefaults();
}

// New records go after the saved ones and keep CardData's initial values. A saved card that the
// catalogue no longer lists keeps its record.
void CardService::CheckPlayerHasAllCards() {
  const auto* catalogue = Catalogue();
  if (!catalogue) return;
  for (const auto& card : catalogue->AllCards()) {
    if (!card || GetDataForCard(card->UniqueID)) continue;
    auto record = std::make_shared<CardData>();
    record->CardConfigUniqueID = card->UniqueID;
    _allCardData.push_back(record);
  }
}

// Sets the flag directly instead of going through Unlock, so default cards are not listed as
// unseen, raise no event and request no commit.
void CardService::CheckPlayerHasDefaults() {
  const auto* catalogue = Catalogue();
  if (!catalogue) return;
  // A default counts only if its flag is set and its configuration exists; a missing one matches
  // nothing.
  auto isDefault = [&](const std::string& id) {
    auto is = [&](bool has, const auto& card) { return has && card && card->UniqueID == id; };
    return is(catalogue->HasDefaultArmour(), catalogue->DefaultArmourCardConfig()) ||
           is(catalogue->HasDefaultSidekick(), catalogue->DefaultSidekickCardConfig()) ||
           is(catalogue->HasDefaultBall(), catalogue->DefaultBallCardConfig()) ||
           is(catalogue->HasDefaultSkill(), catalogue->DefaultSkillCardConfig());
  };
  for (auto& record : _allCardData)
    if (isDefault(record->CardConfigUniqueID)) record->Owned = true;
}

// The order matters. Restoring first fills the slots, so that a card unlocked next can only take a
// slot still empty; the multiplier comes last because it reads the equipped cards.
void CardService::PostPlayerSetup(int questNumber, int levelInQuest) {
  CheckForEquippedCardsInSaveData();
  CheckCardUnlockProgress(questNumber, levelInQuest);
  GenerateDifficultyMultiplier();
}

void CardService::CheckForEquippedCardsInSaveData() {
  const auto* catalogue = Catalogue();
  const auto& saved = _playerData ? _playerData->PlayerEquipmentData()->EquippedCardData : nullptr;
  // A card in the save wins; the default is used only where the save has none, and with neither
  // the slot is left alone. Going through the equip method keeps its check of the card's kind.
  auto restore = [&](const std::shared_ptr<ClientServerShared::CardData>& slot, bool hasDefault,
                     const std::shared_ptr<CardConfig>& fallback,
                     bool (CardService::*equip)(const std::shared_ptr<CardData>&)) {
    std::string id;
    if (slot)
      id = slot->CardConfigUniqueID;
    else if (hasDefault && fallback)
      id = fallback->UniqueID;
    else
      return;
    auto record = GetDataForCard(id);
    if (!record) {
      Log::Error("Data not found!");
      return;
    }
    (this->*equip)(record);
  };
  // Every catalogue call below sits behind this flag, so a null catalogue is never dereferenced.
  const bool any = catalogue != nullptr;
  restore(saved ? saved->EquippedArmourCardData : nullptr, any && catalogue->HasDefaultArmour(),
          any ? catalogue->DefaultArmourCardConfig() : nullptr, &CardService::EquipArmourData);
  restore(saved ? saved->EquippedSkillCardData : nullptr, any && catalogue->HasDefaultSkill(),
          any ? catalogue->DefaultSkillCardConfig() : nullptr, &CardService::EquipSkillData);
  restore(saved ? saved->EquippedBallCardData : nullptr, any && catalogue->HasDefaultBall(),
          any ? catalogue->DefaultBallCardConfig() : nullptr, &CardService::EquipBallData);
}

// Writes fresh objects, not the live records, so later play does not alter the save data until the
// next call.
void CardService::WriteToSave(ClientServerShared::PlayerEquipmentData& equipment) const {
  auto saved = [](const CardData& live) {
    auto record = std::make_shared<ClientServerShared::CardData>();
    record->CardConfigUniqueID = live.CardConfigUniqueID;
    record->BoosterQuantityForLevelOwned = live.BoosterQuantityForLevelOwned;
    record->Owned = live.Owned;
    record->CardLevel = live.CardLevel;
    return record;
  };
  // Before Init the service holds no records of its own: the saved list stays as read.
  if (Initialized()) {
    // Replaced whole, not merged: duplicates and entries without an id that Init skipped disappear
    // from the save here.
    equipment.AllAvailablePlayerCardsData.clear();
    for (const auto& record : _allCardData) equipment.AllAvailablePlayerCardsData.push_back(saved(*record));
  }
  // Built anew each time, so an empty slot is written as empty and does not keep an earlier card.
  auto equipped = std::make_shared<ClientServerShared::EquippedCardData>();
  if (_equippedCardData.EquippedArmourCardData)
    equipped->EquippedArmourCardData = saved(*_equippedCardData.EquippedArmourCardData);
  if (_equippedCardData.EquippedBallCardData)
    equipped->EquippedBallCardData = saved(*_equippedCardData.EquippedBallCardData);
  if (_equippedCardData.EquippedSkillCardData)
    equipped->EquippedSkillCardData = saved(*_equippedCardData.EquippedSkillCardData);
  equipment.EquippedCardData = equipped;
}

// A linear search that hands out the service's own record, so a change made through the pointer is
// a change to the player's card. Null for an unknown id.
std::shared_ptr<CardData> CardService::GetDataForCard(const std::string& cardID) const {
  for (const auto& data : _allCardData)
    if (data && data->CardConfigUniqueID == cardID) return data;
  return nullptr;
}

// The list is built per call: a card unlocked later is not in it, though the records it points to
// are the live ones.
std::vector<std::shared_ptr<CardData>> CardService::OwnedCardData() const {
  std::vector<std::shared_ptr<CardData>> owned;
  for (const auto& data : _allCardData)
    if (data->Owned) owned.push_back(data);
  return owned;
}

bool CardService::IsCardConfigOwnedByPlayer(const CardConfig& card) const {
  auto record = GetDataForCard(card.UniqueID);
  return record && record->Owned;
}

// Looks only at the slot of the card's kind and compares ids, not pointers, so another
// configuration object with the same id also matches. A card without a slot is never equipped.
bool CardService::IsEquipped(const CardConfig* card) const {
  if (!card) return false;
  std::shared_ptr<CardData> slot;
  switch (card->EquipSlot()) {
    case CardConfig::Slot::Armour:
      slot = _equippedCardData.EquippedArmourCardData;
      break;
    case CardConfig::Slot::Ball:
      slot = _equippedCardData.EquippedBallCardData;
      break;
    case CardConfig::Slot::Skill:
      slot = _equippedCardData.EquippedSkillCardData;
      break;
    case CardConfig::Slot::None:
      break;
  }
  return slot && slot->CardConfigUniqueID == card->UniqueID;
}

// Both callers come here only for a card not owned yet. Raising the event and requesting the
// commit are left to them.
void CardService::Unlock(CardData& record, const CardConfig& card) {
  record.Owned = true;
  // The slots hold shared pointers and the parameter is a reference, so the owning pointer is
  // fetched by id.
  auto shared = GetDataForCard(record.CardConfigUniqueID);
  const auto slot = card.EquipSlot();
  // Only an empty slot is filled; an unlock never replaces a card already equipped.
  if (!_equippedCardData.EquippedArmourCardData && slot == CardConfig::Slot::Armour)
    EquipArmourData(shared);
  else if (!_equippedCardData.EquippedBallCardData && slot == CardConfig::Slot::Ball)
    EquipBallData(shared);
  else if (!_equippedCardData.EquippedSkillCardData && slot == CardConfig::Slot::Skill)
    EquipSkillData(shared);
  if (_playerData) {
    auto& unseen = _playerData->PlayerGeneralData()->NewCardIDsNotSeenInArmory;
    // The search keeps an id from being listed twice.
    if (std::find(unseen.begin(), unseen.end(), card.UniqueID) == unseen.end()) unseen.push_back(card.UniqueID);
  }
}

// Never creates a record: those come from Init, and a card without one is logged and not granted.
void CardService::GrantCardToPlayer(const CardConfig& card) {
  auto record = GetDataForCard(card.UniqueID);
  if (!record) {
    Log::Error("[CardService] No record of card '" + card.UniqueID + "' to grant");
    return;
  }
  if (record->Owned)
    record->BoosterQuantityForLevelOwned += 1;
  else
    Unlock(*record, card);
  OnCardsChanged.Invoke();
  GrantCommits::Request();
}

// 5 copies of an unowned card unlock it and leave 4 boosters; 5 of an owned card add 5. A missing
// configuration, a quantity of 0 or less or an unknown card is ignored, with no event and no
// commit.
void CardService::GiveCardQuantityToPlayer(const CardQuantity& cards) {
  if (!cards.CardConfig || cards.Quantity <= 0) return;
  auto record = GetDataForCard(cards.CardConfig->UniqueID);
  if (!record) return;
  int boosters = cards.Quantity;
  if (!record->Owned) {
    Unlock(*record, *cards.CardConfig);
    boosters -= 1;
  }
  record->BoosterQuantityForLevelOwned += boosters;
  OnCardsChanged.Invoke();
  GrantCommits::Request();
}

// Exactly the required number is enough. A card whose configuration does not resolve never
// qualifies.
bool CardService::HasReachedBoosterCardRequirementForCardData(const CardData& cardData) const {
  auto card = cardData.CardConfig();
  return card && cardData.BoosterQuantityForLevelOwned >= card->GetBoosterCardsRequiredForLevel(cardData.CardLevel);
}

// Only compares the balance and spends nothing; false as well when no currency service is
// registered.
bool CardService::HasReachedSoftCurrencyRequirementForCardData(const CardData& cardData) const {
  auto card = cardData.CardConfig();
  auto* currency = Service<CurrencyService>::Get();
  return card && currency && currency->SoftCurrency() >= card->GetSoftCurrencyCostRequiredForLevel(cardData.CardLevel);
}

bool CardService::HasReachedLevelUpRequirementForCardData(const CardData& cardData) const {
  return HasReachedBoosterCardRequirementForCardData(cardData) &&
         HasReachedSoftCurrencyRequirementForCardData(cardData);
}

// Looks at boosters alone, so it can be true while the soft currency for the upgrade is short.
bool CardService::HasEnoughBoosterCardsForAnyCardUpgrade() const {
  return std::any_of(_allCardData.begin(), _allCardData.end(), [&](const auto& data) {
    return data->Owned && HasReachedBoosterCardRequirementForCardData(*data);
  });
}

// 3 boosters of 4 give 0.75, and 9 of 4 are capped at 1. A missing configuration or a requirement
// of 0 or less reads as full, which also keeps the division from a zero divisor.
float CardService::GetPercentageBoosterProgressFromData(const CardData& cardData) const {
  auto card = cardData.CardConfig();
  const int required = card ? card->GetBoosterCardsRequiredForLevel(cardData.CardLevel) : 0;
  if (required <= 0) return 1;
  return std::clamp(static_cast<float>(cardData.BoosterQuantityForLevelOwned) / static_cast<float>(required), 0.0f,
                    1.0f);
}

// Boosters are tested before any currency is spent, so a card short of them costs nothing.
bool CardService::LevelUpCardData(CardData& cardData, bool spendSC, const engine::RectTransform* fromRect) {
  auto card = cardData.CardConfig();
  bool levelled = false;
  if (card && HasReachedBoosterCardRequirementForCardData(cardData)) {
    const int cost = card->GetSoftCurrencyCostRequiredForLevel(cardData.CardLevel);
    auto* currency = Service<CurrencyService>::Get();
    // A level-up the balance cannot pay is refused whole: nothing spent, nothing gained.
    if (spendSC && (!currency || !currency->SpendSoftCurrency(cost, CurrencyFlyPoint::Of(fromRect)))) {
      Log::Error("[CardService] Not enough soft currency to level up '" + cardData.CardConfigUniqueID + "'");
    } else {
      // Has to come before the level rises, because the requirement is looked up by the current
      // level. Surplus stays: 7 boosters with 5 required leave 2.
      cardData.BoosterQuantityForLevelOwned -= card->GetBoosterCardsRequiredForLevel(cardData.CardLevel);
      cardData.CardLevel += 1;
      if (_playerData) {
        auto& general = *_playerData->PlayerGeneralData();
        // Goes 0, 2, 3, 4 and is shared by all cards of the slot's kind.
        // GenerateDifficultyMultiplier subtracts it from the level: a card raised from level 1 to
        // 2 has reduction 2, then 3 at level 3, so it still counts as level 1 there.
        auto soften = [](int& reduction) { reduction = reduction == 0 ? 2 : reduction + 1; };
        if (card->EquipSlot() == CardConfig::Slot::Skill) soften(general.SkillCardDiffucultyReduction);
        if (card->EquipSlot() == CardConfig::Slot::Ball) soften(general.BallCardDiffucultyReduction);
      }
      levelled = true;
      // Compares addresses, so the hero is refreshed only when the caller passes the service's own
      // record and not a copy.
      if (_equippedCardData.EquippedArmourCardData.get() == &cardData) RefreshHero();
      OnCardsChanged.Invoke();
      GrantCommits::Request();
    }
  }
  GenerateDifficultyMultiplier();
  return levelled;
}

namespace {
// Dereferences the record at once, so callers test the pointer first. An unresolved configuration
// matches no slot.
bool IsOfSlot(const std::shared_ptr<CardData>& cardData, CardConfig::Slot slot) {
  auto card = cardData->CardConfig();
  return card && card->EquipSlot() == slot;
}
}  // namespace

// Rounds down, so 12.7 gives 12. An empty result means no usable armour card, which differs from a
// health of 0.
std::optional<int> CardService::EquippedArmourCardHealth() const {
  const auto& data = _equippedCardData.EquippedArmourCardData;
  auto card = data ? data->CardConfig() : nullptr;
  if (!card) return std::nullopt;
  return static_cast<int>(
      std::floor(card->GetCardPropertyForLevel(CardConfig::CardPropertyType::Health, data->CardLevel)));
}

// A refused card leaves the slot as it was. Ownership is not tested here; SelectedCardDataToEquip
// does that for the player's choice. The slot is set before the refresh, so the hero is refreshed
// with the new card in place.
bool CardService::EquipArmourData(const std::shared_ptr<CardData>& cardData) {
  if (!cardData || !IsOfSlot(cardData, CardConfig::Slot::Armour)) {
    Log::Error("Card is not a armour card!");
    return false;
  }
  _equippedCardData.EquippedArmourCardData = cardData;
  RefreshHero();
  return true;
}

// The hero's health follows its armour card at once, not only at the next level's start.
void CardService::RefreshHero() {
  // If a link in this chain is missing, the refresh is simply skipped.
  if (auto* controller = Service<PlayerController>::Get())
    if (Character* hero = controller->Character())
      if (auto* properties = hero->CharacterProperties()) properties->RefreshCharacterProperties();
}

// Does not recompute the multiplier; SelectedCardDataToEquip and PostPlayerSetup do so once they
// have equipped.
bool CardService::EquipBallData(const std::shared_ptr<CardData>& cardData) {
  if (!cardData || !IsOfSlot(cardData, CardConfig::Slot::Ball)) {
    Log::Error("Card is not a ball card!");
    return false;
  }
  _equippedCardData.EquippedBallCardData = cardData;
  return true;
}

// Same contract as EquipBallData: a wrong kind returns false and keeps the previous card.
bool CardService::EquipSkillData(const std::shared_ptr<CardData>& cardData) {
  if (!cardData || !IsOfSlot(cardData, CardConfig::Slot::Skill)) {
    Log::Error("Card is not a skill card!");
    return false;
  }
  _equippedCardData.EquippedSkillCardData = cardData;
  return true;
}

void CardService::SelectedCardDataToEquip(const std::shared_ptr<CardData>& cardData) {
  if (!cardData || !cardData->Owned) {
    Log::Error("[CardService] Only an owned card can be equipped");
    return;
  }
  auto card = cardData->CardConfig();
  // A record without a configuration is treated as having no slot and equips nothing.
  switch (card ? card->EquipSlot() : CardConfig::Slot::None) {
    case CardConfig::Slot::Skill:
      EquipSkillData(cardData);
      break;
    case CardConfig::Slot::Ball:
      EquipBallData(cardData);
      break;
    case CardConfig::Slot::Armour:
      EquipArmourData(cardData);
      break;
    case CardConfig::Slot::None:
      break;
  }
  GenerateDifficultyMultiplier();
  GrantCommits::Request();
}

std::vector<std::shared_ptr<CardData>> CardService::CheckCardUnlockProgress(int questNumber, int levelInQuest) {
  std::vector<std::shared_ptr<CardData>> unlocked;
  // Lives until the function returns, so the commit requests of all the grants below fall within
  // one batch.
  GrantCommits::Batch batch;
  for (const auto& record : _allCardData) {
    auto card = record->CardConfig();
    if (!card) continue;
    const auto& gate = card->CardRequirementParameters;
    if (gate.AvailableFromQuest > questNumber) continue;
    // The level counts only in the card's first quest. With quest 2 and level 3 set, quest 2 level
    // 2 is too early, quest 2 level 3 unlocks, and so does quest 3 level 1.
    if (gate.UnlockedAtQuestLevel && gate.AvailableFromQuest == questNumber && levelInQuest < gate.QuestLevelUnlocked)
      continue;
    if (record->Owned) continue;
    // The list shares the record, so its entry reads as owned once the grant below has run. The
    // grant does not add or remove records, which keeps this loop valid; a listener of
    // OnCardsChanged must not do so either.
    unlocked.push_back(record);
    GrantCardToPlayer(*card);
  }
  return unlocked;
}

// Multiplies a ball factor, a skill factor and an extra-ball factor and caches the result. With
// ball damage 3, skill damage 30 and 10 extra balls on a default of 20: skill is (30/150 + 1) *
// 0.85 = 1.02, count is 1.5, and the result is 4.59.
float CardService::GenerateDifficultyMultiplier() {
  const auto* game = ConfigFinder::Game();
  int ballReduction = 0;
  int skillReduction = 0;
  int extraBalls = 0;
  if (_playerData) {
    const auto& general = *_playerData->PlayerGeneralData();
    ballReduction = general.BallCardDiffucultyReduction;
    skillReduction = general.SkillCardDiffucultyReduction;
    extraBalls = general.RedeemedExtraBallCount;
  }
  // Without a ball card this stays 0, the product is 0 and the result is the minimum of 1.
  float ball = 0;
  // Damage is taken at the reduced level, never below 1: level 5 with reduction 3 counts as level
  // 2.
  if (const auto& data = _equippedCardData.EquippedBallCardData)
    if (auto card = data->CardConfig())
      ball = card->GetMaxPotentialDamage(std::max(data->CardLevel - ballReduction, 1));
  // 1 is neutral here, so a missing skill card leaves the ball factor unchanged.
  float skill = 1;
  if (const auto& data = _equippedCardData.EquippedSkillCardData)
    if (auto card = data->CardConfig())
      skill = (card->GetMaxPotentialDamage(std::max(data->CardLevel - skillReduction, 1)) / 150.0f + 1.0f) * 0.85f;
  // 20 stands in when no game configuration is found; a configured value of 0 or less ignores the
  // extra balls instead of dividing by it.
  const int defaultBalls = game ? game->DefaultBallsEquippedFromBallCard : 20;
  const float count =
      defaultBalls > 0 ? (1.0f / static_cast<float>(defaultBalls)) * static_cast<float>(extraBalls) + 1.0f : 1.0f;
  _cachedDifficultyMultiplier = std::max(count * (ball * skill), 1.0f);
  return _cachedDifficultyMultiplier;
}

// Rewards start one level before the armory unlocks. With an unlock level of 6, level 4 gives
// nothing although it is even; level 5 gives a pack only as the fifth level of its quest, and
// level 6 gives one for being even.
bool CardService::HasCardPackRewardForLevel(int armoryUnlockAtLevel, int overallLevelNumber, int levelInQuest) {
  if (overallLevelNumber < armoryUnlockAtLevel - 1) return false;
  return overallLevelNumber % 2 == 0 || overallLevelNumber == 3 || levelInQuest == 5;
}

bool CardService::GetHasCardPackRewardForLevel(int overallLevelNumber, int levelInQuest) const {
  const auto* catalogue = Catalogue();
  return HasCardPackRewardForLevel(catalogue ? catalogue->ArmoryUnlockAtLevel() : 2, overallLevelNumber, levelInQuest);
}

}  // namespace Quenzo
