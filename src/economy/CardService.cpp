#include "economy/CardService.h"

#include "foundation/Service.h"

namespace Quenzo {

CardService::~CardService() { OnDestroy(); }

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

std::shared_ptr<CardData> CardService::GetDataForCard(const std::string& cardID) const {
  for (auto& data : _allCardData)
    if (data && data->CardConfigUniqueID == cardID) return data;
  return nullptr;
}

}  // namespace Quenzo
