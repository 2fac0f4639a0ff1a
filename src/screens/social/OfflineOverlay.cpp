/*
 * Draws an offline notice and a connecting line in one panel and shows one of the two at a time.
 * Update asks Connecting each frame and switches both containers from that single answer, so no
 * state change has to be reported here.
 */
#include "screens/social/OfflineOverlay.h"

#include "data/NetworkService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void OfflineOverlay::Awake() {
  // Below the friends tab's own profile bar and invite row, which stay readable offline.
  auto* panel =
      UiKit::Panel(transform(), "OfflinePanel", {0.5f, 0.5f}, {0, -120}, {900, 700}, Color{0.1f, 0.1f, 0.16f, 0.96f});
  _offlineContainer = UiKit::Fill(panel->transform(), "Offline");
  UiKit::Label(UiKit::Rect(_offlineContainer->transform(), "Title", {0.5f, 1}, {0, -120}, {800, 100})->transform(),
               Tr("offline-title"), 60);
  UiKit::Label(UiKit::Rect(_offlineContainer->transform(), "Body", {0.5f, 0.5f}, {0, 40}, {780, 200})->transform(),
               Tr("offline-body"), 36);
  Ref<OfflineOverlay> self(this);
  auto* reconnect = UiKit::MakeButton(_offlineContainer->transform(), "ReconnectButton", Tr("reconnect"), {0.5f, 0},
                                      {0, 130}, {460, 120});
  // The button may outlive this overlay's interest in it, so the press is passed on only while the
  // Ref still holds.
  reconnect->onClick.Subscribe(*this, [self] {
    if (self) self->OnReconnectPressed();
  });
  _connectingContainer = UiKit::Fill(panel->transform(), "Connecting");
  UiKit::Label(_connectingContainer->transform(), Tr("connecting"), 50);
  _connectingContainer->gameObject().SetActive(false);
}

void OfflineOverlay::OnReconnectPressed() {
  if (auto* network = Service<NetworkService>::Get()) network->TryEnableOnlineMode();
  // Stamped even when the attempt ends at once, so that the player sees an answer to the press.
  _timeOfLastReconnectPress = Time::time();
}

bool OfflineOverlay::Connecting() const {
  auto* network = Service<NetworkService>::Get();
  // A press at time 10 keeps this true up to 11, and longer while the service is still enabling.
  // The starting value of -999 keeps it false before a first press.
  return (network && network->EnablingOnlineMode()) || Time::time() - _timeOfLastReconnectPress <= 1.0f;
}

void OfflineOverlay::Update() {
  const bool connecting = Connecting();
  if (_connectingContainer) _connectingContainer->gameObject().SetActive(connecting);
  if (_offlineContainer) _offlineContainer->gameObject().SetActive(!connecting);
}

}  // namespace Quenzo
