/*
 * Turns store items into goods on the player's account and runs the purchases that lead to them.
 * `ProcessItem` is the centre: it opens a batch, lets `GrantCategory` dispatch on the item's
 * category, presents the award, requests a commit and then raises its event. Purchases reach it in
 * two ways: `PurchaseNonCashItem` pays first in the same batch, while a cash purchase waits in
 * `_pending` until the platform reports back or `Update` gives it up. `Init` must supply the
 * configuration and player data before chests, cash deliveries or daily limits can work.
 */
#include "economy/StoreService.h"

#include <cmath>

#include "config/AllEquipmentConfig.h"
#include "config/AllResourcesConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/TimeService.h"
#include "economy/AbilityCardPacks.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CharacterGrants.h"
#include "economy/CurrencyService.h"
#include "economy/GrantCommit.h"
#include "economy/StoreAwards.h"
#include "economy/StoreItemOffer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Log;
using engine::PlayerPrefs;
using Type = ResourceConfig::ResourceType;

StoreService::~StoreService() { OnDestroy(); }

void StoreService::Awake() {
  Service<StoreService>::Register(this);
  Service<RewardGrants>::Register(this, true);
}

void StoreService::OnDestroy() {
  Service<StoreService>::Unregister(this);
  Service<RewardGrants>::Unregister(this);
  // Another store may have registered in the meantime; the listener is then left in place for it.
  if (Service<StoreService>::Get() == nullptr) platform::publisher::InAppPurchases::SetListener(nullptr);
}

void StoreService::Init(std::shared_ptr<StoreConfig> config, ClientPlayerData* playerData) {
  _storeConfig = std::move(config);
  _playerData = playerData;
  // Set before `Initialize`, so the success or failure callback finds its listener.
  platform::publisher::InAppPurchases::SetListener(this);
  platform::publisher::InAppPurchases::Initialize();
  RefreshRemainingRVsAvailableForDay();
}

int StoreService::ScaledQuantity(const StoreItemConfig& item, float multiplier) {
  const int quantity = item.ResourceQuantityData.Quantity;
  if (!item.CanBeDoubledByWatchingRV) return quantity;
  return static_cast<int>(std::nearbyint(static_cast<float>(quantity) * multiplier));
}

// The outer batch turns the requests of the single items into one commit. Award screens stay
// closed whatever `show` says, and null entries are skipped.
void StoreService::ProcessItems(const std::vector<std::shared_ptr<StoreItemConfig>>& items, bool show,
                                float quantityMultiplier) {
  GrantCommits::Batch batch;
  for (const auto& item : items)
    if (item) ProcessItem(*item, false, quantityMultiplier);
  (void)show;
}

// Pack entries come back here through `GrantCategory`, so calls nest. The inner batches then write
// nothing themselves and the outermost one commits the pack as a whole.
void StoreService::ProcessItem(const StoreItemConfig& item, bool showGiftBoxViewModel, float quantityMultiplier) {
  {
    GrantCommits::Batch batch;
    GrantCategory(item, showGiftBoxViewModel, quantityMultiplier);
    // The award opens before the commit, which does not wait for the player to close it.
    if (showGiftBoxViewModel) PresentGrant(item);
    RefreshRemainingRVsAvailableForDay();
    GrantCommits::Request();
  }
  // Outside the scope above, so for an outermost call the commit has been tried before listeners
  // run. For a pack entry it is still pending.
  OnItemProcessed.Invoke(item);
}

