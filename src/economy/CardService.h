#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/CardData.h"
#include "combat/PlayerCards.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class RectTransform;
}

namespace Quenzo {

class AllCardsConfig;
class CardConfig;
class ClientPlayerData;
namespace ClientServerShared {
class PlayerEquipmentData;
}

// Several copies of one card (a card pack's slot).
struct CardQuantity {
  std::shared_ptr<Quenzo::CardConfig> CardConfig;
  int Quantity = 0;
};

// The card service: one record per configured card (owned, level, booster copies) and the
// three equipped cards. Registered while it lives, also as the battle's `PlayerCards` and
// the configuration's `CardDifficulty`. Every change ends with a grant commit.
class CardService : public engine::Component, public PlayerCards {
 public:
  ~CardService() override;
  void Awake() override;
  void OnDestroy() override;

  // Reads the saved records of the player's data (which outlives the service), adds a
  // record for every configured card that has none and owns the default cards.
  void Init(ClientPlayerData* playerData);
  // Restores the equipped cards, unlocks what the quest position allows and computes the
  // difficulty multiplier.
  void PostPlayerSetup(int questNumber, int levelInQuest);
  // Copies the records and the equipped cards into the equipment part (the save commit).
  void WriteToSave(ClientServerShared::PlayerEquipmentData& equipment) const;
  bool Initialized() const { return _playerData != nullptr; }

  std::shared_ptr<CardData> GetDataForCard(const std::string& cardID) const override;
  std::shared_ptr<CardData> EquippedBallCard() const override { return _equippedCardData.EquippedBallCardData; }
  std::shared_ptr<CardData> EquippedSkillCard() const override { return _equippedCardData.EquippedSkillCardData; }
  std::optional<int> EquippedArmourCardHealth() const override;
  float DifficultyMultiplier() const override { return _cachedDifficultyMultiplier; }
  Quenzo::EquippedCardData EquippedCardData() const { return _equippedCardData; }
  const std::vector<std::shared_ptr<CardData>>& AllAvailableCardData() const { return _allCardData; }
  std::vector<std::shared_ptr<CardData>> OwnedCardData() const;
  bool IsCardConfigOwnedByPlayer(const CardConfig& card) const;
  bool IsEquipped(const CardConfig* card) const;

  // One copy: an owned card gains a booster, an unowned one is unlocked (and equipped in an
  // empty slot of its kind).
  void GrantCardToPlayer(const CardConfig& card);
  // Several copies: the first unlocks an unowned card, the rest are boosters.
  void GiveCardQuantityToPlayer(const CardQuantity& cards);
  // Spends the boosters (and with `spendSC` the soft currency) of the card's level; false,
  // and nothing spent, when either is short. The multiplier is recomputed in any case.
  // With `fromRect`, the spent coins fly from the counter to that widget.
  bool LevelUpCardData(CardData& cardData, bool spendSC, const engine::RectTransform* fromRect = nullptr);
  void SelectedCardDataToEquip(const std::shared_ptr<CardData>& cardData);
  bool EquipArmourData(const std::shared_ptr<CardData>& cardData);
  bool EquipBallData(const std::shared_ptr<CardData>& cardData);
  bool EquipSkillData(const std::shared_ptr<CardData>& cardData);

  bool HasReachedBoosterCardRequirementForCardData(const CardData& cardData) const;
  bool HasReachedSoftCurrencyRequirementForCardData(const CardData& cardData) const;
  bool HasReachedLevelUpRequirementForCardData(const CardData& cardData) const;
  bool HasEnoughBoosterCardsForAnyCardUpgrade() const;
  float GetPercentageBoosterProgressFromData(const CardData& cardData) const;
  // Whether finishing that level earns a free card pack.
  bool GetHasCardPackRewardForLevel(int overallLevelNumber, int levelInQuest) const;
  static bool HasCardPackRewardForLevel(int armoryUnlockAtLevel, int overallLevelNumber, int levelInQuest);

  // Grants the cards the quest position unlocks; returns them (the card-unlocked popup's list).
  std::vector<std::shared_ptr<CardData>> CheckCardUnlockProgress(int questNumber, int levelInQuest);
  float GenerateDifficultyMultiplier();
  float GetDifficultyMultiplier() const { return _cachedDifficultyMultiplier; }

  // Set by GenerateDifficultyMultiplier; tests set it directly.
  float _cachedDifficultyMultiplier = 1;

  // Raised with the cards a grant unlocked (the armory's card-unlocked popup listens).
  engine::Event<> OnCardsChanged;

 private:
  void RefreshHero();
  static const AllCardsConfig* Catalogue();
  void Unlock(CardData& record, const CardConfig& card);
  void CheckPlayerHasAllCards();
  void CheckPlayerHasDefaults();
  void CheckForEquippedCardsInSaveData();

  ClientPlayerData* _playerData = nullptr;

 protected:
  std::vector<std::shared_ptr<CardData>> _allCardData;
  Quenzo::EquippedCardData _equippedCardData;
};

}  // namespace Quenzo
