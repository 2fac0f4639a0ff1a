/*
 * Keeps the equipment a character owns and wears, shows the worn pieces as models on the body, and
 * answers whether an upgrade or a fuse is possible. Records are matched to their config through
 * the catalogue by ID and tier whenever more is needed. Equipping goes through EquipItemFromData,
 * which frees the slot, shows the model, adds to the worn list and ends in Refresh, so that the
 * stats follow. The stats in turn pull both lists through the sources set in InitPart. Saving is a
 * separate step, which several methods leave to the caller's flag.
 */
#include "loadout/CharacterEquipment.h"

#include <algorithm>
#include <memory>

#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/Wallet.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/GeneralUtils.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"

namespace Quenzo {

using engine::Vector3;

namespace {

std::string IdOf(const CharacterEquipment::Data& data) { return data.EquipmentID.value_or(""); }
std::string SeedOf(const CharacterEquipment::Data& data) { return data.EquipmentItemSeed.value_or(""); }

// How a slot's piece sits on the body when its template does not place it.
struct SlotLook {
  engine::PrimitiveType shape;
  Vector3 position, scale;
};

// Position and scale are local to the body the piece hangs under: the helmet sits 1.85 up, the
// armour 1.15, the back piece 1.1 up and -0.3 along z. A type outside the three cases gets a unit
// box at the origin.
SlotLook LookOf(EquipmentType type) {
  switch (type) {
    case EquipmentType::Helmet:
      return {engine::PrimitiveType::Sphere, {0, 1.85f, 0}, {0.5f, 0.32f, 0.5f}};
    case EquipmentType::Armour:
      return {engine::PrimitiveType::Box, {0, 1.15f, 0}, {0.62f, 0.6f, 0.42f}};
    case EquipmentType::BackPiece:
      return {engine::PrimitiveType::Box, {0, 1.1f, -0.3f}, {0.55f, 0.75f, 0.08f}};
  }
  return {engine::PrimitiveType::Box, {}, {1, 1, 1}};
}

// Colours the plain shape that ShowPiece builds; a piece made from a template keeps its own
// materials. A tier outside the cases comes out white.
engine::Color TierColour(ItemTier tier) {
  switch (tier) {
    case ItemTier::Common:
      return {0.62f, 0.62f, 0.62f, 1};
    case ItemTier::Uncommon:
      return {0.3f, 0.75f, 0.3f, 1};
    case ItemTier::Rare:
      return {0.25f, 0.5f, 0.95f, 1};
    case ItemTier::Legendary:
      return {0.95f, 0.65f, 0.1f, 1};
    case ItemTier::Epic:
      return {0.65f, 0.25f, 0.9f, 1};
  }
  return {1, 1, 1, 1};
}

}  // namespace

void CharacterEquipment::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  // The stats read what this part wears and owns.
  if (auto* properties = character.CharacterProperties()) {
    // Both sources hold a Ref to this part, not a bare pointer, so if the properties ask after the
    // part is gone they get an empty list.
    engine::Ref<CharacterEquipment> self(this);
    auto items = [self](bool worn) {
      std::vector<CharacterEquipmentItem> out;
      if (!self) return out;
      for (const auto& d : worn ? self->_currentlyEquippedItems : self->_ownedEquipment)
        out.push_back({IdOf(d), d.ItemTier, d.ItemLevel, d.EquipmentType});
      return out;
    };
    properties->SetWornEquipmentSource([items] { return items(true); });
    properties->SetOwnedEquipmentSource([items] { return items(false); });
  }
}

// Passes the level of the record, not of the config, and skips records the catalogue cannot
// resolve. The visitor must not equip or unequip, since that changes the list being walked.
void CharacterEquipment::ForEachWornItem(const std::function<void(const EquipmentConfig&, int)>& visit) const {
  for (const auto& worn : _currentlyEquippedItems)
    if (auto config = ConfigOf(worn)) visit(*config, worn.ItemLevel);
}

const AllEquipmentConfig* CharacterEquipment::Catalogue() const {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllEquipmentConfig() : nullptr;
}

// ID and tier together choose the config. The result can be null, for instance without a
// catalogue, so callers test it before use.
std::shared_ptr<EquipmentConfig> CharacterEquipment::ConfigOf(const Data& data) const {
  const auto* catalogue = Catalogue();
  return catalogue ? catalogue->GetEquipmentConfigFromID(IdOf(data), data.ItemTier) : nullptr;
}