// The multiplier reaches the resource categories and, passed down, the entries of a pack. Chests,
// equipment, daily items, booster packs, cards and catalogue items keep their own quantities.
void StoreService::GrantCategory(const StoreItemConfig& item, bool show, float multiplier) {
  switch (item.StoreItemCategory) {
    case StoreItemCategory::None:
      break;
    case StoreItemCategory::QuestPack:
    case StoreItemCategory::SpecialOffer:
      // Special offers are accepted by id: a new one needs its id added here, or it is logged and
      // grants nothing.
      if (item.StoreItemCategory == StoreItemCategory::SpecialOffer &&
          item.StoreItemUniqueID != "kelva_special_offer_gold_armour") {
        Log::Error("Unknown special item");
        break;
      }
      for (const auto& entry : item.PackItems) {
        if (!entry) continue;
        // Chests are rolled directly, so `OnItemProcessed` is not raised for them; other entries
        // go through `ProcessItem` and raise it.
        if (entry->IsEquipmentChest())
          ProcessEquipmentChest(*entry);
        else
          ProcessItem(*entry, false, multiplier);
      }
      // `IsPackBought` looks for this key. Chest attempt counters use the same prefix and id form,
      // so a pack and a guaranteed-tier chest must not share an id.
      PlayerPrefs::SetString(cStoreItemPrefix + item.StoreItemUniqueID, "true");
      break;
    case StoreItemCategory::EquipmentChest:
    case StoreItemCategory::EquipmentChestLarge:
      ProcessEquipmentChest(item);
      break;
    case StoreItemCategory::Resource:
      if (!item.CatalogItemID.empty()) {
        GrantCatalogItem(item);
        break;
      }
      [[fallthrough]];
    case StoreItemCategory::HCItem:
    case StoreItemCategory::SCItem:
    case StoreItemCategory::Ability: {
      ResourceQuantityData scaled = item.ResourceQuantityData;
      scaled.Quantity = ScaledQuantity(item, multiplier);
      ProcessResourceQuantityDataInstant(scaled);
      break;
    }
    case StoreItemCategory::EquipmentItem:
    case StoreItemCategory::DailyStoreItem:
      ProcessResourceQuantityDataInstant(item.ResourceQuantityData);
      break;
    case StoreItemCategory::BoosterPack:
      GrantBoosterPacks(item);
      break;
    case StoreItemCategory::CardItem: {
      auto card = std::dynamic_pointer_cast<CardConfig>(item.ResourceQuantityData.ResourceConfig);
      auto* cards = Service<CardService>::Get();
      if (!card || !cards) {
        Log::Error("[StoreService] Card item '" + item.StoreItemUniqueID + "' names no card, or no card service");
        break;
      }
      for (int i = 0; i < item.ResourceQuantityData.Quantity; ++i) cards->GrantCardToPlayer(*card);
      break;
    }
  }
  (void)show;
}

void StoreService::PresentGrant(const StoreItemConfig& item) {
  auto* awards = Service<StoreAwards>::Get();
  if (!awards) return;
  std::vector<std::shared_ptr<StoreItemConfig>> shown;
  switch (item.StoreItemCategory) {
    case StoreItemCategory::QuestPack:
    case StoreItemCategory::SpecialOffer:
      for (const auto& entry : item.PackItems)
        if (entry) shown.push_back(entry);
      break;
    case StoreItemCategory::HCItem:
    case StoreItemCategory::SCItem:
    case StoreItemCategory::Resource:
    case StoreItemCategory::Ability:
    case StoreItemCategory::EquipmentItem:
    case StoreItemCategory::DailyStoreItem:
    case StoreItemCategory::CardItem: {
      // The screen takes shared pointers but `item` is a plain reference, so the configuration's
      // own object is used, or a copy when the id is unknown there, as can happen with items built
      // in memory.
      auto own = _storeConfig ? _storeConfig->FindStoreItemConfig(item.StoreItemUniqueID) : nullptr;
      shown.push_back(own ? own : std::make_shared<StoreItemConfig>(item));
      break;
    }
    default:
      // Chests have their own opening; packs open on the pack screen.
      return;
  }
  if (!shown.empty()) awards->AwardItemsWithViewModel(shown, true, 1, false, nullptr, nullptr);
}

void StoreService::GrantBoosterPacks(const StoreItemConfig& item) {
  auto* packs = Service<CardPackService>::Get();
  if (!packs) {
    Log::Error("[StoreService] No card pack service for '" + item.StoreItemUniqueID + "'");
    return;
  }
  // The item's id decides tier and count, not its quantity data. `kelva_card_pack_mid` adds 30 Mid
  // packs; an id not listed keeps the count at 0 and the loop adds none.
  std::pair<KelvaPackTier, int> what{KelvaPackTier::Standard, 0};
  if (item.StoreItemUniqueID == "kelva_card_pack_standard") what = {KelvaPackTier::Standard, 15};
  if (item.StoreItemUniqueID == "kelva_card_pack_mid") what = {KelvaPackTier::Mid, 30};
  if (item.StoreItemUniqueID == "kelva_card_pack_best") what = {KelvaPackTier::Best, 50};
  if (item.StoreItemUniqueID == "cardpack_mid_2") what = {KelvaPackTier::Mid, 2};
  for (int i = 0; i < what.second; ++i) packs->IncrementCardPacksLeftToOpen(what.first);
}

