/*
 * Sends the clan requests and keeps the local player's clan in step with the answers. Create, join
 * and leave share one helper that sorts out transport errors and oversized results; the callers
 * then test the reply's success flag before they change anything local. Setting or clearing the
 * current clan also updates the player's own profile and refreshes the messaging channels. Awake
 * must run before a clan is created, joined or looked up, because it builds the cache those paths
 * use. Replies can arrive after the service is gone, so callbacks test a weak pointer to `_alive`
 * before they touch it.
 */
#include "social/ClansService.h"

#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"
#include "social/MessagingService.h"

namespace Quenzo {

using ClientServerShared::ErrorHandling::QuenzoErrorCode;
using engine::Log;

namespace {

// Null when the profile service, the player info or the profile itself is absent, so callers test
// the result. The raw pointer owns nothing and should be used at once, not stored.
QuenzoProfile* OwnProfile() {
  auto* profiles = Service<ProfileService>::Get();
  auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
  return info && info->QuenzoProfile() ? info->QuenzoProfile().get() : nullptr;
}

// One clan function, with the reply read as the common reply; a result too large to be
// returned is a failure with its own error, not a failure without one.
void RunClanFunction(const std::string& name, nlohmann::ordered_json parameters,
                     const std::function<void(const QuenzoServerResponse&)>& onReply,
                     const ClansService::Failure& onFailure) {
  platform::backend::ExecuteFunctionRequest request;
  request.Entity = platform::backend::BackendClient::Entity();
  request.FunctionName = name;
  request.FunctionParameter = std::move(parameters);
  request.GeneratePlayStreamEvent = true;
  platform::backend::BackendClient::ExecuteFunction(
      request,
      [name, onReply, onFailure](const platform::backend::ExecuteFunctionResult& result) {
        if (result.FunctionResultTooLarge) {
          Log::Error(
              "This can happen if you exceed the limit that can be returned from an Azure Function, See PlayFab Limits "
              "Page for details.");
          if (onFailure)
            onFailure(ErrorCodes::QuenzoError(QuenzoErrorCode::FunctionResultToLarge,
                                              "The reply of " + name + " was too large to read"));
          return;
        }
        Log::Info("The " + name + " function took " + std::to_string(result.ExecutionTimeMilliseconds) +
                  " to complete");
        Log::Info("Result: " + (result.FunctionResult ? result.FunctionResult->dump() : std::string("null")));
        // Getting here means only that the function ran and its result could be returned. A
        // refusal is still inside the reply, which is why create, join and leave each test
        // Success() themselves.
        if (onReply) onReply(QuenzoServerResponse(result));
      },
      [onFailure](const platform::backend::BackendError& error) {
        Log::Error("Opps Something went wrong: " + error.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(error));
      });
}

}  // namespace

void ClansService::Awake() {
  Service<ClansService>::Register(this, true);
  // The suggestions get a pointer back to this service, which owns them, so they do not outlive
  // it.
  _suggestedClans = std::make_unique<Quenzo::SuggestedClans>(this);
  _clanCache = std::make_unique<Quenzo::ClanCache>();
}

void ClansService::OnDestroy() { Service<ClansService>::Unregister(this, true); }

void ClansService::CreateClan(const std::string& clanName, const std::string& description, const std::string& badgeID,
                              ClanType clanType, int requiredLevel, const Success& onSuccess,
                              const Failure& onFailure) {
  Log::Info("[Network] AzureRequest: CreateClan");
  nlohmann::ordered_json parameters = SuggestedClans::RegionParameters();
  parameters["clanName"] = clanName;
  parameters["description"] = description;
  parameters["badgeID"] = badgeID;
  // The type travels as its number, so renumbering the enum would change what the cloud function
  // receives.
  parameters["clanType"] = static_cast<int>(clanType);
  parameters["requiredLevel"] = requiredLevel;
  std::weak_ptr<bool> alive = _alive;
  RunClanFunction(
      "ClanCreated", std::move(parameters),
      [this, alive, clanName, onSuccess, onFailure](const QuenzoServerResponse& response) {
        if (!response.Success()) {
          // A refusal that carries no error of its own is reported as Unknown, so the caller
          // always has an error to show.
          if (onFailure) onFailure(response.QuenzoError().value_or(ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown)));
          return;
        }
        // The service made the creator the clan's first member: so is the local player.
        const std::string clanID = response.Data().value_or("");
        // The reply's data is the new clan's id. Together with the name that was sent it is enough
        // to build the clan without a fetch. With an empty id the current clan stays as it was,
        // but `onSuccess` still runs because the service reported success.
        if (!alive.expired() && !clanID.empty()) {
          auto clan = std::make_shared<QuenzoClan>(GetGroupResponse{clanID, clanName});
          _clanCache->Add(clan);
          SetClanForLocalPlayer(clan);
        }
        if (onSuccess) onSuccess();
      },
      onFailure);
}

void ClansService::JoinClan(const std::string& clanID, const Success& onSuccess, const Failure& onFailure) {
  std::weak_ptr<bool> alive = _alive;
  RunClanFunction(
      "JoinClan", nlohmann::ordered_json{{"clanID", clanID}},
      [this, alive, clanID, onSuccess, onFailure](const QuenzoServerResponse& response) {
        if (!response.Success()) {
          if (onFailure) onFailure(response.QuenzoError().value_or(ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown)));
          return;
        }
        if (alive.expired()) return;
        // Joining knows just the id, so the clan object comes from the cache or, on a miss, from a
        // further request. On a hit the success callback below has already run when this call
        // returns.
        _clanCache->GetClanFromCache(
            clanID,
            [this, alive, onSuccess](const std::shared_ptr<QuenzoClan>& clan) {
              if (!alive.expired()) SetClanForLocalPlayer(clan);
              if (onSuccess) onSuccess();
            },
            [onFailure](const ErrorCodes::QuenzoError&) {
              // The service has accepted the join by now and only the lookup failed, so the
              // current clan is left unchanged and the caller gets a plain Unknown error.
              Log::Error("Joined clan but then failed to get the clan from the cache");
              if (onFailure) onFailure(ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown));
            });
      },
      onFailure);
}

