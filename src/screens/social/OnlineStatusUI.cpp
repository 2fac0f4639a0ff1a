/*
 * Turns a profile's relation into one status line with a matching icon, and hides its whole object
 * when there is no relation. Build lays out the parts, Init stores the profile and calls Refresh,
 * and while the object is enabled a routine repeats Refresh each second. That repetition lets the
 * text age from recent to a date without an update of the profile.
 */
#include "screens/social/OnlineStatusUI.h"

#include <chrono>

#include "data/PlayerFriend.h"
#include "data/QuenzoProfile.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void OnlineStatusUI::Build(float fontSize) {
  _onlineIcon = UiKit::Panel(transform(), "OnlineIcon", {0, 0.5f}, {14, 0}, {20, 20}, Color{0.3f, 0.9f, 0.4f, 1});
  _offlineIcon = UiKit::Panel(transform(), "OfflineIcon", {0, 0.5f}, {14, 0}, {20, 20}, Color{0.5f, 0.5f, 0.55f, 1});
  _onlineStatus =
      UiKit::Label(UiKit::Rect(transform(), "OnlineStatusText", {0.5f, 0.5f}, {20, 0}, {360, 50})->transform(), "",
                   fontSize, TextAnchor::MiddleLeft, Color{0.8f, 0.82f, 0.88f, 1});
}

void OnlineStatusUI::Init(std::shared_ptr<QuenzoProfile> profile) {
  // Stored before Refresh, since Refresh may activate this object and OnEnable does nothing
  // without a profile.
  _quenzoProfile = std::move(profile);
  Refresh();
}

void OnlineStatusUI::Refresh() {
  const PlayerFriend* relation = _quenzoProfile ? _quenzoProfile->PlayerFriend().get() : nullptr;
  if (!relation) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (!_onlineStatus) return;
  const bool online = relation->OnlineNow();
  UiKit::SetActive(_onlineIcon.Get(), online);
  UiKit::SetActive(_offlineIcon.Get(), !online);
  if (online) {
    _onlineStatus->text = Tr("online");
    _onlineStatus->color = Color::white;
    return;
  }
  const auto elapsed = TimeService::TimeNow() - relation->LastSeenOnline();
  // The cast drops part minutes: 60 minutes 59 seconds counts as 60 and is still recent, 61
  // minutes gets a date.
  if (std::chrono::duration_cast<std::chrono::minutes>(elapsed).count() <= 60) {
    _onlineStatus->text = Tr("online-recently");
    return;
  }
  const auto pretty = DateTimeUtils::GetPrettyDateLocalized(
      relation->LastSeenOnline(), TimeService::TimeNow(), [](std::string_view term) { return Tr(std::string(term)); });
  // If no date text comes back, only the prefix and the space are shown.
  _onlineStatus->text = Tr("last-online") + " " + pretty.value_or("");
}

void OnlineStatusUI::OnEnable() {
  if (!_quenzoProfile || !_quenzoProfile->PlayerFriend()) return;
  Refresh();
  // The old routine is stopped first so that two never refresh side by side.
  StopRoutine(_refreshing);
  _refreshing = StartRoutine(RefreshRoutine());
}

void OnlineStatusUI::OnDisable() { StopRoutine(_refreshing); }

Routine OnlineStatusUI::RefreshRoutine() {
  Ref<OnlineStatusUI> self(this);
  while (self) {
    co_await WaitForSeconds(1.0f);
    // A relation gone would hide this object from inside its own routine.
    if (!self || !self->_quenzoProfile || !self->_quenzoProfile->PlayerFriend()) co_return;
    self->Refresh();
  }
}

const std::string& OnlineStatusUI::Text() const {
  // Static because a reference is returned; it serves callers that ask before Build.
  static const std::string empty;
  return _onlineStatus ? _onlineStatus->text : empty;
}

bool OnlineStatusUI::OnlineIconShown() const { return UiKit::IsActive(_onlineIcon.Get()); }

}  // namespace Quenzo