void StoreService::GrantCatalogItem(const StoreItemConfig& item) {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  ClientInventory* inventory = info ? info->ClientInventory() : nullptr;
  if (!inventory) {
    Log::Error("[StoreService] No inventory to put '" + item.CatalogItemID + "' of '" + item.StoreItemUniqueID +
               "' in");
    return;
  }
  {
    // Staged only: the item's commit writes it with everything else it grants.
    ClientInventory::DeferredWrites withTheCommit(*inventory, false);
    inventory->GrantItemLocally(item.CatalogItemID, item.CatalogItemQuantity);
  }
  inventory->RefreshedInventory();
}

// Null for other currencies or while the spawnables are not available, so callers have to check;
// `PinataManager` logs and skips.
std::shared_ptr<ResourceConfig> StoreService::CurrencyResourceFor(CurrencyType type) {
  auto* finder = ConfigFinder::Instance();
  auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  if (!spawnables) return nullptr;
  if (type == CurrencyType::SC) return spawnables->RuneResourceConfig;
  if (type == CurrencyType::HC) return spawnables->GemResourceConfig;
  return nullptr;
}

void StoreService::ProcessResourceQuantityDataInstant(const ResourceQuantityData& data) {
  const auto& resource = data.ResourceConfig;
  if (!resource) {
    Log::Error("Unknown item to process!");
    return;
  }
  // The order of tests matters: equipment is recognised by its class before its type or currency
  // is looked at, then abilities, then money. What is left is collected one piece at a time.
  if (auto equipment = std::dynamic_pointer_cast<EquipmentConfig>(resource)) {
    GrantEquipment(*equipment);
    return;
  }
  auto* grants = Service<CharacterGrants>::Get();
  if (resource->ResourceConfigType == Type::Ability) {
    for (int i = 0; i < data.Quantity; ++i)
      if (!grants || !grants->IncrementOrAddAbility(*resource)) {
        Log::Error("[StoreService] No character to grant the ability '" + resource->UniqueID + "' to");
        break;
      }
    return;
  }
  if (resource->CurrencyType == CurrencyType::SC || resource->CurrencyType == CurrencyType::HC) {
    auto* currency = Service<CurrencyService>::Get();
    if (!currency) {
      Log::Error("[StoreService] No currency service to credit '" + resource->UniqueID + "' to");
      return;
    }
    // Multiplied in 64 bits and clamped afterwards. A quantity of 3 worth 50 credits 150; 100,000
    // worth 50,000 would be 5,000,000,000 and credits 2,147,483,647. A negative quantity counts as
    // 0.
    const long long total = static_cast<long long>(std::max(0, data.Quantity)) * resource->ItemValue;
    currency->AwardCurrencyInstant(resource->CurrencyType, static_cast<int>(std::min<long long>(total, INT32_MAX)));
    return;
  }
  for (int i = 0; i < data.Quantity; ++i) {
    if (!grants) {
      Log::Error("[StoreService] No carried bag to put '" + resource->UniqueID + "' in");
      return;
    }
    grants->CollectResourceInstant(resource);
  }
}

void StoreService::ProcessResourceQuantityDataVisuals(const ResourceQuantityData& data, engine::RectTransform* origin) {
  const auto& resource = data.ResourceConfig;
  if (!resource) {
    Log::Error("Unknown item to process visuals for!");
    return;
  }
  if (resource->ResourceConfigType == Type::Ability) {
    if (auto* packs = Service<AbilityCardPacks>::Get(); packs && data.Quantity > 0)
      packs->ShowAbilityCards(*resource, data.Quantity, origin);
    return;
  }
  if (resource->CurrencyType != CurrencyType::SC && resource->CurrencyType != CurrencyType::HC) return;
  if (auto* currency = Service<CurrencyService>::Get())
    currency->AwardCurrencyVisualDoober(resource->CurrencyType, data.Quantity, CurrencyFlyPoint::Of(origin));
}

