/*
 * Declares the screen for new cards, whose list of remaining cards doubles as its position: the
 * front entry is the one displayed.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class CardData;
class CardUILoadout;

// Presents newly unlocked cards one per tap, in list order.
class CardUnlockedViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show(const std::vector<std::shared_ptr<CardData>>& cardData, std::function<void()> onComplete);
  // A plain show, as the base class offers it, presents again from the cards that are left; with
  // none left the screen closes itself.
  void Show() override { Show(_newCardData, nullptr); }
  void OnPressedViewModel();
  void Hide() override;

  // Includes the card on display, so it is not the count of cards still to come.
  const std::vector<std::shared_ptr<CardData>>& Remaining() const { return _newCardData; }
  const std::string& TitleText() const { return _title->text; }

 private:
  void Present(const std::shared_ptr<CardData>& record);

  engine::Ref<CardUILoadout> _cardUILoudout;
  engine::Ref<engine::CanvasGroup> _cardCanvasGroup;
  engine::Ref<engine::Text> _title;
  std::vector<std::shared_ptr<CardData>> _newCardData;
  // Taken by Hide, which runs it once and leaves this empty.
  std::function<void()> _onCompleteAction;
};

}  // namespace Quenzo
