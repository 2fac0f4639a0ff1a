#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class QuestConfig;

// One quest described before it starts: number, name, difficulty, what it is about, its
// levels as icons, its rewards (ticked once awarded); begin starts it.
class QuestInfoViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override { ViewModel::Show(); }
  void Show(const QuestConfig* quest, std::function<void()> onClose);
  void OnBeginQuestPressed();
  void OnReturnPressed();

  const QuestConfig* Quest() const { return _questConfig; }
  const std::string& QuestNumberText() const { return _questNumberText->text; }
  const std::string& DifficultyText() const { return _difficultyText->text; }
  const std::string& InfoText() const { return _infoText->text; }
  bool RewardTicksShown() const;
  // The level icons' labels, in level order ("1" ... "BOSS").
  std::vector<std::string> LevelIconLabels() const;
  // The earned stars under each level's icon, in level order.
  std::vector<int> LevelIconStars() const;

 private:
  void LayoutButtons();

  const QuestConfig* _questConfig = nullptr;
  std::function<void()> _onClose;
  engine::Ref<engine::Text> _questNumberText, _questNameText, _difficultyText, _infoText, _runeRewardText;
  engine::Ref<engine::Text> _iconGlyph;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RectTransform> _levelProgressIcons;
  engine::Ref<engine::GameObject> _runesAwardedTick;
  std::vector<engine::Ref<engine::Text>> _activeButtons;
  engine::Ref<engine::Button> _beginButton, _returnButton;
  bool _beginning = false;
};

}  // namespace Quenzo