// Grants a bare resource by its type. Apart from `GrantEquipment` no branch here requests a commit
// itself, so the caller has to, as `UnlockPinata` does after its payments. Currency is credited at
// the plain quantity, without the `ItemValue` factor the instant path applies.
void StoreService::ProcessItem(const ResourceQuantityData& data, bool showGiftBoxViewModel) {
  const auto& resource = data.ResourceConfig;
  if (!resource) {
    Log::Error("Unknown item to process!");
    return;
  }
  auto* grants = Service<CharacterGrants>::Get();
  switch (resource->ResourceConfigType) {
    case Type::Currency:
      if (auto* currency = Service<CurrencyService>::Get()) {
        if (showGiftBoxViewModel)
          currency->AwardCurrency(resource->CurrencyType, data.Quantity);
        else
          currency->AwardCurrencyInstant(resource->CurrencyType, data.Quantity);
      }
      break;
    case Type::Health:
      Log::Error("Not implemented, are you giving health from a skill?");
      return;
    case Type::EquipmentChestKey:
    case Type::Equipment:
    case Type::EquipmentScroll:
      if (auto equipment = std::dynamic_pointer_cast<EquipmentConfig>(resource); equipment && data.Quantity >= 1) {
        GrantEquipment(*equipment);
        break;
      }
      for (int i = 0; grants && i < data.Quantity; ++i) grants->CollectResourceInstant(resource);
      break;
    case Type::Skill:
      for (int i = 0; grants && i < data.Quantity; ++i) grants->AddOrConsumeSkill(*resource);
      break;
    case Type::Ability:
      for (int i = 0; grants && i < data.Quantity; ++i) grants->IncrementOrAddAbility(*resource);
      break;
  }
}

void StoreService::GrantEquipment(const EquipmentConfig& equipment) {
  // The character is asked first. When no such service is registered, or it declines, the piece is
  // added to the player's equipment list below instead.
  if (auto* grants = Service<CharacterGrants>::Get(); grants && grants->GrantEquipment(equipment)) {
    GrantCommits::Request();
    return;
  }
  if (!_playerData) {
    Log::Error("[StoreService] No player data to keep the equipment '" + equipment.UniqueID + "' in");
    return;
  }
  auto& general = *_playerData->PlayerGeneralData();
  ClientServerShared::CharacterEquipmentData owned;
  // The seed tells one owned copy from another: the count of copies ever granted.
  const auto& list = _playerData->PlayerEquipmentData()->OwnedEquipment;
  // With 4 pieces owned and 7 chests opened the seed is "5-7". The list size is read before the
  // push below, hence the plus one.
  owned.EquipmentItemSeed = std::to_string(list.size() + 1) + "-" + std::to_string(general.StoreChestOpenedCount);
  owned.ItemUniqueID = equipment.UniqueID;
  owned.EquipmentID = equipment.EquipmentID;
  owned.ItemLevel = 1;
  owned.ItemTier = equipment.ItemTier;
  owned.EquipmentType = equipment.EquipmentType;
  _playerData->PlayerEquipmentData()->OwnedEquipment.push_back(owned);
  GrantCommits::Request();
}

void StoreService::IncrementAttemptsForGuaranteedTier(const StoreItemConfig& item) {
  const std::string key = cStoreItemPrefix + item.StoreItemUniqueID;
  PlayerPrefs::SetInt(key, PlayerPrefs::HasKey(key) ? std::max(0, PlayerPrefs::GetInt(key, 0)) + 1 : 1);
}

// Has a side effect: when the attempts are used up it resets the counter and returns 0 once. With
// a limit of 10, the ninth attempt leaves 1, the tenth returns 0 and a further call returns 10.
int StoreService::GetRemainingAttemptsForGuaranteedTier(const StoreItemConfig& item) {
  const std::string key = cStoreItemPrefix + item.StoreItemUniqueID;
  if (!PlayerPrefs::HasKey(key)) return item.AttemptsBeforeGuaranteedTierItem;
  const int remaining = item.AttemptsBeforeGuaranteedTierItem - PlayerPrefs::GetInt(key, 0);
  if (remaining > 0) return remaining;
  PlayerPrefs::SetInt(key, 0);
  return 0;
}

