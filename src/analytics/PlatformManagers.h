#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace platform::signin {
class ReviewClient;
}

namespace Quenzo::Analytics {

// The phone platform's games service: sign-in, achievements and leaderboards. Registered
// while it lives. The backend account recovery through a platform account has no caller
// in this build and is not offered.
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

 private:
  void ProcessAuthentication(bool success);
  bool _isLoggedInWithGoogle = false;
  bool _socialFeaturesEnabled = true;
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
