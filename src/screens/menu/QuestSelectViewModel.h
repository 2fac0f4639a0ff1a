#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progression/QuestSelectScrollData.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// The play page of the classic meta: the quests as a path of rows, the last at the top
// under a coming-soon row. An unlocked row opens the quest's information screen.
class QuestSelectViewModel : public ViewModel {
 public:
  static constexpr float cRowHeight = 250;

  void Awake() override;
  void Show() override;
  void Hide() override;
  // The rows for the next quest number; the list then shows that quest.
  void Refresh(int nextQuestNumber);
  void JumpToQuest(int questNumber);
  // After a won quest: that quest's row celebrates, then the list moves on to the next one.
  void ShowQuestComplete();
  void OnRowPressed(int dataIndex);
  // While a quest begins its rows take no presses; the next opening builds them again.
  void SetRowsInteractable(bool interactable);

  const std::vector<QuestSelectScrollData>& Rows() const { return _data; }
  bool CelebrationRunning() const { return _newQuestComplete.IsRunning(); }

 private:
  engine::Routine NewQuestCompleteRoutine(int questCompleteNumber);
  int TotalQuests() const;

  std::vector<QuestSelectScrollData> _data;
  engine::Ref<engine::RectTransform> _content;
  std::vector<engine::Ref<engine::GameObject>> _rowObjects;
  engine::RoutineHandle _newQuestComplete;
  bool _initiated = false;
};

}  // namespace Quenzo
