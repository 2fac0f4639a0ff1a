/*
 * Declares two quest panels, with their method bodies defined elsewhere. The first is a popup that
 * takes a quest and callbacks through Show and has a handler each for reset, begin at checkpoint
 * and return. The second is opened with no arguments and remembers a resting position for its
 * quest info. Their public getters read straight from the live widgets instead of from copied
 * state, so they follow what is displayed. They dereference their references unchecked, so those
 * must be set before a getter is called.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "screens/menu/CheckpointsReachedUI.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

// A forward declaration is enough here, because shared_ptr can hold and pass an incomplete type.
// Code that creates a config or reads its members needs the full header.
class QuestConfig;

// Asks whether to resume a quest at its last reached checkpoint or to start it again.
class ContinueFromCheckpointViewModel : public Popup {
 public:
  void Awake() override;
  // `onBegin`, when given, runs once the circle has closed on a start, before the quest begins.
  void Show(std::shared_ptr<QuestConfig> questConfig, std::function<void()> onClose,
            std::function<void()> onBegin = nullptr);
  void SetCanvasInteractiveState(bool interactive);
  void OnResetQuestPressed();
  void OnBeginAtCheckpointPressed();
  void OnReturnPressed();

  const std::string& QuestNumberText() const { return _questNumberText->text; }
  const std::string& QuestNameText() const { return _questNameText->text; }
  const std::string& CheckPointReachedText() const { return _checkPointReachedText->text; }
  // Reads the container's own active flag, so it tells which button set is chosen, not whether the
  // popup itself is on screen.
  bool ContinueButtonsShowing() const { return _continueButtonsContainer->gameObject().activeSelf(); }
  bool QuestCompleteButtonsShowing() const { return _questCompleteButtonContainer->gameObject().activeSelf(); }
  bool Interactive() const { return _canvasGroup->interactable; }
  float Alpha() const { return _canvasGroup->alpha; }
  const CheckpointsReachedUI& CheckpointsReached() const { return *_checkpointsReachedUI; }
  engine::Button& ResetButton() const { return *_resetButton; }
  engine::Button& BeginAtCheckpointButton() const { return *_beginAtCheckpointButton; }
  engine::Button& ReturnButton() const { return *_returnButton; }
  engine::Button& CompleteReturnButton() const { return *_completeReturnButton; }

 private:
  void FadeOutAndHide(float duration);
  void StartQuest(bool atCheckpoint);
  engine::Ref<engine::Text> _questNumberText, _questNameText, _checkPointReachedText;
  engine::Ref<CheckpointsReachedUI> _checkpointsReachedUI;
  engine::Ref<engine::RectTransform> _continueButtonsContainer, _questCompleteButtonContainer;
  engine::Ref<engine::Button> _resetButton, _beginAtCheckpointButton, _returnButton, _completeReturnButton;
  // Shared ownership keeps the config alive for as long as the popup holds it, even if the caller
  // lets go.
  std::shared_ptr<QuestConfig> _questConfig;
  // Calling an empty std::function throws, and _onBegin is empty by default, so test it before the
  // call.
  std::function<void()> _onClose, _onBegin;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _panel;
};

// The quest-complete panel the overworld's boss-complete cutscene shows over the landscape.
class OverworldBossCompleteViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override;
  void Refresh();
  void HideQuestInfo();
  void ShowQuestInfo();
  void OnLevelRewardsPressed();
  void OnClosePressed();

  engine::Vector2 QuestInfoPosition() const { return _questInfo->anchoredPosition; }
  // The remembered position, as opposed to QuestInfoPosition, which follows the panel as it moves.
  engine::Vector2 InitialQuestInfoPosition() const { return _initalQuestInfoPosition; }
  float Alpha() const { return _canvasGroup->alpha; }
  bool Interactive() const { return _canvasGroup->interactable; }
  engine::Button& LevelRewardsButton() const { return *_levelRewardsButton; }
  engine::Button& CloseButton() const { return *_closeButton; }

 private:
  engine::Ref<engine::RectTransform> _questInfo;
  engine::Vector2 _initalQuestInfoPosition;
  bool _initiated = false;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _levelRewardsButton, _closeButton;
};

}  // namespace Quenzo