void CharacterEquipment::LoadSaved(const ClientServerShared::PlayerEquipmentData& saved) {
  if (_loaded) return;
  // Set before the work starts, so a second call changes nothing. Worn records go through
  // EquipItemFromData to get their model and slot, with saving off so that no commit is made from
  // half-read lists.
  _loaded = true;
  for (const auto& worn : saved.EquippedItems) EquipItemFromData(&worn, false);
  for (const auto& owned : saved.OwnedEquipment) _ownedEquipment.push_back(owned);
}

// The random seed is what later tells this copy from others with the same ID and tier. The
// returned reference points into the owned vector, so use it before the next grant or removal.
CharacterEquipment::Data& CharacterEquipment::GrantEquipmentToPlayer(const EquipmentConfig& config, bool save) {
  Data data;
  data.EquipmentItemSeed = GeneralUtils::RandomString(cSeedLength);
  data.ItemUniqueID = config.UniqueID;
  data.EquipmentID = config.EquipmentID;
  data.ItemLevel = std::max(1, config.ItemLevel);
  data.ItemTier = config.ItemTier;
  data.EquipmentType = config.EquipmentType;
  _ownedEquipment.push_back(data);
  engine::Log::Info("[CharacterEquipment] Granted equipment item: " + config.EquipmentID + " " +
                    std::string(EnumName(config.ItemTier)));
  Refresh();
  if (save) SaveEquipment();
  return _ownedEquipment.back();
}

// Takes the record as it is, so one that already has its seed and level, such as a fused item,
// keeps them. The returned reference is as short-lived as in the other overload.
CharacterEquipment::Data& CharacterEquipment::GrantEquipmentToPlayer(const Data& data, bool save) {
  _ownedEquipment.push_back(data);
  Refresh();
  if (save) SaveEquipment();
  return _ownedEquipment.back();
}

void CharacterEquipment::RemoveEquipmentFromPlayer(const Data& data) {
  auto it = std::find(_ownedEquipment.begin(), _ownedEquipment.end(), data);
  if (it != _ownedEquipment.end()) _ownedEquipment.erase(it);
  SaveEquipment();
}

void CharacterEquipment::EquipItemFromData(const Data* data, bool save) {
  if (!data) {
    engine::Log::Error("CharacterEquipmentData passed into equip item is null");
    return;
  }
  // An item the catalogue does not know at this tier is left alone, before anything worn has been
  // touched.
  auto config = ConfigOf(*data);
  if (!config) return;
  // A copy first: the record may be the slot's own, which the unequip below replaces.
  const Data record = *data;
  std::optional<Data>* slot = nullptr;
  switch (config->EquipmentType) {
    case EquipmentType::Helmet:
      slot = &_currentEquippedHelmetData;
      break;
    case EquipmentType::Armour:
      slot = &_currentEquippedArmourData;
      break;
    case EquipmentType::BackPiece:
      slot = &_currentEquippedBackPieceData;
      break;
  }
  // One piece per slot: the old one leaves the list and the body before the new one is shown.
  // Saving is off here so that no commit is made between the two steps.
  if (slot && *slot) UnEquipItem(**slot, false);
  ShowPiece(*config);
  if (slot) *slot = record;
  Battle::PlaySound("EquipItem");
  _currentlyEquippedItems.push_back(record);
  if (save) SaveEquipment();
  Refresh();
  engine::Log::Info("[CharacterEquipment] Equipped item with ID: " + IdOf(record));
}

bool CharacterEquipment::EquipItemWithoutSaving(const EquipmentConfig& item) {
  Data data;
  data.EquipmentItemSeed = "none";
  data.ItemUniqueID = item.UniqueID;
  data.EquipmentID = item.EquipmentID;
  data.ItemLevel = 1;
  // EquipItemFromData looks the item up by this tier, so it needs a Common entry in the catalogue
  // to be worn; the tier and level of the config passed in are not used.
  data.ItemTier = ItemTier::Common;
  data.EquipmentType = item.EquipmentType;
  const size_t before = _currentlyEquippedItems.size();
  EquipItemFromData(&data, false);
  return _currentlyEquippedItems.size() > before;
}

// Matches by equipment ID, so a worn record of the same item with another seed goes too;
// RemoveFromWornList goes by seed instead.
void CharacterEquipment::UnEquipItem(const Data& data, bool save) {
  // A copy, because the caller may pass an element of the worn list, and erase_if moves elements
  // while the comparison still reads the record.
  const Data record = data;
  if (auto config = ConfigOf(record)) RemovePiece(config->EquipmentType);
  std::erase_if(_currentlyEquippedItems, [&](const Data& worn) { return worn.EquipmentID == record.EquipmentID; });
  if (save) SaveEquipment();
  Refresh();
  engine::Log::Info("[CharacterEquipment] UnEquipped item with ID: " + IdOf(record));
}

