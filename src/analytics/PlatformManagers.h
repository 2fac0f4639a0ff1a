#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace platform::backend {
struct BackendError;
}
namespace platform::signin {
class ReviewClient;
}

namespace Quenzo::Analytics {

// The phone platform's games service: sign-in, achievements and leaderboards, and the
// recovery of a backend player through the games account linked to it. Registered while
// it lives. Nothing in the game asks for the recovery yet.
class GoogleManager : public engine::Component {
 public:
  ~GoogleManager() override;
  void Awake() override;
  void OnDestroy() override;
  bool IsLoggedInWithGoogle() const { return _isLoggedInWithGoogle; }
  void SetSocialFeaturesEnabled(bool enabled) { _socialFeaturesEnabled = enabled; }
  engine::Routine Init();
  void SignedIn();
  void ReportAchievementProgress(const std::string& id, double progress);
  void ReportLeaderboardScore(const std::string& id, long long score);
  void ShowLeaderboard();
  void ShowAchievements();

  // Signs in as the player the games account behind `serverAuthCode` is linked to, then
  // links the account and this install to that player and restarts the game on it. The
  // code is a secret: it is sent to the backend only, never logged.
  void GetLinkedGoogleAccountFromPlayFab(const std::string& serverAuthCode);
  // Links the games account, then this install, to the signed-in player and restarts.
  void OnGooglePlayfabAuthComplete(const std::string& serverAuthCode);
  void OnPlayFabError(const platform::backend::BackendError& error);
  // How the game starts again on the recovered player (the boot chain sets it).
  void SetRestartOnRecoveredAccount(std::function<void()> restart) { _restartOnRecoveredAccount = std::move(restart); }

 private:
  void ProcessAuthentication(bool success);
  // A recovery that failed after its sign-in: the install's own player again, so the game
  // never writes its save into the other one.
  void ReturnToOwnPlayer();
  bool _isLoggedInWithGoogle = false;
  bool _socialFeaturesEnabled = true;
  bool _recovering = false;
  std::function<void()> _restartOnRecoveredAccount;
};

// The player's Facebook connection as the settings screen reads it. This build has no
// Facebook: login and link end at once through their failure callback, so a waiting screen
// is never left behind its spinner.
class FacebookManager : public engine::Component {
 public:
  // The title data's state of the Facebook social-login feature.
  enum class FeatureState { Live = 0, Unlockable = 1, ComingSoon = 2, Disabled = 3, NotImplimented = 4 };

  bool IsConnectedWithFacebook() const { return _isConnectedWithFacebook; }
  bool ShowFacebookFriends() const { return _showFacebookFriends; }
  bool FacebookErrorOccurred() const { return _facebookErrorOccurred; }
  engine::Event<> OnPlayfabFBAuthSuccess;
  engine::Event<> OnFacebookLoginError;

  engine::Routine InitFacebook();
  engine::Routine LinkAccountWithFacebook(std::function<void()> onSuccess, std::function<void()> onFailure);
  void ConnectedToFacebook();
  void NotConnectedToFacebook(bool wasError);
  // Sets the flags from the feature's state (NotImplimented leaves them as they are).
  void ApplyFeatureState(FeatureState state);

 private:
  bool _isConnectedWithFacebook = false, _showFacebookFriends = false, _facebookErrorOccurred = false;
};

// Sign in with Apple: nothing on this platform; never registered.
class AppleManager : public engine::Component {};

// Asks once per installation for the platform's in-app review. Registered while it lives,
// so a finished buildable in a level finds it.
class ReviewManager : public engine::Component {
 public:
  static constexpr const char* cShownKey = "NativeReviewShown";
  ReviewManager();
  ~ReviewManager() override;
  void Awake() override;
  void OnDestroy() override;
  void ShowNativateReviewPopup();
  void NativeReviewPopupShown();

 private:
  std::unique_ptr<platform::signin::ReviewClient> _googleReviewManager;
};

}  // namespace Quenzo::Analytics
