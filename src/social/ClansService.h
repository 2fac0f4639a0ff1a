#pragma once
// The client side of clans: create, join and leave through the game's cloud functions, the
// clans met so far, the suggested ones, and the local player's own clan.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/QuenzoError.h"
#include "social/ClanCache.h"
#include "social/QuenzoClan.h"
#include "social/SuggestedClans.h"

namespace Quenzo {

class QuenzoProfile;

class ClansService : public engine::Component {
 public:
  using Success = std::function<void()>;
  using Failure = std::function<void(const ErrorCodes::QuenzoError&)>;
  // The clan list's capacity; the service, not the client, enforces it.
  static constexpr int MAX_CLAN_MEMEBERS = 25;

  void Awake() override;
  void OnDestroy() override;

  // Honours the reply's success flag; a refusal, and a reply too large to read, reach
  // `onFailure` with an error. The type and the required level go with the request; the
  // creator is in the new clan once the service agreed.
  void CreateClan(const std::string& clanName, const std::string& description, const std::string& badgeID,
                  ClanType clanType, int requiredLevel, const Success& onSuccess, const Failure& onFailure);
  void JoinClan(const std::string& clanID, const Success& onSuccess, const Failure& onFailure);
  // The local clan is cleared only when the service agreed.
  void LeaveClan(const Success& onSuccess, const Failure& onFailure);
  void SetClanForLocalPlayer(const std::shared_ptr<QuenzoClan>& clan);
  // The clan ids of the player of `titlePlayerID` by the groups service; an empty id
  // names the signed-in player.
  void GetGroupMemberships(const std::string& titlePlayerID,
                           const std::function<void(const std::vector<std::string>&)>& onComplete,
                           const Failure& onFailure);
  // The clan of the player a profile shows (the local player's is the current one), noted
  // on the profile; null when the player is in none or the service cannot say.
  void FindClanOfPlayer(const std::shared_ptr<QuenzoProfile>& profile,
                        const std::function<void(const std::shared_ptr<QuenzoClan>&)>& onClan);
  // At going online: the player's first clan becomes the local one; any failure leaves none.
  void FindLocalPlayerClan();

  const std::shared_ptr<QuenzoClan>& CurrentClan() const { return _currentClan; }
  Quenzo::SuggestedClans& SuggestedClans() { return *_suggestedClans; }
  Quenzo::ClanCache& ClanCache() { return *_clanCache; }

 private:
  void ClearLocalClan();
  std::unique_ptr<Quenzo::SuggestedClans> _suggestedClans;
  std::unique_ptr<Quenzo::ClanCache> _clanCache;
  std::shared_ptr<QuenzoClan> _currentClan;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  ~ClansService() override;
};

}  // namespace Quenzo
