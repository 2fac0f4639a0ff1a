/*
 * Builds the account deletion popup in code and runs it from countdown to outcome. Opening it
 * locks the confirm button and starts a per-frame routine that unlocks it after `cDeleteTimeMax`
 * seconds. A press hands the player's id to the remote held in `RemoteSlot`, whose callbacks end
 * in `Deleted` or `Failed`. `_waiting` covers the time from the press to the answer and turns away
 * a second press.
 */
#include "screens/menu/DeleteAccountViewModel.h"

#include <cmath>

#include "data/ClientPlayerInfo.h"
#include "data/ServerResponse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/menu/PopupScrim.h"
#include "shell/boot/LoadingController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

void BackendDelete(const std::string& playerId, const std::function<void()>& deleted,
                   const std::function<void(const std::string&)>& failed) {
  // Only an explicit yes from the server counts: any other reply keeps the save.
  CloudFunctions::CallWithText(
      "DeleteAccount", "DeleteAccount", {{"friendPlayFabId", playerId}},
      [deleted](const QuenzoServerResponse& /*reply*/) { deleted(); },
      [failed](const ErrorCodes::QuenzoError& error) { failed(error.ToString()); });
}

// One slot shared by all instances of the popup. As a local static it receives its default on the
// first call, so no caller finds it unset.
DeleteAccountViewModel::Remote& RemoteSlot() {
  static DeleteAccountViewModel::Remote remote = BackendDelete;
  return remote;
}

// Rounds to the nearest whole second: 4.6 reads (5), and 0.4 already reads (0) while the button is
// still locked.
std::string CountdownLabel(float remaining) {
  return "(" + std::to_string(static_cast<int>(std::lround(remaining))) + ") " + Tr("delete");
}

}  // namespace

// An empty `remote` puts the default back, so the slot always has something to call.
void DeleteAccountViewModel::SetRemote(Remote remote) { RemoteSlot() = remote ? std::move(remote) : BackendDelete; }

void DeleteAccountViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {800, 640}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  _title = UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -80}, {700, 90})->transform(), "", 54);
  _body = UiKit::Label(UiKit::Rect(panel->transform(), "Body", {0.5f, 1}, {0, -220}, {700, 150})->transform(), "", 34);
  // The callbacks hold a `Ref` and test it, because a press or an answer may arrive after the
  // popup is gone.
  Ref<DeleteAccountViewModel> self(this);
  _confirmButton = UiKit::MakeButton(panel->transform(), "DeleteAccountConfirmButton", "", {0.5f, 0}, {0, 110},
                                     {420, 120}, Color{0.7f, 0.2f, 0.2f, 1});
  _countdownText = UiKit::LabelOf(*_confirmButton);
  _confirmButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnDeleteAccount();
  });
  auto* close = UiKit::MakeButton(panel->transform(), "DeleteAccountCloseButton", "X", {1, 1}, {-60, -60}, {90, 90},
                                  Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

void DeleteAccountViewModel::Show() {
  Popup::Show(PopupLevel{});
  // The texts are set on each showing, not in `Awake`, so a language changed in between is picked
  // up.
  _title->text = Tr("delete-account-title");
  _body->text = Tr("delete-account-body");
  Init();
}

// Starts the lock again from the full five seconds. The old routine has to stop first: two of them
// would both add to `_currentTime` and unlock the button early.
void DeleteAccountViewModel::Init() {
  _confirmButton->interactable = false;
  _waiting = false;
  _countdownText->text = CountdownLabel(cDeleteTimeMax);
  _currentTime = 0;
  StopRoutine(_timer);
  _timer = StartRoutine(StartTimer());
}

Routine DeleteAccountViewModel::StartTimer() {
  while (_currentTime <= cDeleteTimeMax) {
    _timeRemaining = cDeleteTimeMax - (_currentTime + Time::deltaTime());
    _currentTime += Time::deltaTime();
    _countdownText->text = CountdownLabel(std::max(0.0f, _timeRemaining));
    // A frame may step past the end: at 4.9 s a frame of 0.3 s gives 5.2, the remaining -0.2 is
    // clamped to 0 for the label, and the button unlocks in the same pass.
    if (_currentTime >= cDeleteTimeMax) {
      _confirmButton->interactable = true;
      _countdownText->text = Tr("delete");
      break;
    }
    co_await NextFrame();
  }
  _timer.Reset();
}

void DeleteAccountViewModel::Hide(PopupLevel level) {
  // Stopped before hiding, so that no countdown goes on writing to a closed popup.
  StopRoutine(_timer);
  _timer.Reset();
  Popup::Hide(level);
}

void DeleteAccountViewModel::OnDeleteAccount() {
  // The method is public, so the lock is checked here too and not left to the button alone.
  if (!_confirmButton->interactable || _waiting) return;
  _waiting = true;
  if (auto* ui = Service<UIService>::Get()) ui->ShowSpinner();
  Ref<DeleteAccountViewModel> self(this);
  RemoteSlot()(
      ClientPlayerInfo::MasterPlayerID(),
      [self] {
        if (self) self->Deleted();
      },
      [self](const std::string& why) {
        if (self) self->Failed(why);
      });
}

void DeleteAccountViewModel::Deleted() {
  _waiting = false;
  if (auto* ui = Service<UIService>::Get()) ui->HideSpinner();
  Log::Info("[DeleteAccountViewModel] The server deleted the account; the local save goes too");
  // Wiped and written out before the restart, so the game reloads from empty preferences.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Hide();
  if (auto* loading = Service<LoadingController>::Get())
    loading->UnloadAllScenesAndRestart(ReloadGameReason::DeletedAccount);
}

void DeleteAccountViewModel::Failed(const std::string& why) {
  // The button stays unlocked, so the player can try again without a new countdown.
  _waiting = false;
  if (auto* ui = Service<UIService>::Get()) {
    ui->HideSpinner();
    ui->ShowErrorPopup(Tr("error"), Tr("delete-account-error-body") + why);
  }
  Log::Warning("[DeleteAccountViewModel] The account was not deleted (" + why + "); nothing was removed");
}

}  // namespace Quenzo