// `StoreItemTier` is the best tier possible, and the tests run down from it. Chances are
// thresholds from the top of the 0 to 1 range, not added together. For an epic chest with the
// default chances, 0.97 gives Epic, 0.92 Legendary, 0.85 Rare, 0.75 Uncommon and 0.5 Common, so
// Legendary covers just the 0.05 left between its threshold and Epic's.
ItemTier StoreService::TierForDraw(const StoreItemConfig& item, float v) {
  switch (item.StoreItemTier) {
    case ItemTier::Epic:
      if (v > 1 - item.EpicEquipmentPercentageChance) return ItemTier::Epic;
      [[fallthrough]];
    case ItemTier::Legendary:
      if (v > 1 - item.LegendaryEquipmentPercentageChance) return ItemTier::Legendary;
      [[fallthrough]];
    case ItemTier::Rare:
      if (v > 1 - item.RareEquipmentPercentageChance) return ItemTier::Rare;
      [[fallthrough]];
    case ItemTier::Uncommon:
      if (v > 1 - item.UnCommonEquipmentPercentageChance) return ItemTier::Uncommon;
      return ItemTier::Common;
    case ItemTier::Common:
      return ItemTier::Common;
  }
  return item.StoreItemTier;
}

ItemTier StoreService::GetRandomChanceForTierItem(const StoreItemConfig& item) {
  return TierForDraw(item, engine::Random::value());
}

// The first chests follow a fixed list of equipment types: with two entries, opened counts 0 and 1
// use them, and from 2 on the draw is not tied to a type. The pick settles which piece, and the
// second lookup fetches it at the requested tier.
std::shared_ptr<EquipmentConfig> StoreService::PickChestEquipment(ItemTier tier) {
  auto* finder = ConfigFinder::Instance();
  auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  if (!equipment || !_playerData) return nullptr;
  const int opened = _playerData->PlayerGeneralData()->StoreChestOpenedCount;
  const auto& initial =
      _storeConfig ? _storeConfig->InitialGuarenteedEquipmentTypesFromStoreChest : std::vector<EquipmentType>{};
  auto picked = opened >= 0 && opened < static_cast<int>(initial.size())
                    ? equipment->GetSingleWeightedEquipmentItemFromType(initial[opened], nullptr)
                    : equipment->GetSingleWeightedEquipmentItem(nullptr);
  return picked ? equipment->GetEquipmentConfigFromID(picked->EquipmentID, tier) : nullptr;
}

// Rolls one piece per unit of quantity: a pack chest with entries of 2 and 3 makes five rolls,
// each using its entry's chances. The attempt counter and the guaranteed tier belong to the chest
// `item` itself.
std::vector<std::shared_ptr<EquipmentConfig>> StoreService::ProcessEquipmentChest(const StoreItemConfig& item) {
  std::vector<std::shared_ptr<EquipmentConfig>> rolled;
  GrantCommits::Batch batch;
  auto roll = [&](const StoreItemConfig& rollItem) {
    bool guaranteed = false;
    if (item.HasGuaranteedTierAfterAttempts) {
      // The attempt is counted before the check, so the roll that reaches the limit is itself the
      // guaranteed one.
      IncrementAttemptsForGuaranteedTier(item);
      guaranteed = GetRemainingAttemptsForGuaranteedTier(item) <= 0;
    }
    const ItemTier tier = guaranteed ? item.StoreItemTier : GetRandomChanceForTierItem(rollItem);
    auto equipment = PickChestEquipment(tier);
    if (equipment) {
      rolled.push_back(equipment);
      GrantEquipment(*equipment);
    } else {
      Log::Error("[StoreService] Chest '" + item.StoreItemUniqueID + "' found no equipment at tier " + EnumName(tier));
    }
    // Raised after the pick and the grant, which may both read the current count, and also when no
    // equipment was found.
    if (_playerData) _playerData->PlayerGeneralData()->StoreChestOpenedCount += 1;
  };
  if (item.IsPackOfItems) {
    for (const auto& entry : item.PackItems)
      if (entry)
        for (int i = 0; i < entry->ResourceQuantityData.Quantity; ++i) roll(*entry);
  } else {
    for (int i = 0; i < item.ResourceQuantityData.Quantity; ++i) roll(item);
  }
  GrantCommits::Request();
  // The batch lasts until the function returns, so listeners run before the commit is written.
  OnEquipmentChestOpened.Invoke(rolled, item.IsGoldEquipmentChest);
  return rolled;
}

