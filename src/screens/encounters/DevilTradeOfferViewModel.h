#pragma once
// The devil's offer: the item and the share of health it costs, with accept and decline
// buttons that wake up only after the devil has had its say.
#include <optional>
#include <string>

#include "config/ResourceQuantityData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class DevilTraderOfferEncounter;
class ItemIconDisplay;

class DevilTradeOfferViewModel : public ViewModel {
 public:
  static constexpr float cFadeSeconds = 0.5f;
  static constexpr float cButtonsDelay = 2.0f;

  void Awake() override;
  void Show(const ResourceQuantityData& rewardData, float healthForfeitPercentage,
            DevilTraderOfferEncounter* devilEncounter);
  void Show() override;
  void OnPressAcceptTradeOffer();
  void OnPressDeclineTradeOffer();
  void Hide() override;
  // Opens over the battle with the pool's first item and a quarter of the health
  // (`--show-screen`).
  static bool OpenForShowing();
  // "-27% HP" for 0.27: the share as a whole percentage, cut, without its sign.
  static std::string ForfeitText(float share);

  const std::string& ForfeitShown() const { return _healthPercentageForfeitText->text; }
  const std::string& QuantityShown() const { return _itemQuantityText->text; }
  bool QuantityShowing() const { return _itemQuantityText->gameObject().activeSelf(); }
  ItemIconDisplay& IconDisplay() const { return *_itemIconDisplay; }
  bool ButtonsInteractable() const { return _acceptOrDeclineCanvasGroup->interactable; }

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup, _acceptOrDeclineCanvasGroup;
  engine::Ref<engine::Text> _itemName, _itemQuantityText, _healthPercentageForfeitText;
  engine::Ref<ItemIconDisplay> _itemIconDisplay;
  engine::Ref<DevilTraderOfferEncounter> _devilTradeEncounter;
  std::optional<ResourceQuantityData> _tradeOfferResourceData;
  float _healthForfeitPercentage = 0;
};

}  // namespace Quenzo
