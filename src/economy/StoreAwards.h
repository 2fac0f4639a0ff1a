#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Quenzo {

struct StoreItemConfig;

// Where the store presents what it has just granted (the award screen of store items
// registers itself as this service). It presents only: the goods are already the player's.
class StoreAwards {
 public:
  virtual ~StoreAwards() = default;
  virtual void AwardItemsWithViewModel(const std::vector<std::shared_ptr<StoreItemConfig>>& items, bool autoClaim,
                                       float quantityMultiplier, bool offerRV, std::function<void()> onClaimPressed,
                                       std::function<void()> onSequenceFinished) = 0;
};

}  // namespace Quenzo
