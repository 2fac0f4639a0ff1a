/*
 * Owns the local player's data root and drives the backend calls that fill and upload it. Init has
 * to come first, since sign-in and upload give up when there is no player root. Signing in stores
 * the ids, merges the remote data for an existing account, prepares an account not yet initialised
 * and then uploads if the general data still needs it. Requests answer through callbacks, and the
 * routines wait for them frame by frame by watching a flag.
 */
#include "data/ProfileService.h"

#include <nlohmann/json.hpp>

#include "data/ClientPlayerData.h"
#include "data/ReadOnlyPlayerData.h"
#include "data/SaveRecords.h"
#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using engine::Log;
using engine::PlayerPrefs;

ProfileService::ProfileService() = default;
// A world torn down without destroying its objects still leaves the slot.
ProfileService::~ProfileService() { Service<ProfileService>::Unregister(this); }

void ProfileService::Awake() {
  Service<ProfileService>::Register(this);
  // Only the presence of the key counts, not its value. It is written at once, so the next run
  // finds it, while the flag stays true for the rest of this one.
  if (!PlayerPrefs::HasKey(std::string(cFirstLaunchKey))) {
    _isFirstLaunch = true;
    PlayerPrefs::SetString(std::string(cFirstLaunchKey), "False");
  }
}

void ProfileService::OnDestroy() { Service<ProfileService>::Unregister(this, true); }

void ProfileService::Init() {
  _remote = std::make_unique<ProfileRemote>(this);
  // A repeated Init destroys the previous root here, so pointers obtained earlier through
  // ClientPlayerInfo() must not be kept across it.
  _clientPlayerInfo = std::make_unique<Quenzo::ClientPlayerInfo>();
  _clientPlayerInfo->Init(this, _itemCatalogue ? _itemCatalogue : CatalogLookup([](const std::string&) {
                            return static_cast<const CatalogBaseConfig*>(nullptr);
                          }));
  // Comes last, so the cache is handed a service whose remote object and player root already
  // exist.
  if (auto* cache = ProfileCache()) cache->Init(this);
}

// Asks the backend client each time instead of keeping a copy, so the answer can change between
// two calls.
bool ProfileService::IsLoggedIn() const { return platform::backend::BackendClient::IsClientLoggedIn(); }

void ProfileService::ReportPlayer(const std::string& comment, const std::string& playerID,
                                  const std::function<void()>& onSuccess,
                                  const std::function<void(PlayFabErrorCode)>& onFailure) {
  Log::Info("[Network] PlayfabRequest: ReportPlayerClientRequest");
  // The callbacks are captured by value, because the references passed in may be gone by the time
  // the answer arrives. Either callback may be empty.
  platform::backend::BackendClient::Post(
      "/Client/ReportPlayer", nlohmann::ordered_json{{"Comment", comment}, {"ReporteeId", playerID}}, true,
      [onSuccess](const nlohmann::ordered_json&) {
        if (onSuccess) onSuccess();
      },
      [onFailure](const platform::backend::BackendError& error) {
        Log::Error(error.GenerateErrorReport());
        if (onFailure) onFailure(static_cast<PlayFabErrorCode>(error.Error));
      });
}

void ProfileService::BlockPlayer(const std::string& playerID, const std::function<void()>& onSuccess,
                                 const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure) {
  Log::Info("[Network] PlayfabRequest: ExecuteCloudScriptRequest(BlockPlayer)");
  CloudFunctions::Call(
      "BlockPlayer", "BlockPlayer", nlohmann::ordered_json{{"friendPlayFabId", playerID}},
      [onSuccess](const QuenzoServerResponse&) {
        if (onSuccess) onSuccess();
      },
      [onFailure](const ErrorCodes::QuenzoError& error) {
        if (onFailure) onFailure(error);
      });
}

void ProfileService::SyncPlayerData() { Log::Error("Sync player data"); }

engine::Routine ProfileService::LoginWithPlayfab() {
  Log::Info("[Network] PlayfabRequest: Logging in to playfab..");
  // Raised before the request, since a failure may be reported from inside the call; raising it
  // afterwards would leave the loop below waiting for good.
  _isLoggingIn = true;
  platform::backend::BackendClient::LoginWithDevice(
      true,
      [this](const platform::backend::LoginResult& result) {
        _newPlayfabAccount = result.NewlyCreated;
        Log::Info(std::string("[Network] Successfully logged into playfab as ") +
                  (result.NewlyCreated ? "NEW" : "EXISTING") + " user");
        if (_clientPlayerInfo) _clientPlayerInfo->SetPlayerIDsFromRemote(result.PlayFabId, result.Entity.Id);
        // A newly created account has no earlier data to merge, so the local data is left as it
        // is.
        if (!result.NewlyCreated) ProcessCombinedInfoResult(result.InfoResultPayload);
        // Cleared last: the routine goes on once this is false, and it then reads the data merged
        // just above.
        _isLoggingIn = false;
      },
      [this](const platform::backend::BackendError& error) {
        Log::Error("Error logging into playfab: " + error.GenerateErrorReport());
        _isLoggingIn = false;
      });
  while (_isLoggingIn) co_await engine::NextFrame();
  // Without a sign-in the steps below would only be refused: the game plays on offline.
  if (!IsLoggedIn() || !_clientPlayerInfo) co_return;
  auto* readOnly = _clientPlayerInfo->ClientReadOnlyPlayerData();
  // A missing holder or missing data counts as not initialised, so the remote setup is asked for
  // in those cases too.
  const bool readOnlyInitialised = readOnly && readOnly->Data() && readOnly->Data()->InitizedRemotely;
  // The setup is awaited before the upload below, which therefore never overtakes it. A refused
  // setup does not stop the routine.
  if (_newPlayfabAccount || !readOnlyInitialised) co_await NewPlayerInitializeRemote(nullptr, nullptr);
  auto* data = _clientPlayerInfo->ClientPlayerData();
  // Read after the merge, so a flag that came with the remote data already counts. The upload
  // takes the parts from storage.
  if (data && data->PlayerGeneralData() && !data->PlayerGeneralData()->InitizedRemotely)
    co_await data->UploadPlayerDataRoutine(ClientPlayerData::GetPlayerDataJSONContainerFromStorage(), nullptr, nullptr);
  Log::Info("[ProfileService] Signed in as " + platform::backend::BackendClient::PlayerId());
}

