/*
 * Builds the pause screen in code and stops and restarts the game around it. Show remembers the
 * flow's time scale before pausing, and Hide hands that value back, so the two work as a pair.
 * Continue hides the screen and brings up the HUD, while the quest button first opens a
 * confirmation layer. The checkpoint setting decides which quest button is shown and how the
 * confirmation is worded.
 */
#include "screens/level/PauseViewModel.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "screens/Screens.h"
#include "screens/hud/InGameViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Without a config the system counts as off, which gives the abandon button and its wording.
bool CheckpointSystemOn() {
  GameConfig* config = ConfigFinder::Game();
  return config && config->CheckpointSystemAB();
}

// Returns the same button, so creating, wiring and storing it fit in one expression. The handler
// copies the ref and the function, and does nothing once the screen has gone.
template <class Fn>
Button* Wire(Button* button, Component& owner, const Ref<PauseViewModel>& self, Fn fn) {
  button->onClick.Subscribe(owner, [self, fn] {
    if (self) fn(*self);
  });
  return button;
}

}  // namespace

void PauseViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};  // the background takes every touch
  Ref<PauseViewModel> self(this);
  _panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {760, 900}, Color{0.16f, 0.17f, 0.25f, 1})
               ->GetComponent<RectTransform>();
  auto* title = UiKit::Rect(_panel->transform(), "Title", {0.5f, 1}, {0, -80}, {700, 100});
  UiKit::Label(title->transform(), "PAUSED", 72);
  _backButton = Wire(UiKit::MakeButton(_panel->transform(), "BackButton", "X", {1, 1}, {-60, -60}, {90, 90},
                                       Color{0.55f, 0.2f, 0.2f, 1}),
                     *this, self, [](PauseViewModel& p) { p.OnBackButtonPressed(); });
  _continueButton = Wire(UiKit::MakeButton(_panel->transform(), "ContinueButton", "CONTINUE", {0.5f, 0.5f}, {0, 60},
                                           {520, 140}, Color{0.2f, 0.65f, 0.3f, 1}),
                         *this, self, [](PauseViewModel& p) { p.OnPressContinueButton(); });
  _abandonQuestButton = Wire(UiKit::MakeButton(_panel->transform(), "AbandonQuestButton", "ABANDON QUEST", {0.5f, 0.5f},
                                               {0, -140}, {520, 120}, Color{0.6f, 0.25f, 0.2f, 1}),
                             *this, self, [](PauseViewModel& p) { p.OnPressedAbandonQuest(); });
  // It has the same place, size and handler as the abandon button, so the two would overlap if
  // both were active. Show turns on at most one of them.
  _leaveQuestButton = Wire(UiKit::MakeButton(_panel->transform(), "LeaveQuestButton", "LEAVE QUEST", {0.5f, 0.5f},
                                             {0, -140}, {520, 120}, Color{0.6f, 0.25f, 0.2f, 1}),
                           *this, self, [](PauseViewModel& p) { p.OnPressedAbandonQuest(); });

  // Created after the panel and filling the whole screen, so its image covers the panel's buttons
  // while a question is open.
  _confirmation = UiKit::Fill(transform(), "Confirmation");
  _confirmation->gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
  auto* box =
      UiKit::Panel(_confirmation->transform(), "Box", {0.5f, 0.5f}, {0, 0}, {800, 560}, Color{0.22f, 0.22f, 0.3f, 1});
  auto* header = UiKit::Rect(box->transform(), "Header", {0.5f, 1}, {0, -70}, {740, 90});
  // Left empty here, since OnPressedAbandonQuest writes the title and body each time it opens the
  // layer.
  _confirmationTitle = UiKit::Label(header->transform(), "", 56);
  auto* body = UiKit::Rect(box->transform(), "Body", {0.5f, 0.5f}, {0, 30}, {720, 200});
  _confirmationBody = UiKit::Label(body->transform(), "", 34);
  _confirmButton = Wire(UiKit::MakeButton(box->transform(), "OKButton", "OK", {0.5f, 0}, {0, 90}, {320, 110},
                                          Color{0.2f, 0.65f, 0.3f, 1}),
                        *this, self, [](PauseViewModel& p) { p.OnConfirmAbandonQuest(); });
  _closeConfirmationButton = Wire(UiKit::MakeButton(box->transform(), "CloseButton", "X", {1, 1}, {-50, -50}, {80, 80},
                                                    Color{0.55f, 0.2f, 0.2f, 1}),
                                  *this, self, [](PauseViewModel& p) { p.OnCloseConfirmation(); });
  _confirmation->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void PauseViewModel::Show(bool animate) {
  ViewModel::Show();
  _backButton->gameObject().SetActive(true);
  _confirmation->gameObject().SetActive(false);
  auto* flow = Service<QuestFlow>::Get();
  // If the game is already paused, the scale is not read again. Otherwise a second Show could
  // store the paused scale, and Hide would then bring that back instead of the running one.
  if (flow && !flow->IsPaused()) {
    _timeScaleToReturnTo = flow->TimeScale();
    flow->PauseGame(true, 1);
  }
  if (animate) {
    // An earlier tween is ended first so that two do not drive the panel's scale. SetUpdate(true)
    // is needed because game time is stopped while this plays.
    Tween::KillTweensOf(&_panel->transform(), true);
    UiKit::SetScale(_panel->transform(), 0.9f);
    Tween::Scale(_panel->transform(), Vector3::one, 0.25f).SetEase(Ease::OutBack).SetUpdate(true);
  }
  // Outside the new meta, a quest can be left only once the flow reports a furthest completed
  // quest other than 0. With no flow, that part counts as false.
  bool questButtons = NewMetaModeOn() || (flow && flow->FurthestQuestCompleteNumber() != 0);
  if (questButtons) {
    bool leave = CheckpointSystemOn();
    _leaveQuestButton->gameObject().SetActive(leave);
    _abandonQuestButton->gameObject().SetActive(!leave);
    _topInset = -10;
  } else {
    _leaveQuestButton->gameObject().SetActive(false);
    _abandonQuestButton->gameObject().SetActive(false);
    _topInset = 22;
  }
}

