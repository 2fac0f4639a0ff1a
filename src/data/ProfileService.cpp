#include "data/ProfileService.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using engine::Log;
using engine::PlayerPrefs;

ProfileService::ProfileService() = default;
// A world torn down without destroying its objects still leaves the slot.
ProfileService::~ProfileService() { Service<ProfileService>::Unregister(this); }

void ProfileService::Awake() {
  Service<ProfileService>::Register(this);
  if (!PlayerPrefs::HasKey(std::string(cFirstLaunchKey))) {
    _isFirstLaunch = true;
    PlayerPrefs::SetString(std::string(cFirstLaunchKey), "False");
  }
}

void ProfileService::OnDestroy() { Service<ProfileService>::Unregister(this, true); }

void ProfileService::Init() {
  _remote = std::make_unique<ProfileRemote>(this);
  _clientPlayerInfo = std::make_unique<Quenzo::ClientPlayerInfo>();
  _clientPlayerInfo->Init(this, _itemCatalogue ? _itemCatalogue : CatalogLookup([](const std::string&) {
                            return static_cast<const CatalogBaseConfig*>(nullptr);
                          }));
  if (auto* cache = ProfileCache()) cache->Init(this);
}

bool ProfileService::IsLoggedIn() const { return platform::backend::BackendClient::IsClientLoggedIn(); }

void ProfileService::SyncPlayerData() { Log::Error("Sync player data"); }

}  // namespace Quenzo
