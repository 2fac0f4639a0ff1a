#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

class CardData;
class CardUI;

// The area under a card: its upgrade progress and upgrade button when owned, its lock
// reason (and the shop's special offer) when not.
class CardUIDetailContainer : public engine::Component {
 public:
  static constexpr float cHeight = 120;

  // Lays the area out over its own rectangle (of `width`).
  void Build(float width);
  void Init();
  // `cardUI` may be absent (the card info screen).
  void InitDetailContainer(const std::shared_ptr<CardData>& cardData, CardUI* cardUI);
  // The pack view: the copies counted, no upgrade button.
  void InitAsPartOfPack();
  virtual void OnUpgradePressed();
  void OnSpecialOfferPressed();
  void SetProgressBarInstant(float amount);
  void SetCountText(const std::string& text);

  bool UpgradeReadyShown() const;
  bool RewardedVideoShown() const;
  bool ProgressShown() const;
  bool LockedShown() const;
  bool SpecialOfferShown() const;
  float ProgressBar() const;
  const std::string& CountText() const;
  const std::string& CostText() const;
  const std::string& LockText() const;
  bool CostAffordable() const { return _costAffordable; }
  engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }

 protected:
  // Levels the card up, paid in runes or by a video, then redraws and plays the effect.
  void Upgrade(const std::string& videoPlacement);
  virtual void AfterUpgrade(bool paidWithVideo);

  std::shared_ptr<CardData> _cardData;
  engine::Ref<CardUI> _cardUI;
  bool _initialised = false;
  bool _costAffordable = false;
  engine::Ref<engine::GameObject> _upgradeReady, _rewardedVideo, _progress, _locked, _specialOffer;
  engine::Ref<engine::Text> _costText, _countText, _lockText;
  engine::Ref<engine::Image> _fillBar, _buttonImage;
  engine::Ref<engine::Button> _upgradeButton;
};

}  // namespace Quenzo
