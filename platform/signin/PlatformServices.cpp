/*
 * Answers the games service and in-app review calls from one shared in-memory state. Callbacks run
 * inside the call itself, before it returns. Tests set the account or the next review error
 * beforehand and read the counters afterwards. Each class resets its own part of the state and
 * leaves the other's alone.
 */
#include "platform/signin/PlatformServices.h"

namespace platform::signin {

namespace {
struct SignInState {
  int gamesCalls = 0;
  int requests = 0, launches = 0;
  std::optional<std::string> nextError;
  std::optional<GamesService::Account> account;
};
SignInState& SignIn() {
  static SignInState s;
  return s;
}
}  // namespace

void GamesService::Authenticate(const std::function<void(bool)>& onResult) {
  ++SignIn().gamesCalls;
  if (onResult) onResult(SignIn().account.has_value());
}

void GamesService::SetAccount(std::optional<Account> account) { SignIn().account = std::move(account); }

std::optional<std::string> GamesService::RequestServerAuthCode() {
  const auto& account = SignIn().account;
  if (!account) return std::nullopt;
  // Account "p1" with proof "abc" gives "p1:abc". The server splits at the first colon, so an id
  // must not contain one.
  return account->Id + ":" + account->Proof;
}

void GamesService::ReportProgress(const std::string&, double, const std::function<void(bool)>& onResult) {
  ++SignIn().gamesCalls;
  if (onResult) onResult(false);
}

void GamesService::ReportScore(const std::string&, long long, const std::function<void(bool)>& onResult) {
  ++SignIn().gamesCalls;
  if (onResult) onResult(false);
}

void GamesService::ShowLeaderboardUI() { ++SignIn().gamesCalls; }
void GamesService::ShowAchievementsUI() { ++SignIn().gamesCalls; }
int GamesService::Calls() { return SignIn().gamesCalls; }
void GamesService::Reset() {
  SignIn().gamesCalls = 0;
  SignIn().account.reset();
}

void ReviewClient::RequestReviewFlow(const std::function<void(const std::optional<std::string>&)>& onDone) {
  ++SignIn().requests;
  std::optional<std::string> error;
  // The swap takes the scripted error, so it fails one request only. It happens before the
  // callback, which may therefore script the error for the request after this one.
  error.swap(SignIn().nextError);
  if (onDone) onDone(error);
}

void ReviewClient::LaunchReviewFlow() { ++SignIn().launches; }
void ReviewClient::SetNextError(std::optional<std::string> error) { SignIn().nextError = std::move(error); }
int ReviewClient::Requests() { return SignIn().requests; }
int ReviewClient::Launches() { return SignIn().launches; }
// The values follow the field order of `SignInState`, so a field added or moved there must be
// matched here. The games call count and the account are carried over.
void ReviewClient::Reset() { SignIn() = SignInState{SignIn().gamesCalls, 0, 0, std::nullopt, SignIn().account}; }

}  // namespace platform::signin