bool CharacterEquipment::RemoveFromWornList(const Data& data) {
  const Data record = data;
  return std::erase_if(_currentlyEquippedItems,
                       [&](const Data& worn) { return worn.EquipmentItemSeed == record.EquipmentItemSeed; }) > 0;
}

// Clears the shown models only. The worn list and the slot records stay, so the worn source still
// reports the items.
void CharacterEquipment::ResetToDefault() {
  RemovePiece(EquipmentType::Helmet);
  RemovePiece(EquipmentType::Armour);
  RemovePiece(EquipmentType::BackPiece);
}

void CharacterEquipment::ShowPiece(const EquipmentConfig& config) {
  // The old model goes first; storing the new one below would otherwise lose track of it and leave
  // it on the body.
  RemovePiece(config.EquipmentType);
  engine::Transform* body = _character ? &_character->transform() : &transform();
  engine::GameObject* piece = nullptr;
  // A template brings its own placement. The coloured shape is built only when there is no
  // template or it yields nothing.
  if (engine::Templates::Exists(config.EquipmentItemPrefab.name)) piece = config.EquipmentItemPrefab.Instantiate(body);
  if (!piece) {
    const SlotLook look = LookOf(config.EquipmentType);
    piece = engine::GameObject::Create("Equipment-" + config.EquipmentID, body);
    piece->transform().SetLocalPosition(look.position);
    piece->transform().SetLocalScale(look.scale);
    piece->AddComponent<engine::MeshFilter>()->mesh = look.shape;
    auto material = std::make_shared<engine::Material>(nullptr, "Equipment");
    material->SetColor(TierColour(config.ItemTier));
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  }
  switch (config.EquipmentType) {
    case EquipmentType::Helmet:
      _helmet = piece;
      break;
    case EquipmentType::Armour:
      _armour = piece;
      break;
    case EquipmentType::BackPiece:
      _backPiece = piece;
      break;
  }
}

// Whatever is neither helmet nor armour counts as the back piece, so a new equipment type needs
// its own branch here. An empty slot is fine.
void CharacterEquipment::RemovePiece(EquipmentType type) {
  engine::Ref<engine::GameObject>* shown = type == EquipmentType::Helmet   ? &_helmet
                                           : type == EquipmentType::Armour ? &_armour
                                                                           : &_backPiece;
  if (auto* go = shown->Get()) engine::Destroy(go);
  *shown = nullptr;
}

CharacterEquipment::Data* CharacterEquipment::SetEquipmenItemDataToLevel(const Data& data, int level) {
  auto it = std::find_if(_ownedEquipment.begin(), _ownedEquipment.end(),
                         [&](const Data& owned) { return owned.EquipmentItemSeed == data.EquipmentItemSeed; });
  if (it == _ownedEquipment.end()) {
    engine::Log::Error("[CharacterEquipment] This equipment seed doesn't seem to be owned: " + SeedOf(data) + " / " +
                       IdOf(data) + " ");
    return nullptr;
  }
  auto config = ConfigOf(*it);
  // Without a config the limit is 5. The limit itself can be reached: with a maximum of 5, level 5
  // is set, while 6 is refused and the record comes back unchanged. A refusal therefore shows in
  // the returned level, not in a null. Levels below 1 become 1.
  const int maxLevel = config ? config->MaxItemLevel : 5;
  if (level > maxLevel) {
    engine::Log::Error("[CharacterEquipment] This equipment item is already at max level: " +
                       std::to_string(it->ItemLevel) + " / " + std::to_string(maxLevel) + " ");
    return &*it;
  }
  it->ItemLevel = std::max(1, level);
  // The worn copy is the same item: it carries the new level too.
  for (auto& worn : _currentlyEquippedItems)
    if (worn.EquipmentItemSeed == it->EquipmentItemSeed) worn.ItemLevel = it->ItemLevel;
  for (auto* slot : {&_currentEquippedHelmetData, &_currentEquippedArmourData, &_currentEquippedBackPieceData})
    if (*slot && (*slot)->EquipmentItemSeed == it->EquipmentItemSeed) (*slot)->ItemLevel = it->ItemLevel;
  Refresh();
  engine::Log::Info("[CharacterEquipment] Set item to level: " + std::to_string(it->ItemLevel) + " / " +
                    std::to_string(maxLevel));
  SaveEquipment();
  return &*it;
}

int CharacterEquipment::SoftCurrency() const {
  auto* wallet = Service<Wallet>::Get();
  return wallet ? wallet->SoftCurrency() : 0;
}

int CharacterEquipment::CarriedScrollsFor(const Data& data) const {
  const auto* catalogue = Catalogue();
  auto scroll = catalogue ? catalogue->GetRequiredScrollResourceConfig(IdOf(data), data.ItemTier) : nullptr;
  auto* bag = Service<PlayerResources>::Get();
  return scroll && bag ? bag->GetAmount(*scroll) : 0;
}

