#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform::signin {

// Local stand-ins of the phone platform's games service and in-app review. This machine
// has neither: every call answers at once, the games service as "not signed in" until a
// games account is given (tests), the review as launched (tests script a failure).
class GamesService {
 public:
  // A games account: its id, and the proof the backend keeps a hash of when it is linked.
  struct Account {
    std::string Id;
    std::string Proof;
  };
  static void SetAccount(std::optional<Account> account);
  // The code the backend takes as proof of the signed-in account; none while signed out.
  // A secret: never logged.
  static std::optional<std::string> RequestServerAuthCode();
  static void Authenticate(const std::function<void(bool)>& onResult);
  static void ReportProgress(const std::string& id, double progress, const std::function<void(bool)>& onResult);
  static void ReportScore(const std::string& id, long long score, const std::function<void(bool)>& onResult);
  static void ShowLeaderboardUI();
  static void ShowAchievementsUI();
  // Calls that reached the stand-in (tests).
  static int Calls();
  static void Reset();
};

class ReviewClient {
 public:
  // Answers with none, or the name of the error.
  void RequestReviewFlow(const std::function<void(const std::optional<std::string>& error)>& onDone);
  void LaunchReviewFlow();
  // Test seams: the next request's error, and counts of requests and launches.
  static void SetNextError(std::optional<std::string> error);
  static int Requests();
  static int Launches();
  static void Reset();
};

}  // namespace platform::signin
