#pragma once
#include <string>

#include "progression/encounters/MarketOwner.h"

namespace Quenzo {

// The devil's figure: its offer pose is held until something else plays.
class TraderOfferMarketOwner : public MarketOwner {
 public:
  std::string _offerClip;
  void PlayOfferClip() { PlayHeld(_offerClip); }
};

}  // namespace Quenzo
