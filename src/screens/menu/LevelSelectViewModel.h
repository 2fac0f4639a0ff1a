#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class PlayerLoadoutDisplay;
class QuestConfig;

// The page over the overworld landscape: the quest's name and number, the overall level
// number (a boss banner on the quest's last level) and Play, which closes a circle on the
// active level spot and then begins that level. The overworld cutscenes slide its loadout
// and quest panels out and back in around a level change.
class LevelSelectViewModel : public ViewModel {
 public:
  // The level's number counted over the quests: the level in the quest plus
  // (quest index x 5 - 2) when that term is positive.
  static int OverallLevelNumber(int questIndex, int levelInQuest);
  static std::string LevelNumberText(int questIndex, int levelInQuest);

  void Awake() override;
  // The new meta's current quest and level, begun through the game controller.
  void Show() override;
  // The given quest and level; Play hands over to `onPlay` once the circle has closed.
  void Show(const QuestConfig* quest, int levelInQuest, std::function<void()> onPlay);
  void Refresh();
  void OnPressedPlay();
  void BeginQuest();
  void OnPressSettings();
  // Whether the page takes touches (the overworld cutscenes hold it still).
  void SetInteractable(bool interactable);
  // On to the overworld page (the way home from there, when opened from the home).
  void OnClosePressed();

  void HideLoadout();
  void ShowLoadout();
  void HideQuestInfo();
  void ShowQuestInfo();
  PlayerLoadoutDisplay* LoadoutDisplay() const { return _playerLoadoutDisplay.Get(); }

  const QuestConfig* Quest() const { return _questConfig; }
  int LevelInQuest() const { return _levelInQuest; }
  const std::string& LevelText() const { return _levelNumber->text; }
  const std::string& QuestText() const { return _questNumber->text; }
  const std::string& QuestNameText() const { return _questName->text; }
  bool BossBannerShown() const;
  bool NormalBannerShown() const;
  bool Interactable() const;
  bool QuestInfoShown() const;

 private:
  void Open();
  const QuestConfig* _questConfig = nullptr;
  int _levelInQuest = 1;
  std::function<void()> _onPlay;
  engine::Ref<engine::RectTransform> _playerLoadoutContainer, _questInfo;
  engine::Ref<PlayerLoadoutDisplay> _playerLoadoutDisplay;
  engine::Ref<engine::Text> _questName, _levelNumber, _questNumber;
  engine::Ref<engine::GameObject> _underBannerNormal, _underBannerBoss;
  engine::Ref<engine::Button> _playButton, _settingsButton, _closeButton;
  engine::Vector2 _initalLoadoutPosition, _initalQuestInfoPosition;
  bool _initiated = false;
  bool _beginning = false;
};

// Between two levels of a quest: the level is put away, the quest's overworld shows with
// `nextLevelInQuest` as its active spot and this page over it; Play goes on into that level.
// False when there is no overworld or page to show (the caller then goes on itself).
bool ShowOverworldBetweenLevels(int nextLevelInQuest, std::function<void()> goOn);

// After a quest's last level: its overworld with the castle, the boss-complete panel, the
// chest opened and the boss reward paid, then the next quest's overworld; `onDone` runs once
// at the end (or at once, false, when there is no overworld to play it on).
bool PlayBossCompleteOverOverworld(std::function<void()> onDone);

// The overworld of the quest the home would begin next, with this page over it (by name).
bool OpenOverworldFromHome();

}  // namespace Quenzo
