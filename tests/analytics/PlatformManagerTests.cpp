/*
 * Tests the review, Facebook and Google managers against fake platform clients whose calls can be
 * counted and whose failures can be scripted. The clients and the stored preferences are static
 * and outlast a test, so a test resets the ones it relies on before it acts.
 */
#include <gtest/gtest.h>

#include "analytics/PlatformManagers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/signin/PlatformServices.h"

namespace Quenzo::Analytics {
namespace {

using platform::signin::ReviewClient;

TEST(ReviewManager, AsksOncePerInstallationAndAgainAfterAFailedRequest) {
  engine::Harness harness;
  engine::PlayerPrefs::ResetInMemory();
  ReviewClient::Reset();
  auto* review = engine::GameObject::Create("Review")->AddComponent<ReviewManager>();
  // Applies to one request only: the first popup fails and the second goes through without further
  // setup.
  ReviewClient::SetNextError("NoNetwork");
  engine::LogCapture log;
  review->ShowNativateReviewPopup();
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Error, "[Review Manager] Android Native review popup failed with error: NoNetwork"));
  // The key is written only on success; storing it here would block the retry below.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(ReviewManager::cShownKey));
  review->ShowNativateReviewPopup();
  EXPECT_EQ(engine::PlayerPrefs::GetString(ReviewManager::cShownKey), "true");
  EXPECT_EQ(ReviewClient::Launches(), 1);
  review->ShowNativateReviewPopup();
  // One failed and one successful request make two, and the third call adds none.
  EXPECT_EQ(ReviewClient::Requests(), 2) << "no request once the key is stored";
}

TEST(FacebookManager, FeatureStatesSetTheFlagsAndALinkAlwaysCallsBack) {
  engine::Harness harness;
  auto* facebook = engine::GameObject::Create("Profile")->AddComponent<FacebookManager>();
  facebook->ApplyFeatureState(FacebookManager::FeatureState::Live);
  EXPECT_TRUE(facebook->IsConnectedWithFacebook());
  EXPECT_TRUE(facebook->ShowFacebookFriends());
  // This state leaves the connection flag as Live had set it, whereas Disabled clears both flags.
  facebook->ApplyFeatureState(FacebookManager::FeatureState::NotImplimented);
  EXPECT_TRUE(facebook->IsConnectedWithFacebook());
  facebook->ApplyFeatureState(FacebookManager::FeatureState::Disabled);
  EXPECT_FALSE(facebook->IsConnectedWithFacebook());
  EXPECT_FALSE(facebook->ShowFacebookFriends());
  // Both callbacks raise the same counter, so the test accepts either outcome but insists on
  // exactly one answer.
  int answered = 0;
  facebook->StartRoutine(facebook->LinkAccountWithFacebook([&] { ++answered; }, [&] { ++answered; }));
  harness.Step(2);
  EXPECT_EQ(answered, 1);
}

// While the features are off, signing in still marks the player as logged in but makes no call and
// logs nothing. Turning them on sends the same SignedIn to the games service, whose refusal is
// then logged.
TEST(GoogleManager, WithSocialFeaturesOffNothingReachesTheGamesService) {
  engine::Harness harness;
  platform::signin::GamesService::Reset();
  auto* google = engine::GameObject::Create("Google")->AddComponent<GoogleManager>();
  google->SetSocialFeaturesEnabled(false);
  engine::LogCapture log;
  google->SignedIn();
  google->ReportLeaderboardScore("board", 10);
  EXPECT_TRUE(google->IsLoggedInWithGoogle());
  EXPECT_EQ(platform::signin::GamesService::Calls(), 0);
  EXPECT_TRUE(log.Lines().empty());
  google->SetSocialFeaturesEnabled(true);
  google->SignedIn();
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Failed to authenticate Google Games"));
}

}  // namespace
}  // namespace Quenzo::Analytics
