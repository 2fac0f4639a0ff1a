/*
 * Polls the backend from Update and turns each answer into connection status, events and online
 * mode. One future holds the running check: while it is valid no other starts, and once its result
 * is taken a countdown leads to the next. A change to connected may start the sign-in routine,
 * which spans frames and sets online mode itself.
 */
#include "data/NetworkService.h"

#include <chrono>

#include "data/ProfileService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using engine::Log;
using platform::backend::BackendClient;

NetworkService::~NetworkService() {
  if (_check.valid()) _check.wait();
  Service<NetworkService>::Unregister(this);
}

void NetworkService::Awake() { Service<NetworkService>::Register(this); }

void NetworkService::OnDestroy() {
  // Waiting on a future without a result pending is undefined, hence the valid() test.
  if (_check.valid()) _check.wait();
  Service<NetworkService>::Unregister(this, true);
}

void NetworkService::StartCheck() {
  // The check waits on the network: never on the main thread.
  _check = std::async(std::launch::async, [] { return BackendClient::CheckReachability(); });
}

void NetworkService::Update() {
  if (!BackendClient::IsConfigured()) return;
  if (_check.valid()) {
    // A zero timeout only polls, so a slow check costs the frame nothing.
    if (_check.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() also empties the future, which lets the countdown run from the next frame on.
    const bool reached = _check.get();
    OnCheckFinished(reached ? CheckerStatus::Connected : CheckerStatus::NoConnection);
    // Chosen after OnCheckFinished, because HasConnectivity reads the status it has just set.
    _untilNextCheck = HasConnectivity() ? cCheckIntervalConnected : cCheckIntervalDisconnected;
    return;
  }
  // Unscaled time keeps the checks going when game time is slowed or stopped. After a failed
  // check, frames of 0.25 s bring 1.0 down to 0 on the fourth, which starts the next one.
  _untilNextCheck -= engine::Time::unscaledDeltaTime();
  if (_untilNextCheck <= 0) StartCheck();
}

void NetworkService::OnCheckFinished(CheckerStatus status) {
  if (_currentStatus != status) {
    const CheckerStatus before = _currentStatus;
    // Set before the events go out, so a listener that asks for the status sees the new one.
    _currentStatus = status;
    if (status == CheckerStatus::Connected || status == CheckerStatus::WalledGarden) {
      Log::Info("[NetworkService] The backend answers again");
      OnNetworkServiceStatusChanged.Invoke(ConnectionType::Connected);
      if (status == CheckerStatus::Connected && _wantOnline && _onlineAsked && !_inOnlineMode && !_enablingOnlineMode &&
          before != CheckerStatus::Pending && BackendClient::IsConfigured())
        StartRoutine(TryEnableOnlineModeRoutine());
    } else if (status == CheckerStatus::NoConnection) {
      Log::Warning("[NetworkService] The backend does not answer; playing offline");
      _inOnlineMode = false;
      OnOnlineModeChanged.Invoke(false);
      OnNetworkServiceStatusChanged.Invoke(ConnectionType::Disconnected);
    }
  }
  _currentStatus = status;
}

void NetworkService::TryEnableOnlineMode() {
  _wantOnline = true;
  BackendClient::SetForcedOffline(false);
  if (!BackendClient::IsConfigured() || _check.valid()) return;
  _untilNextCheck = 0;
}

void NetworkService::ForceOfflineMode() {
  _wantOnline = false;
  if (!_inOnlineMode) return;
  _inOnlineMode = false;
  BackendClient::SetForcedOffline(true);
  OnOnlineModeChanged.Invoke(false);
}

engine::Routine NetworkService::TryEnableOnlineModeRoutine() {
  _onlineAsked = true;
  // Stays set while the sign-in is awaited, so that a check finishing meanwhile does not start a
  // second routine.
  _enablingOnlineMode = true;
  auto* profile = Service<ProfileService>::Get();
  if (profile && !profile->IsLoggedIn()) {
    Log::Info("Enabling online mode for not logged in user..");
    co_await profile->LoginWithPlayfab();
  } else if (profile) {
    Log::Info("Enabling online mode for already logged in user..");
    // What was saved while the service was away goes up now.
    profile->UploadCheckpoints();
  }
  _enablingOnlineMode = false;
  if (profile && profile->IsLoggedIn()) {
    Log::Info("Enabling Online Mode");
    // With the status already connected, the next good check is no change and raises no event.
    _currentStatus = CheckerStatus::Connected;
    _untilNextCheck = cCheckIntervalConnected;
    _inOnlineMode = true;
    OnOnlineModeChanged.Invoke(true);
  } else {
    Log::Error("Failed to connect to services, NOT enabling online mode!");
    // Makes the next good answer count as a change, which is what starts this routine again.
    _currentStatus = CheckerStatus::NoConnection;
    _untilNextCheck = cCheckIntervalDisconnected;
  }
}

}  // namespace Quenzo