void StoreService::OpenRemainingCardPacks() {
  auto* packs = Service<CardPackService>::Get();
  if (!packs) return;
  // Fixed up front so the loop is bounded, and used to tell `OpenCardPack` whether another pack
  // follows: for 3 packs true, true, false.
  const int total = packs->TotalCardPacksLeftToOpen();
  for (int i = 0; i < total; ++i) {
    KelvaPackTier tier = KelvaPackTier::Free;
    bool found = false;
    for (KelvaPackTier t : {KelvaPackTier::Standard, KelvaPackTier::Mid, KelvaPackTier::Best, KelvaPackTier::Free})
      if (packs->CardPacksLeftToOpen(t) > 0) {
        tier = t;
        found = true;
        break;
      }
    if (!found) break;
    packs->OpenCardPack(tier, i + 1 < total, nullptr, true);
  }
}

bool StoreService::IsPackBought(const StoreItemConfig& item) const {
  return PlayerPrefs::HasKey(cStoreItemPrefix + item.StoreItemUniqueID);
}

}  // namespace Quenzo

namespace Quenzo {

using platform::publisher::InAppPurchases;
using platform::publisher::ProductInfo;

void StoreService::Update() {
  // Comes before the timeout check, so a purchase answered during this call has already left
  // `_pending`.
  InAppPurchases::Update();
  const float now = engine::Time::unscaledTime();
  for (auto it = _pending.begin(); it != _pending.end();) {
    if (now - it->second < cPurchaseTimeoutSeconds) {
      ++it;
      continue;
    }
    Log::Error("[StoreService] The purchase of '" + it->first + "' had no answer after " +
               std::to_string(static_cast<int>(cPurchaseTimeoutSeconds)) + " seconds; it is given up");
    // Once erased, a later report for this id is treated as not asked for. The spinner goes when
    // no other purchase is waiting.
    it = _pending.erase(it);
    ShowError(StoreErrorCode::PaymentProcessFailed);
    if (_pending.empty()) ShowSpinner(false);
  }
}

void StoreService::ShowSpinner(bool shown) {
  // Callers may repeat a state; the event is raised on a change alone.
  if (_spinner == shown) return;
  _spinner = shown;
  OnSpinnerChanged.Invoke(shown);
}

void StoreService::ShowError(StoreErrorCode code) {
  auto [title, body] = GetErrorStringsFromErrorCode(code);
  OnPurchaseError.Invoke(title, body);
  OnPurchaseFailed.Invoke(code);
}

std::pair<std::string, std::string> StoreService::GetErrorStringsFromErrorCode(StoreErrorCode code) {
  switch (code) {
    case StoreErrorCode::InsufficientHC:
      return {"Insufficient Gems", "You can obtain more gems from the store."};
    case StoreErrorCode::InsufficientSC:
      return {"Insufficient Runes", "You can obtain more runes from the store."};
    case StoreErrorCode::PaymentProcessFailed:
      return {"Payment failed", "Please retry, payment has been cancelled."};
    // `PayFor` reports `None` for a failed STARC or resource payment, so those end up with this
    // text.
    default:
      return {"Unknown", "An unknown error occured!"};
  }
}

std::string StoreService::GetBrazikPurchasingErrorCode(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "The In-App Purchasing is not available.";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "This transaction has stopped because the same one is currently pending.";
    case PurchaseFailureReason::ProductUnavailable:
      return "You can't buy this product because it's unavailable.";
    case PurchaseFailureReason::UserCancelled:
      return "You have canceled this purchase.";
    case PurchaseFailureReason::PaymentDeclined:
      return "This transaction has stopped because the payment failed.";
    case PurchaseFailureReason::DuplicateTransaction:
      return "This transaction has failed because you already did it.";
    default:
      return "An unknown error has just happened, this transaction has failed.";
  }
}

void StoreService::OfferItemToUser(const StoreItemConfig& item, std::function<void()> onCancel) {
  if (auto* offer = Service<StoreItemOffer>::Get()) {
    offer->OfferItemToUser(item, std::move(onCancel));
    return;
  }
  Log::Error("[StoreService] No confirmation to offer '" + item.StoreItemUniqueID + "' with");
  // Without a popup nobody would close the question, so the caller is told at once.
  if (onCancel) onCancel();
}

