#pragma once
#include <optional>
#include <string>

#include "config/ResourceQuantityData.h"
#include "data/SaveRecords.h"

namespace Quenzo {

// One listed entry of the item grid: an owned item or a carried resource, never both.
struct CharacterItemsData {
  std::optional<ClientServerShared::CharacterEquipmentData> CharacterEquipmentData;
  std::optional<Quenzo::ResourceQuantityData> ResourceQuantityData;
};

// A header entry; nothing fills its text.
struct CharacterItemHeaderData : CharacterItemsData {
  std::string HeaderText;
};

}  // namespace Quenzo
