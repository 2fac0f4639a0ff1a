#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "economy/CardPackService.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class CardPackUI;

// One card pack presented: it rises and turns, a tap opens it into its cards with the copies
// received, a further tap closes it. The cards are already the player's when it shows.
// Packs opened while one is on screen wait their turn.
class OpenKelvaPackViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show(KelvaPackTier tier, const CardPackData& cardPackData, bool hasMoreToOpen, std::function<void()> onComplete);
  void Show() override;
  void OnPackPressed();
  void Hide() override;

  bool PackOpened() const { return _packOpened; }
  const std::vector<engine::Ref<CardPackUI>>& CardWidgets() const { return _cards; }
  // "x{n}" per tier in the order Free, Standard, Mid, Best; empty for a hidden group.
  std::vector<std::string> RemainingTexts() const;
  bool RemainingPanelShown() const;
  bool TapToOpenShown() const;
  bool TapToCloseShown() const;
  std::size_t Waiting() const { return _queue.size(); }

 private:
  struct Opening {
    KelvaPackTier tier;
    CardPackData pack;
    bool hasMoreToOpen;
  };
  void Present(const Opening& opening);
  void ClearCards();

  CardPackData _cardPackData;
  KelvaPackTier _tier = KelvaPackTier::Standard;
  bool _packOpened = false;
  bool _hasMoreToOpen = false;
  bool _presenting = false;
  std::function<void()> _onCompleteAction;
  std::deque<Opening> _queue;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _packXYZ, _cardParent;
  engine::Ref<engine::GameObject> _tapToOpen, _tapToClose, _rewards, _remaining;
  engine::Ref<engine::Text> _remainingTexts[4];
  engine::Ref<engine::Image> _packModel;
  std::vector<engine::Ref<CardPackUI>> _cards;
};

}  // namespace Quenzo
