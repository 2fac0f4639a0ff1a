#pragma once
// Whether the backend can be reached and whether the game is in online mode. Offline (no
// backend configured) nothing checks and the status stays at no connection. Online, a
// checker asks the service's health endpoint (every 10 s while connected, every second
// while not) off the main thread, and the results become the status events; a service
// that comes back signs the player in again, or sends what was saved meanwhile.
#include <future>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class NetworkService : public engine::Component {
 public:
  // The checker's status values.
  enum class CheckerStatus { Pending = 0, NoConnection = 1, WalledGarden = 2, Connected = 3 };
  enum class ConnectionType { Connected = 0, Disconnected = 1 };
  static constexpr float cCheckIntervalConnected = 10.0f;
  static constexpr float cCheckIntervalDisconnected = 1.0f;

  ~NetworkService() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool HasConnectivity() const { return _currentStatus == CheckerStatus::Connected; }
  bool InOnlineMode() const { return _inOnlineMode; }
  bool EnablingOnlineMode() const { return _enablingOnlineMode; }
  CheckerStatus CurrentStatus() const { return _currentStatus; }

  // Checks now (when a backend is configured) and, connected, switches online mode on.
  void TryEnableOnlineMode();
  // Online mode off until the next switch-on; every call fails at once meanwhile.
  void ForceOfflineMode();
  // The result of one check, as the checker reports it.
  void OnCheckFinished(CheckerStatus status);
  // Signs in when needed (or sends what was saved meanwhile) and turns online mode on;
  // failing, the checker goes on asking and tries again when the service answers.
  engine::Routine TryEnableOnlineModeRoutine();

  engine::Event<bool> OnOnlineModeChanged;
  engine::Event<ConnectionType> OnNetworkServiceStatusChanged;
  engine::Event<> OnNetworkServiceStatusChecking;

 private:
  void StartCheck();

  bool _inOnlineMode = false;
  bool _enablingOnlineMode = false;
  bool _wantOnline = true;
  // The boot chain has asked for online mode once: only then may a check that finds the
  // service sign in, never ahead of the chain (before the local save is loaded).
  bool _onlineAsked = false;
  CheckerStatus _currentStatus = CheckerStatus::NoConnection;
  float _untilNextCheck = 0;
  std::future<bool> _check;
};

}  // namespace Quenzo
