/*
 * Holds the managers for the phone's games service, Facebook state and in-app review. The longest
 * path recovers a backend player: sign in through the games account, link that account, link this
 * device, sign out, then restart the game. A failure after the sign-in leads back to the install's
 * own player, and a flag marks that a recovery is under way. The Facebook part only keeps flags
 * for the screens to read, and the review part uses a stored key to ask just once.
 */
#include "analytics/PlatformManagers.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/PlayFabError.h"
#include "foundation/Service.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"
#include "platform/signin/PlatformServices.h"

namespace Quenzo::Analytics {

using platform::signin::GamesService;

// Calls this class's own OnDestroy, so a manager deleted without that step is still unregistered.
GoogleManager::~GoogleManager() { OnDestroy(); }
void GoogleManager::Awake() { Service<GoogleManager>::Register(this); }
void GoogleManager::OnDestroy() { Service<GoogleManager>::Unregister(this); }

engine::Routine GoogleManager::Init() { co_await engine::NextFrame(); }

// The flag is set even with social features off and does not wait for the games service: its
// answer is only logged and changes no state.
void GoogleManager::SignedIn() {
  _isLoggedInWithGoogle = true;
  if (!_socialFeaturesEnabled) return;
  GamesService::Authenticate([this](bool success) { ProcessAuthentication(success); });
}

void GoogleManager::ProcessAuthentication(bool success) {
  if (success)
    engine::Log::Info("Authentication with Google Games successful");
  else
    engine::Log::Error("Failed to authenticate Google Games");
}

// Dropped without a trace while social features are off. A failed report is logged but neither
// kept nor sent again.
void GoogleManager::ReportAchievementProgress(const std::string& id, double progress) {
  if (!_socialFeaturesEnabled) return;
  GamesService::ReportProgress(id, progress, [](bool ok) {
    engine::Log::Info(std::string("updated achievement result: ") + (ok ? "True" : "False"));
  });
}

void GoogleManager::ReportLeaderboardScore(const std::string& id, long long score) {
  if (!_socialFeaturesEnabled) return;
  GamesService::ReportScore(id, score, [](bool ok) {
    engine::Log::Info(std::string("updated leaderboard entry: ") + (ok ? "True" : "False"));
  });
}

void GoogleManager::ShowLeaderboard() {
  if (_socialFeaturesEnabled) GamesService::ShowLeaderboardUI();
}

void GoogleManager::ShowAchievements() {
  if (_socialFeaturesEnabled) GamesService::ShowAchievementsUI();
}

void GoogleManager::GetLinkedGoogleAccountFromPlayFab(const std::string& serverAuthCode) {
  engine::Log::Info(
      "Google account already linked to an account.. attempting to recover playfab account using google user");
  // Set before the request, as the callbacks read or clear it.
  _recovering = true;
  // The callbacks hold a reference that they check instead of a bare `this`, because the component
  // may be destroyed before the backend answers.
  engine::Ref<GoogleManager> self(this);
  platform::backend::BackendClient::LoginWithGoogleAccount(
      serverAuthCode,
      [self, serverAuthCode](const platform::backend::LoginResult&) {
        if (GoogleManager* manager = self.Get()) manager->OnGooglePlayfabAuthComplete(serverAuthCode);
      },
      [self](const platform::backend::BackendError& error) {
        if (GoogleManager* manager = self.Get()) {
          // The sign-in itself failed, so no other player was taken on: clearing the flag is
          // enough and there is no need for ReturnToOwnPlayer.
          manager->_recovering = false;
          manager->OnPlayFabError(error);
        }
      });
}

// Works in a chain: the device link starts only once the account link has succeeded, and the
// restart only once the device link has. Either refusal ends in ReturnToOwnPlayer.
void GoogleManager::OnGooglePlayfabAuthComplete(const std::string& serverAuthCode) {
  using platform::backend::BackendClient;
  using platform::backend::BackendError;
  engine::Log::Error("Authenticated with google on playfab");
  engine::Ref<GoogleManager> self(this);
  // Runs as the last step. If the manager is gone by then, it neither signs out nor restarts.
  auto deviceLinked = [self] {
    engine::Log::Error("Successfully linked device ID to playfab account");
    GoogleManager* manager = self.Get();
    if (!manager) return;
    manager->_recovering = false;
    // The restarted boot signs this install in afresh and so takes the recovered player's
    // records from the backend, as any returning player's.
    BackendClient::SignOut();
    // Without a restart function the session stays signed out and the game runs on; the recovered
    // player then appears at the next start.
    if (manager->_restartOnRecoveredAccount)
      manager->_restartOnRecoveredAccount();
    else
      engine::Log::Error("[GoogleManager] No restart is set: the recovered player opens at the next start");
  };
  auto deviceRefused = [self](const BackendError& error) {
    engine::Log::Error("Failed to link device ID to playfab account" + error.GenerateErrorReport());
    if (GoogleManager* manager = self.Get()) manager->ReturnToOwnPlayer();
  };
  // The two lambdas are copied into this callback because the locals are gone by the time the
  // backend answers.
  BackendClient::LinkGoogleAccount(
      serverAuthCode, true,
      [deviceLinked, deviceRefused] { BackendClient::LinkAndroidDeviceID(true, deviceLinked, deviceRefused); },
      [self](const BackendError& error) {
        engine::Log::Error("PlayFab Apple Auth Failed after auth: " + error.GenerateErrorReport() + " " +
                           ToString(static_cast<PlayFabErrorCode>(error.Error)));
        if (GoogleManager* manager = self.Get()) manager->ReturnToOwnPlayer();
      });
}

void GoogleManager::OnPlayFabError(const platform::backend::BackendError& error) {
  engine::Log::Error("Playfab error: " + error.GenerateErrorReport());
}

// Acts only during a recovery started by GetLinkedGoogleAccountFromPlayFab. If
// OnGooglePlayfabAuthComplete was called on its own, the flag is false and a failed link leaves
// the signed-in player as is. Clearing the flag first also keeps a second failure from signing in
// twice.
void GoogleManager::ReturnToOwnPlayer() {
  if (!_recovering) return;
  _recovering = false;
  platform::backend::BackendClient::LoginWithDevice(false, nullptr, [](const platform::backend::BackendError& error) {
    engine::Log::Error("[GoogleManager] Could not sign this install in again: " + error.GenerateErrorReport());
  });
}

engine::Routine FacebookManager::InitFacebook() { co_await engine::NextFrame(); }

// The success callback is ignored. The failure callback is taken by value, so it lives on in the
// routine across the frame it waits.
engine::Routine FacebookManager::LinkAccountWithFacebook(std::function<void()> /*onSuccess*/,
                                                         std::function<void()> onFailure) {
  co_await engine::NextFrame();
  // No Facebook on this platform: the link fails, and says so to the screen waiting on it.
  NotConnectedToFacebook(false);
  // Called after the flags are set, so a screen that reads them in its callback sees the final
  // state.
  if (onFailure) onFailure();
}

void FacebookManager::ConnectedToFacebook() {
  _isConnectedWithFacebook = true;
  _facebookErrorOccurred = false;
}

// Any loss of connection hides the friends as well. The event fires last, so its listeners read
// the new flags, and only for an error: a plain disconnect is silent.
void FacebookManager::NotConnectedToFacebook(bool wasError) {
  _isConnectedWithFacebook = false;
  _showFacebookFriends = false;
  _facebookErrorOccurred = wasError;
  if (wasError) OnFacebookLoginError.Invoke();
}

void FacebookManager::ApplyFeatureState(FeatureState state) {
  switch (state) {
    case FeatureState::Live:
    case FeatureState::Unlockable:
      _showFacebookFriends = true;
      _isConnectedWithFacebook = true;
      _facebookErrorOccurred = false;
      break;
    case FeatureState::ComingSoon:
      _showFacebookFriends = false;
      // Counts as connected while the friends stay hidden, unlike Disabled, which clears both
      // flags.
      _isConnectedWithFacebook = true;
      _facebookErrorOccurred = false;
      break;
    case FeatureState::Disabled:
      _showFacebookFriends = false;
      _isConnectedWithFacebook = false;
      _facebookErrorOccurred = false;
      break;
    case FeatureState::NotImplimented:
      break;
  }
}

// The constructor and destructor are defined here because the header only forward-declares
// ReviewClient, and the unique_ptr needs the complete type to create and delete it.
ReviewManager::ReviewManager() : _googleReviewManager(std::make_unique<platform::signin::ReviewClient>()) {}
ReviewManager::~ReviewManager() { OnDestroy(); }
void ReviewManager::Awake() { Service<ReviewManager>::Register(this); }
void ReviewManager::OnDestroy() { Service<ReviewManager>::Unregister(this); }

// Asks for the review flow first and launches it only when that request succeeds. The key is
// tested for presence, not for its value.
void ReviewManager::ShowNativateReviewPopup() {
  if (engine::PlayerPrefs::HasKey(cShownKey)) return;
  _googleReviewManager->RequestReviewFlow([this](const std::optional<std::string>& error) {
    if (error) {
      // The key stays unset on this path, so a later call tries again.
      engine::Log::Error("[Review Manager] Android Native review popup failed with error: " + *error);
      return;
    }
    _googleReviewManager->LaunchReviewFlow();
    NativeReviewPopupShown();
    engine::Log::Info("[Review Manager] Android Native review popup triggered");
  });
}

void ReviewManager::NativeReviewPopupShown() { engine::PlayerPrefs::SetString(cShownKey, "true"); }

}  // namespace Quenzo::Analytics