void ClansService::LeaveClan(const Success& onSuccess, const Failure& onFailure) {
  // The request takes its id from the current clan, so without one there is nothing to send.
  if (!_currentClan) {
    if (onFailure) onFailure(ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown, "Not in a clan"));
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  RunClanFunction(
      "LeaveClan", nlohmann::ordered_json{{"clanID", _currentClan->ClanID()}},
      [this, alive, onSuccess, onFailure](const QuenzoServerResponse& response) {
        if (!response.Success()) {
          if (onFailure) onFailure(response.QuenzoError().value_or(ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown)));
          return;
        }
        if (!alive.expired()) ClearLocalClan();
        if (onSuccess) onSuccess();
      },
      onFailure);
}

void ClansService::ClearLocalClan() {
  _currentClan.reset();
  if (auto* own = OwnProfile()) own->LeftClan();
  // The refresh comes last, so whatever it reads about the player's clan is already cleared.
  if (auto* messaging = Service<Messaging::MessagingService>::Get()) messaging->RefreshChannels();
}

// A world torn down without destroying its objects one by one leaves no stale service.
ClansService::~ClansService() {
  *_alive = false;
  Service<ClansService>::Unregister(this);
}

void ClansService::SetClanForLocalPlayer(const std::shared_ptr<QuenzoClan>& clan) {
  // Null is ignored and does not mean leaving; ClearLocalClan does that.
  if (!clan) return;
  // The pointer is shared with the cache when the clan came from there. If the cache entry is
  // replaced later, this one still points at the earlier object until it is set again.
  _currentClan = clan;
  if (auto* own = OwnProfile()) own->SetClan(clan->ClanID());
  if (auto* messaging = Service<Messaging::MessagingService>::Get()) messaging->RefreshChannels();
}

void ClansService::GetGroupMemberships(const std::string& titlePlayerID,
                                       const std::function<void(const std::vector<std::string>&)>& onComplete,
                                       const Failure& onFailure) {
  nlohmann::ordered_json request = nlohmann::ordered_json::object();
  if (!titlePlayerID.empty()) request["Entity"] = {{"Id", titlePlayerID}, {"Type", "title_player_account"}};
  platform::backend::BackendClient::Post(
      "/Group/ListMembership", std::move(request), false,
      [onComplete](const nlohmann::ordered_json& reply) {
        std::vector<std::string> ids;
        const auto groups = reply.value("Groups", nlohmann::ordered_json::array());
        // Entries without a Group object are skipped, but a group without an Id adds an empty
        // string. That is why callers test the first id for emptiness as well as the list.
        if (groups.is_array())
          for (const auto& group : groups)
            if (group.contains("Group") && group["Group"].is_object()) ids.push_back(group["Group"].value("Id", ""));
        if (onComplete) onComplete(ids);
      },
      [onFailure](const platform::backend::BackendError& error) {
        Log::Error(error.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(error));
      });
}

void ClansService::FindLocalPlayerClan() {
  std::weak_ptr<bool> alive = _alive;
  GetGroupMemberships(
      "",
      [this, alive](const std::vector<std::string>& ids) {
        // Only the first group counts: from the ids "A" and "B", "A" becomes the local clan. The
        // null failure callbacks are allowed because the code that would run them tests them
        // first, so an error ends in the log.
        if (alive.expired() || ids.empty() || ids.front().empty()) return;
        _clanCache->GetClanFromCache(
            ids.front(),
            [this, alive](const std::shared_ptr<QuenzoClan>& clan) {
              if (!alive.expired()) SetClanForLocalPlayer(clan);
            },
            nullptr);
      },
      nullptr);
}

void ClansService::FindClanOfPlayer(const std::shared_ptr<QuenzoProfile>& profile,
                                    const std::function<void(const std::shared_ptr<QuenzoClan>&)>& onClan) {
  if (!profile) {
    if (onClan) onClan(nullptr);
    return;
  }
  if (profile->IsOurProfile()) {
    // The own clan is known without a request; the callback gets null when the player is in none.
    if (onClan) onClan(_currentClan);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  GetGroupMemberships(
      profile->TitlePlayerID(),
      [this, alive, profile, onClan](const std::vector<std::string>& ids) {
        if (alive.expired()) return;
        if (ids.empty() || ids.front().empty()) {
          // An answer without a clan is definite, so the profile is updated too. The failure paths
          // below report null but leave the clan noted on the profile alone, since they learned
          // nothing about it.
          profile->LeftClan();
          if (onClan) onClan(nullptr);
          return;
        }
        _clanCache->GetClanFromCache(
            ids.front(),
            [profile, onClan](const std::shared_ptr<QuenzoClan>& clan) {
              // This callback uses no member of the service and therefore needs no `_alive` test;
              // the captured shared pointer keeps the profile valid until the reply.
              profile->SetClan(clan->ClanID());
              if (onClan) onClan(clan);
            },
            [onClan](const ErrorCodes::QuenzoError&) {
              if (onClan) onClan(nullptr);
            });
      },
      [onClan](const ErrorCodes::QuenzoError&) {
        if (onClan) onClan(nullptr);
      });
}

}  // namespace Quenzo