void StoreService::UserSelectedItemToPurchase(const StoreItemConfig& item) {
  // Whatever the attempt's outcome, the question that led to it is answered.
  struct CloseOffer {
    ~CloseOffer() {
      if (auto* offer = Service<StoreItemOffer>::Get()) offer->CloseOffer();
    }
  } closeOffer;
  if (item.CurrencyType == CurrencyType::Cash) {
    // One purchase per id at a time: `_pending` is keyed by id and could not tell two apart.
    if (_pending.count(item.StoreItemUniqueID)) {
      Log::Error("[StoreService] A purchase of '" + item.StoreItemUniqueID + "' is already under way");
      return;
    }
    // Recorded before `BuyProduct`, so an answer given inside that call is recognised. `Update`
    // measures the timeout from this time on the same clock.
    _pending[item.StoreItemUniqueID] = engine::Time::unscaledTime();
    ShowSpinner(true);
    InAppPurchases::BuyProduct(item.StoreItemUniqueID);
    return;
  }
  // The callbacks run before `PurchaseNonCashItem` returns, so the pointer to the caller's item
  // stays valid.
  const StoreItemConfig* bought = &item;
  PurchaseNonCashItem(
      item, [this, bought] { OnPurchaseCompleted.Invoke(*bought); }, [this](StoreErrorCode code) { ShowError(code); });
}

bool StoreService::PayFor(const StoreItemConfig& item, StoreErrorCode& failure) {
  // A fractional price is affordable when the balance reaches it, and costs its whole part.
  const int cost = static_cast<int>(item.StoreItemCost);
  auto* currency = Service<CurrencyService>::Get();
  switch (item.CurrencyType) {
    case CurrencyType::SC:
    case CurrencyType::HC:
    case CurrencyType::STARC: {
      failure = item.CurrencyType == CurrencyType::HC   ? StoreErrorCode::InsufficientHC
                : item.CurrencyType == CurrencyType::SC ? StoreErrorCode::InsufficientSC
                                                        : StoreErrorCode::None;
      if (!currency || item.StoreItemCost > static_cast<double>(currency->Balance(item.CurrencyType))) return false;
      return currency->Spend(item.CurrencyType, cost);
    }
    case CurrencyType::Resource: {
      failure = StoreErrorCode::None;
      auto* finder = ConfigFinder::Instance();
      auto* resources = finder ? finder->AllResourcesConfig() : nullptr;
      auto resource = resources ? resources->GetResourceFromID(item.SecondaryPurchaseOptionResourceID) : nullptr;
      auto* grants = Service<CharacterGrants>::Get();
      // At least one unit is taken, also when the price truncates to 0, such as 0.5.
      return resource && grants && grants->TakeResource(*resource, std::max(1, cost));
    }
    default:
      failure = StoreErrorCode::None;
      return false;
  }
}

void StoreService::PurchaseNonCashItem(const StoreItemConfig& item, const std::function<void()>& onComplete,
                                       const std::function<void(StoreErrorCode)>& onFailed) {
  if (item.CurrencyType == CurrencyType::None) {
    // For a free item the completion callback comes before the grant; for a paid one it comes
    // after the batch has closed.
    if (onComplete) onComplete();
    ProcessItem(item, true, 1);
    return;
  }
  if (item.CurrencyType == CurrencyType::Cash) {
    Log::Error("[StoreService] '" + item.StoreItemUniqueID + "' is sold for real money only");
    if (onFailed) onFailed(StoreErrorCode::PaymentProcessFailed);
    return;
  }
  {
    // The price and the goods go down together.
    GrantCommits::Batch batch;
    StoreErrorCode failure = StoreErrorCode::None;
    if (!PayFor(item, failure)) {
      Log::Info("[StoreService] Cannot pay for '" + item.StoreItemUniqueID + "' (" + EnumName(failure) + ")");
      if (onFailed) onFailed(failure);
      return;
    }
    ProcessItem(item, true, 1);
  }
  if (onComplete) onComplete();
}

