#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class ScrollRect;
}

namespace Quenzo {

class CardData;
class CardUI;

// The armory tab: every armour, ball and skill card, owned or locked, with its upgrade
// progress; leaving it marks the new cards seen.
class ArmoryViewModel : public ViewModel {
 public:
  static constexpr float cTopOffset = 320, cBottomOffset = 185;

  void Awake() override;
  void Show() override;
  void Hide() override;
  void RefreshActiveCardUI();
  void GoToScrollPositionForData(const CardData& data);
  void OnFreeBoosterPressed();

  // The save's unseen cards; null without a loaded profile.
  static std::vector<std::string>* NewCardIDsNotSeenInArmory();
  static bool HasNewCardsSinceLastViewed();

  const std::vector<engine::Ref<CardUI>>& ActiveCardUIs() const { return _activeCardUIs; }
  CardUI* FindCard(const std::string& cardID) const;
  // "{0}/{1} Unlocked" of armour, balls and skills.
  std::vector<std::string> CounterTexts() const;
  engine::ScrollRect* ScrollRect() const { return _scroll.Get(); }

 private:
  void InitCardUI();
  void LayOut();

  struct Section {
    engine::Ref<engine::RectTransform> header;
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::RectTransform> grid;
  };
  Section _sections[3];
  engine::Ref<engine::ScrollRect> _scroll;
  engine::Ref<engine::RectTransform> _content;
  std::vector<engine::Ref<CardUI>> _activeCardUIs;
};

}  // namespace Quenzo
