#include "platform/signin/PlatformServices.h"

namespace platform::signin {

namespace {
struct State {
  int gamesCalls = 0;
  int requests = 0, launches = 0;
  std::optional<std::string> nextError;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void GamesService::Authenticate(const std::function<void(bool)>& onResult) {
  ++S().gamesCalls;
  if (onResult) onResult(false);
}

void GamesService::ReportProgress(const std::string&, double, const std::function<void(bool)>& onResult) {
  ++S().gamesCalls;
  if (onResult) onResult(false);
}

void GamesService::ReportScore(const std::string&, long long, const std::function<void(bool)>& onResult) {
  ++S().gamesCalls;
  if (onResult) onResult(false);
}

void GamesService::ShowLeaderboardUI() { ++S().gamesCalls; }
void GamesService::ShowAchievementsUI() { ++S().gamesCalls; }
int GamesService::Calls() { return S().gamesCalls; }
void GamesService::Reset() { S().gamesCalls = 0; }

void ReviewClient::RequestReviewFlow(const std::function<void(const std::optional<std::string>&)>& onDone) {
  ++S().requests;
  std::optional<std::string> error;
  error.swap(S().nextError);
  if (onDone) onDone(error);
}

void ReviewClient::LaunchReviewFlow() { ++S().launches; }
void ReviewClient::SetNextError(std::optional<std::string> error) { S().nextError = std::move(error); }
int ReviewClient::Requests() { return S().requests; }
int ReviewClient::Launches() { return S().launches; }
void ReviewClient::Reset() { S() = State{S().gamesCalls, 0, 0, std::nullopt}; }

}  // namespace platform::signin
