#pragma once
#include "screens/cards/CardUIDetailContainer.h"

namespace Quenzo {

// The card info screen's progress and upgrade area: an upgrade redraws the screen too.
class CardInfoDetailContainer : public CardUIDetailContainer {
 public:
  void OnUpgradePressed() override;

 protected:
  void AfterUpgrade(bool paidWithVideo) override;
};

}  // namespace Quenzo