void ProfileService::ProcessCombinedInfoResult(const nlohmann::ordered_json& payload) {
  // The object test is needed because value() throws on any other JSON type. Within an object, a
  // missing key falls back to an empty object or array.
  if (!_clientPlayerInfo || !payload.is_object()) return;
  const auto userData = platform::backend::ToUserDataMap(payload.value("UserData", nlohmann::ordered_json::object()));
  const auto readOnly =
      platform::backend::ToUserDataMap(payload.value("UserReadOnlyData", nlohmann::ordered_json::object()));
  if (auto* d = _clientPlayerInfo->ClientPlayerData()) d->RefreshUsingRemoteData(&userData);
  if (auto* r = _clientPlayerInfo->ClientReadOnlyPlayerData()) r->RefreshUsingRemoteData(&readOnly);
  if (auto* i = _clientPlayerInfo->ClientInventory())
    i->PassThroughRemoteData(
        ClientInventory::FromRemote(payload.value("UserInventory", nlohmann::ordered_json::array())));
}

// The callbacks are taken by value so that they live in the routine's frame across the waits;
// references could dangle after the first one.
engine::Routine ProfileService::RefreshCombinedInfo(
    std::function<void()> onSuccess, std::function<void(const platform::backend::BackendError&)> onFailure) {
  Log::Info("[Network] PlayfabRequest: GetAccountInfoRequest");
  // Shared by the routine and both callbacks, so the flag outlives whichever ends first.
  auto answered = std::make_shared<bool>(false);
  platform::backend::BackendClient::Post(
      "/Client/GetPlayerCombinedInfo", nlohmann::ordered_json::object(), false,
      [this, answered, onSuccess](const nlohmann::ordered_json& data) {
        *answered = true;
        ProcessCombinedInfoResult(data.value("InfoResultPayload", nlohmann::ordered_json::object()));
        if (onSuccess) onSuccess();
      },
      [answered, onFailure](const platform::backend::BackendError& error) {
        *answered = true;
        Log::Error(error.GenerateErrorReport());
        if (onFailure) onFailure(error);
      });
  while (!*answered) co_await engine::NextFrame();
}

engine::Routine ProfileService::NewPlayerInitializeRemote(
    std::function<void()> onSuccess, std::function<void(const ErrorCodes::QuenzoError&)> onFailure) {
  // Set on success and on failure alike, so the wait ends with either answer; only the callbacks
  // tell the two apart.
  auto answered = std::make_shared<bool>(false);
  CloudFunctions::Call(
      "NewPlayerInitialize", "NewPlayerInitialize", {{"titleDataVersion", "development"}},
      [answered, onSuccess](const QuenzoServerResponse&) {
        *answered = true;
        if (onSuccess) onSuccess();
      },
      [answered, onFailure](const ErrorCodes::QuenzoError& error) {
        *answered = true;
        if (onFailure) onFailure(error);
      });
  while (!*answered) co_await engine::NextFrame();
}

void ProfileService::UploadCheckpoints() {
  if (!IsLoggedIn() || !_clientPlayerInfo || !_clientPlayerInfo->ClientPlayerData()) return;
  const auto& d = *_clientPlayerInfo->ClientPlayerData();
  ClientServerShared::PlayerDataJSONContainer c;
  c.PlayerGeneralDataJSON = d.PlayerGeneralDataJSONCheckpoint();
  c.PlayerEquipmentDataJSON = d.PlayerEquipmentDataJSONCheckpoint();
  c.PlayerActiveQuestDataJSON = d.PlayerActiveQuestDataJSONCheckpoint();
  c.PlayerQuestHistoryDataJSON = d.PlayerQuestHistoryDataJSONCheckpoint();
  // Returns only when all four parts are unset. One part is enough to send, and the others then go
  // along unset.
  if (!c.PlayerGeneralDataJSON && !c.PlayerEquipmentDataJSON && !c.PlayerActiveQuestDataJSON &&
      !c.PlayerQuestHistoryDataJSON)
    return;
  // These callbacks capture nothing, so they stay valid even if the service is destroyed before
  // the answer comes.
  ClientPlayerData::SendPlayerData(
      c, [] { Log::Info("[ProfileService] Player data synced with the backend"); },
      [](const std::optional<ErrorCodes::QuenzoError>&) {
        Log::Warning("[ProfileService] Player data not synced; it stays on the device and goes with the next sync");
      });
}

}  // namespace Quenzo