// The level passed is the one to be reached, and the costs are read for it: an item at level 3 is
// asked about with level 4. Having exactly the cost is enough, but the item must also be below its
// own maximum.
bool CharacterEquipment::CheckIfPlayerCanAffordUpgradeForLevel(const Data& data, int level) const {
  const auto* catalogue = Catalogue();
  auto config = ConfigOf(data);
  if (!catalogue || !config) return false;
  return CarriedScrollsFor(data) >= catalogue->GetUpgradeScrollCostForLevel(data.ItemTier, level) &&
         SoftCurrency() >= catalogue->GetUpgradeRuneCostForLevel(data.ItemTier, level) &&
         data.ItemLevel < config->MaxItemLevel;
}

bool CharacterEquipment::CanAffordUpgradeOnAnyEquippedItem() const {
  return std::any_of(_currentlyEquippedItems.begin(), _currentlyEquippedItems.end(),
                     [&](const Data& worn) { return CheckIfPlayerCanAffordUpgradeForLevel(worn, worn.ItemLevel + 1); });
}

// Nothing fuses out of Epic, the top tier. Otherwise three copies of the same ID and tier are
// needed, the item itself included when it is owned: two give false, three give true.
bool CharacterEquipment::CheckIfEquipmentOwnedQuantityEnoughForFusing(const Data& data) const {
  if (data.ItemTier == ItemTier::Epic) return false;
  const auto copies = std::count_if(_ownedEquipment.begin(), _ownedEquipment.end(), [&](const Data& owned) {
    return owned.EquipmentID == data.EquipmentID && owned.ItemTier == data.ItemTier;
  });
  return copies > 2;
}

bool CharacterEquipment::CheckIfEquipmentFuseAvailableForAnyItem() const {
  return std::any_of(_ownedEquipment.begin(), _ownedEquipment.end(),
                     [&](const Data& owned) { return CheckIfEquipmentOwnedQuantityEnoughForFusing(owned); });
}

std::pair<int, int> CharacterEquipment::GetInvestedResourcesForItems(const std::vector<Data>& items) const {
  const auto* catalogue = Catalogue();
  int runes = 0, scrolls = 0;
  if (!catalogue) return {0, 0};
  for (const auto& item : items)
    for (int level = 2; level <= item.ItemLevel - 1; ++level) {
      runes += catalogue->GetUpgradeRuneCostForLevel(item.ItemTier, level);
      scrolls += catalogue->GetUpgradeScrollCostForLevel(item.ItemTier, level);
    }
  return {runes, scrolls};
}

std::optional<CharacterEquipment::Data>
CharacterEquipment::GetNextTierCharacterEquipmentDataWithInvestmentFromFusedItems(const std::vector<Data>& fused,
                                                                                  const Data& current) const {
  const auto* catalogue = Catalogue();
  const auto nextTier = static_cast<ItemTier>(static_cast<int>(current.ItemTier) + 1);
  auto next = catalogue && current.ItemTier != ItemTier::Epic
                  ? catalogue->GetEquipmentConfigFromID(IdOf(current), nextTier)
                  : nullptr;
  if (!next) {
    engine::Log::Error("Tier: " + std::string(EnumName(nextTier)) + " not found for item with ID: " + IdOf(current));
    return std::nullopt;
  }
  // What was spent on the fused items sets the starting level of the new one. Only the items in
  // the list count, so `current` adds its share only when it is listed too. The result is not
  // added to the owned list; that is left to the caller.
  const auto [runes, scrolls] = GetInvestedResourcesForItems(fused);
  Data data;
  data.EquipmentType = next->EquipmentType;
  data.ItemTier = next->ItemTier;
  data.ItemUniqueID = next->UniqueID;
  data.EquipmentID = next->EquipmentID;
  data.EquipmentItemSeed = GeneralUtils::RandomString(cSeedLength);
  data.ItemLevel = catalogue->GetLevelForRuneAndScrollInvestment(next->ItemTier, runes, scrolls);
  return data;
}

void CharacterEquipment::SaveEquipment() {
  if (auto* checkpoints = Service<SaveCheckpoints>::Get()) checkpoints->CacheSaveCheckpoint();
}

// Stats first, then the notice, so whoever reacts to EquipmentChanged finds them refreshed.
// Without a character it does nothing.
void CharacterEquipment::Refresh() {
  auto* character = _character.Get();
  if (!character) return;
  if (auto* properties = character->CharacterProperties()) properties->RefreshCharacterProperties();
  character->EquipmentChanged();
}

}  // namespace Quenzo
