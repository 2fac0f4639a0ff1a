/*
 * Tests the game clock, the conversion of server replies into results or errors, and a cloud call
 * made while offline. The clock tests run over in-memory preferences and simulate a restart by
 * replacing the services while the preferences stay, which shows what survives between starts.
 * Debug time is static, so the fixture resets it after each test. The reply tests build function
 * results from JSON text and check which error value comes out.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/ServerResponse.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {
namespace {

using ClientServerShared::RecordDateTime;
using ClientServerShared::ErrorHandling::QuenzoErrorCode;

// Dereferences the parse result without a check, so it may be given valid ISO text only.
DateTime At(const char* iso) { return RecordDateTime::ParseIso(iso)->ToUtc(); }

class TimeServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::ResetInMemory(); }
  // Removes the services and the debug time, which live outside the fixture and would otherwise
  // carry over into the next test.
  void TearDown() override {
    Service<DataStore>::Unregister(nullptr, true);
    Service<TimeService>::Unregister(nullptr, true);
    TimeService::ResetDebugTime();
    engine::PlayerPrefs::ResetInMemory();
  }
  // One start of the game: a fresh key-value store and clock over the same preferences.
  TimeService* StartGame() {
    // The old services have to go before new ones are added; the preferences are left alone, as
    // they play the part of the saved state.
    Service<DataStore>::Unregister(nullptr, true);
    Service<TimeService>::Unregister(nullptr, true);
    engine::GameObject::Create("DataStore")->AddComponent<DataStore>();
    auto* clock = engine::GameObject::Create("TimeService")->AddComponent<TimeService>();
    // Start runs before the pointer is returned, so a test can read the install time at once.
    clock->Start();
    return clock;
  }
  // As a member it is built before SetUp and destroyed after TearDown, so it is there while the
  // services are created and removed.
  engine::Harness h;
};

TEST_F(TimeServiceTest, FirstStartStoresNowAndLaterStartsReadTheSameInstant) {
  TimeService::SetDebugTime(At("2026-03-04T05:06:07Z"));
  EXPECT_EQ(StartGame()->FirstInstallDateTime(), At("2026-03-04T05:06:07Z"));
  // The stored number is the install instant in seconds since 1970.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("firstinstalldatetime"), 1772600767);
  TimeService::SetDebugTime(At("2026-03-09T00:00:00Z"));
  auto* later = StartGame();
  EXPECT_EQ(later->FirstInstallDateTime(), At("2026-03-04T05:06:07Z"));
  // Counts full days of 24 hours: from 4 March 05:06:07 to 9 March 00:00 is 4 days and almost 19
  // hours, which gives 4, although the calendar dates are 5 apart.
  EXPECT_EQ(later->DaysSinceInstall(), 4);
}

TEST_F(TimeServiceTest, AnOldThirtyTwoBitValueIsReadBackAndAnInstallAfter2038Survives) {
  // 647 seconds below the 32-bit limit of 2147483647, so the value still fits the old key. The
  // start reads it and also stores it as text under the 64-bit key.
  engine::PlayerPrefs::SetInt("firstinstalldatetime", 2147483000);
  EXPECT_EQ(StartGame()->FirstInstallDateTime(), At("2038-01-19T03:03:20Z"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("firstinstalldatetime64"), "2147483000");

  engine::PlayerPrefs::ResetInMemory();
  TimeService::SetDebugTime(At("2040-06-01T00:00:00Z"));
  EXPECT_EQ(StartGame()->FirstInstallDateTime(), At("2040-06-01T00:00:00Z"));
  // The old key is left unset rather than given a wrapped value.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("firstinstalldatetime", -1), -1);
  EXPECT_EQ(StartGame()->FirstInstallDateTime(), At("2040-06-01T00:00:00Z"));
}

TEST_F(TimeServiceTest, DaysTurnAtUtcMidnightAndTheDayEndsOnTime) {
  auto* clock = StartGame();
  TimeService::SetDebugTime(At("2026-12-27T23:59:59Z"));
  const int before = clock->DaysSinceEpoch();
  // From 23:59:59 one second is left; setting the clock one second on raises the day number from
  // 20814 to 20815.
  EXPECT_EQ(TimeService::TimeRemainingForCurrentDay(), std::chrono::seconds(1));
  TimeService::SetDebugTime(At("2026-12-28T00:00:00Z"));
  EXPECT_EQ(clock->DaysSinceEpoch(), before + 1);
  EXPECT_EQ(before, 20814);
}

TEST_F(TimeServiceTest, SkippingADayFreezesTheClockOneDayAfterTheStart) {
  TimeService::SetDebugTime(At("2026-05-05T10:00:00Z"));
  auto* clock = StartGame();
  int raised = 0;
  // Subscribes after the first SetDebugTime, so the count covers the two skips, one raise for
  // each.
  auto c = TimeService::UsingTimeServiceDebugTime.Subscribe([&] { ++raised; });
  clock->SkipForwardDay(1);
  EXPECT_EQ(TimeService::TimeNow(), At("2026-05-06T10:00:00Z"));
  // The second read gives the same instant, which shows that the clock stands still after a skip.
  // The next skip adds its two hours to that frozen time.
  EXPECT_EQ(TimeService::TimeNow(), At("2026-05-06T10:00:00Z"));
  clock->SkipForwardHour(2);
  EXPECT_EQ(TimeService::TimeNow(), At("2026-05-06T12:00:00Z"));
  EXPECT_EQ(raised, 2);
}

TEST_F(TimeServiceTest, UnixZeroIsTheEpochInLocalTime) {
  const RecordDateTime local = TimeService::UnixTimeToDateTime(0);
  EXPECT_EQ(local.Kind, ClientServerShared::DateTimeKind::Local);
  // Converting back to UTC makes the check independent of the time zone of the machine.
  EXPECT_EQ(local.ToUtc(), TimeService::EpochTime());
}

platform::backend::ExecuteFunctionResult Reply(const char* json) {
  platform::backend::ExecuteFunctionResult r;
  r.FunctionName = "Test";
  r.FunctionResult = nlohmann::ordered_json::parse(json);
  return r;
}

TEST(QuenzoServerResponse, RepliesBecomeResultsOrErrorValues) {
  // A case with neither a game nor a backend code expects no error at all; the loop then skips the
  // remaining checks.
  struct Case {
    const char* json;
    bool success;
    std::optional<QuenzoErrorCode> game;
    std::optional<PlayFabErrorCode> backend;
    const char* message;
  };
  // Null codes count as absent. If both codes are given, the backend code wins and the game code
  // stays empty. A failure without codes becomes Unknown, and so does a "success" that is not a
  // boolean, with its own message.
  const Case cases[] = {
      {R"({"success":true})", true, {}, {}, ""},
      {R"({"success":true,"quenzoErrorCode":null,"playFabErrorCode":null,"data":"x"})", true, {}, {}, ""},
      {R"({"success":false,"quenzoErrorCode":15,"playFabErrorCode":null,"errorMessage":"claimed"})",
       false,
       QuenzoErrorCode::MailGiftAlreadyClaimed,
       {},
       "claimed"},
      {R"({"success":false,"quenzoErrorCode":15,"playFabErrorCode":1001,"errorMessage":"m"})",
       false,
       {},
       PlayFabErrorCode::AccountNotFound,
       "m"},
      {R"({"success":false})", false, QuenzoErrorCode::Unknown, {}, ""},
      {R"({"success":"yes"})", false, QuenzoErrorCode::Unknown, {}, "Unreadable reply"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    engine::LogCapture log;
    QuenzoServerResponse r(Reply(c.json));
    EXPECT_EQ(r.Success(), c.success);
    if (!c.game && !c.backend) {
      EXPECT_FALSE(r.QuenzoError());
      continue;
    }
    ASSERT_TRUE(r.QuenzoError());
    EXPECT_EQ(r.QuenzoError()->QuenzoErrorCode, c.game);
    EXPECT_EQ(r.QuenzoError()->PlayFabErrorCode, c.backend);
    EXPECT_EQ(r.QuenzoError()->ErrorMessage, c.message);
  }
  auto data = QuenzoServerResponse(Reply(R"({"success":true,"data":"{\"a\":1}","hardCurrencyAwarded":5})"));
  // The data member is a string that happens to contain JSON; it is handed on as text, not parsed.
  EXPECT_EQ(data.Data(), "{\"a\":1}");
  EXPECT_EQ(data.HardCurrencyAwarded(), 5);
}

TEST(QuenzoServerResponse, ATooLargeResultFailsWhateverTheFunctionSaid) {
  auto r = Reply(R"({"success":true})");
  // Set after the reply was built with success true, so the flag must outweigh what the JSON says.
  r.FunctionResultTooLarge = true;
  QuenzoServerResponse response(r);
  EXPECT_FALSE(response.Success());
  ASSERT_TRUE(response.QuenzoError());
  EXPECT_EQ(response.QuenzoError()->QuenzoErrorCode, QuenzoErrorCode::FunctionResultToLarge);
}

TEST(PlayfabUtils, ErrorTextsNameTheCode) {
  EXPECT_EQ(PlayfabUtils::ErrorMessageFromCode(PlayFabErrorCode::AccountNotFound),
            "No account with that name has been found");
  EXPECT_EQ(PlayfabUtils::ErrorMessageFromCode(PlayFabErrorCode::UsersAlreadyFriends),
            "You are already friends with this user");
  // This code has no sentence of its own, so the text is put together from the code's name.
  EXPECT_EQ(PlayfabUtils::ErrorMessageFromCode(PlayFabErrorCode::ConnectionError),
            "Error 'ConnectionError' \n code ConnectionError");
}

TEST(CloudFunctions, EveryOfflineCallAnswersItsFailureCallbackExactlyOnce) {
  int successes = 0, failures = 0;
  std::optional<ErrorCodes::QuenzoError> error;
  // Must exist before the call, since the last check looks for a line logged during it.
  engine::LogCapture log;
  OneOffRewards::ClaimOneOffReward(
      ClientServerShared::OneOffRewardType::Facebook, [&] { ++successes; },
      [&](const ErrorCodes::QuenzoError& e) {
        ++failures;
        error = e;
      });
  // Checked right after the call without waiting, so the failure callback has to run before
  // ClaimOneOffReward returns.
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(error->PlayFabErrorCode, PlayFabErrorCode::ConnectionError);
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[Network] AzureRequest: CheckRewardClaimState"));
}

}  // namespace
}  // namespace Quenzo
