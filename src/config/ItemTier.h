#pragma once
#include "config/ConfigRecord.h"

namespace Quenzo::ClientServerShared {

// Rarity of an item. Legendary comes before Epic; tier tables use the values as row numbers.
enum class ItemTier { Common = 0, Uncommon = 1, Rare = 2, Legendary = 3, Epic = 4 };

QUENZO_ENUM_NAMES(ItemTier, {{ItemTier::Common, "Common"},
                             {ItemTier::Uncommon, "Uncommon"},
                             {ItemTier::Rare, "Rare"},
                             {ItemTier::Legendary, "Legendary"},
                             {ItemTier::Epic, "Epic"}})

inline constexpr int cItemTierCount = 5;

// The slot a piece of equipment is worn in.
enum class EquipmentType { Helmet = 0, Armour = 1, BackPiece = 2 };

QUENZO_ENUM_NAMES(EquipmentType, {{EquipmentType::Helmet, "Helmet"},
                                  {EquipmentType::Armour, "Armour"},
                                  {EquipmentType::BackPiece, "BackPiece"}})

}  // namespace Quenzo::ClientServerShared

namespace Quenzo {
using ClientServerShared::cItemTierCount;
using ClientServerShared::EquipmentType;
using ClientServerShared::ItemTier;
}  // namespace Quenzo
