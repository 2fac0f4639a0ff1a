#pragma once
#include <functional>

namespace Quenzo {

struct StoreItemConfig;

// Where the store asks the player to confirm a purchase (the confirmation popup registers
// itself as this service). `onClosed` runs when the question closes, bought or not.
class StoreItemOffer {
 public:
  virtual ~StoreItemOffer() = default;
  virtual void OfferItemToUser(const StoreItemConfig& item, std::function<void()> onClosed) = 0;
  // Closes the question after a purchase attempt or a grant.
  virtual void CloseOffer() = 0;
};

}  // namespace Quenzo