// The result says whether the purchase counts as delivered, and `OnPurchaseComplete` hands it back
// to the platform. An id that was not pending, a product that is not a cash item, and a failed
// save all give false.
bool StoreService::OnPurchasedItemWithCash(const std::string& productID) {
  // Erasing doubles as the check that the purchase was asked for, so a second report of the same
  // one is refused.
  const bool asked = _pending.erase(productID) > 0;
  if (_pending.empty()) ShowSpinner(false);
  if (!asked) {
    Log::Error("[StoreService] A purchase of '" + productID +
               "' was reported that this game never asked for; nothing is delivered");
    return false;
  }
  auto item = _storeConfig ? _storeConfig->FindStoreItemConfig(productID) : nullptr;
  if (!item || item->CurrencyType != CurrencyType::Cash) {
    Log::Error("[StoreService] User purchased item not found in StoreConfig: " + productID);
    return false;
  }
  ProcessItem(*item, true, 1);
  // Reads the outcome of the commit `ProcessItem` has just made. This holds when no batch or hold
  // is open around the call; otherwise the flag would still describe an earlier commit.
  if (!GrantCommits::LastSucceeded()) {
    Log::Error("[StoreService] The purchase of '" + productID + "' could not be saved; it is not taken as delivered");
    return false;
  }
  OnPurchaseCompleted.Invoke(*item);
  return true;
}

// The title is the general payment text and the body explains the platform's reason. Erasing an id
// that is not pending does nothing.
void StoreService::OnPurchasedItemWithCashFailed(PurchaseFailureReason reason, const std::string& productID) {
  _pending.erase(productID);
  OnPurchaseError.Invoke(GetErrorStringsFromErrorCode(StoreErrorCode::PaymentProcessFailed).first,
                         GetBrazikPurchasingErrorCode(reason));
  Log::Error(std::string("[StoreService] Purchasing of item failed for: ") +
             platform::publisher::PurchaseFailureReasonName(reason) + " id: " + productID);
  if (_pending.empty()) ShowSpinner(false);
}

void StoreService::OnInitializeSuccess() {
  _initStoreFailure = false;
  Log::Info("[PurchaseDelegate] Ready and initialized");
  RefreshRemainingRVsAvailableForDay();
}

void StoreService::OnInitializeFailure(PurchaseFailureReason reason) {
  _initStoreFailure = true;
  // Offline, with no store account, this is how every launch goes: worth a line, not an error.
  Log::Warning(std::string("[PurchaseDelegate] Orvane purchase delegate failed for: ") +
               platform::publisher::PurchaseFailureReasonName(reason));
}

bool StoreService::OnPurchaseComplete(const ProductInfo& product, const std::string& /*validation*/) {
  return OnPurchasedItemWithCash(product.ProductId);
}

void StoreService::OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo& product,
                                     const std::string& /*description*/) {
  OnPurchasedItemWithCashFailed(reason, product.ProductId);
}

void StoreService::OnIAPProductsListChanged(const std::vector<std::string>& /*productIds*/) {}

void StoreService::RefreshRemainingRVsAvailableForDay() {
  if (!_playerData) return;
  auto& general = *_playerData->PlayerGeneralData();
  // Integer division drops the hours: 49 hours after the epoch is day 2.
  const int today = static_cast<int>(TimeService::TimeNow().time_since_epoch() / std::chrono::hours(24));
  // A different day in either direction clears the counts. `ProcessItem` comes here before its
  // commit request, so a new day is part of what that commit covers.
  if (general.DaysSinceEpochOnLastSave == today) return;
  general.DaysSinceEpochOnLastSave = today;
  general.StoreItemRVAwardedCountForDay.clear();
}

void StoreService::IncrementRVsWatchedCountForStoreItem(const StoreItemConfig& item) {
  if (_playerData) _playerData->PlayerGeneralData()->StoreItemRVAwardedCountForDay[item.StoreItemUniqueID] += 1;
}

int StoreService::GetRVsWatchedCountForStoreItem(const StoreItemConfig& item) const {
  if (!_playerData) return 0;
  const auto& counts = _playerData->PlayerGeneralData()->StoreItemRVAwardedCountForDay;
  auto it = counts.find(item.StoreItemUniqueID);
  const int count = it == counts.end() ? 0 : std::max(0, it->second);
  // Kept within 0 and the limit: 5 recorded against a limit of 3 reads as 3.
  return std::min(count, item.RVLimitPerDay);
}

int StoreService::GetRemainingRVsAvailableForStoreItem(const StoreItemConfig& item) const {
  // A limit of 0 means no limit: one is reported as left whatever has been watched. Otherwise,
  // with a limit of 3 and 2 watched, 1 remains.
  if (item.RVLimitPerDay == 0) return 1;
  return std::max(0, item.RVLimitPerDay - GetRVsWatchedCountForStoreItem(item));
}

}  // namespace Quenzo
