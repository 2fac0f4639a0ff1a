#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/JsonValues.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progression/QuestLootReceiver.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

// The loot a quest brought in, listed when the player is back home: one cell per kind of
// resource, in the order of its first award, with its amount. Shown once per quest.
class QuestLootSummaryViewModel : public Popup, public QuestLootReceiver {
 public:
  struct Cell {
    std::string resourceId;
    std::string title;
    int count = 0;
  };

  ~QuestLootSummaryViewModel() override;
  void Awake() override;
  void OnDestroy() override;
  // A copy of the tally (same keys, counts and order).
  void InitResourcesEarnedFromQuest(const ClientServerShared::TextMap<int>& resourceEarned) override;
  bool HasResourceToShow() const { return !_resourceDataEarnedFromQuest.empty(); }
  void Show() override { Show(nullptr); }
  // `onComplete` runs once when the popup closes; a null keeps the one given before.
  void Show(std::function<void()> onComplete);
  void Hide(PopupLevel level = {}) override;
  const std::vector<Cell>& Cells() const { return _cells; }

 private:
  ClientServerShared::TextMap<int> _resourceDataEarnedFromQuest;
  std::vector<Cell> _cells;
  std::function<void()> _onCompleteAction;
  engine::Ref<engine::RectTransform> _lootContainer;
  engine::Ref<engine::Text> _title;
};

}  // namespace Quenzo