// Resumes at the remembered scale: a game running at 0.5 when paused goes on at 0.5. Every way out
// of the screen has to come through here, or the game stays stopped.
void PauseViewModel::Hide() {
  if (auto* flow = Service<QuestFlow>::Get()) flow->PauseGame(false, _timeScaleToReturnTo);
  ViewModel::Hide();
}

// Hiding comes first, so time is running again by the time the HUD is shown.
void PauseViewModel::OnPressContinueButton() {
  Hide();
  if (auto* hud = PushScreenToTop<InGameViewModel>()) hud->Show();
}

// Serves both quest buttons. The setting is read again on the press, and nothing about the quest
// changes until the player confirms.
void PauseViewModel::OnPressedAbandonQuest() {
  bool leave = CheckpointSystemOn();
  _confirmationTitle->text = leave ? "Leave Quest?" : "Abandon Quest?";
  _confirmationBody->text = leave ? "You will lose any progress made after your last checkpoint reached"
                                  : "Are you sure you want to abandon this quest? Quest progress will be lost";
  // Later siblings are drawn on top, so this keeps the question above the panel.
  _confirmation->transform().SetAsLastSibling();
  _confirmation->gameObject().SetActive(true);
}

void PauseViewModel::OnCloseConfirmation() { _confirmation->gameObject().SetActive(false); }

// The quest is marked as abandoned before the trip to the overworld starts. Unlike continue, this
// path does not bring back the HUD.
void PauseViewModel::OnConfirmAbandonQuest() {
  _confirmation->gameObject().SetActive(false);
  if (auto* flow = Service<QuestFlow>::Get()) {
    flow->QuestAbandoned();
    flow->TeleportToOverworldFromQuest(true, false);
  }
  // Must come before Hide, which restores this value. A quest paused at 0.5 would otherwise carry
  // its slow speed into the overworld.
  _timeScaleToReturnTo = 1;
  Hide();
}

}  // namespace Quenzo
