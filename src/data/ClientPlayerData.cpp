/*
 * Keeps a player's save parts as live records and moves them between the preferences store,
 * checkpoint texts and the backend. Loading reads each part, puts a fresh record in place of a
 * missing or unreadable one, then corrects quest progress the catalogue cannot match. Later the
 * Create methods freeze four of the records into JSON texts, and staging puts those texts and the
 * live currency into the store for a single save. Merging compares LastModified stamps part by
 * part and sends up the parts where the local copy wins. LoadDataFromStorage has to run first,
 * because the other instance methods work on the records it creates.
 */
#include "data/ClientPlayerData.h"

#include <vector>

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/JsonSerializer.h"
#include "data/ServerResponse.h"
#include "data/StoredText.h"
#include "data/TimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/PlayFabError.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using namespace ClientServerShared;
using engine::Log;
using engine::PlayerPrefs;

namespace {

// Reads one stored part. Missing: none, `why` empty. Stored but unreadable (not a text, a
// text that does not parse, or a null record): none, with `why` saying so, and the stored
// value kept aside byte for byte under "<key>.corrupt" before anything can replace it.
template <class T>
std::shared_ptr<T> ReadStoredPart(std::string_view key, std::string& why, std::string& aside) {
  // Callers tell a missing part from an unreadable one by whether this text is empty, so nothing
  // from an earlier read may stay in it.
  why.clear();
  std::string text;
  if (auto other = StoredNonText(key)) {
    text = *other;
    why = "it is not a text";
  } else {
    text = StoredText(key);
    // An empty text counts as missing: no reason is set and nothing is kept aside.
    if (text.empty()) return nullptr;
    try {
      if (auto part = T::FromJson(text)) return part;
      why = "it is null";
    } catch (const JsonReadError& e) {
      why = e.what();
    }
  }
  // The failure paths meet here, and aside is written nowhere else, so a caller may use it only
  // after an unreadable part.
  aside = KeepStoredTextAside(key, text);
  return nullptr;
}

// Never gives null: the result is the stored record, or a default one when the part is missing or
// unreadable. Only the unreadable case adds a name to the list, which LoadDataFromStorage turns
// into one summary line.
template <class T>
std::shared_ptr<T> LoadPart(std::string_view key, std::vector<std::string>& unreadable) {
  const std::string name(T::cRecordName);
  std::string why, aside;
  if (auto part = ReadStoredPart<T>(key, why, aside)) return part;
  if (why.empty()) {
    Log::Info("No '" + name + "' found in storage");
    // A missing part is no fault, so it is not listed, and the fresh record stays in memory until
    // a later save stages it.
    return std::make_shared<T>();
  }
  Log::Error("[ClientPlayerData] Stored " + name + " could not be read (" + why + "); kept it under '" + aside +
             "' and started that part fresh");
  unreadable.push_back(name);
  // The fresh part takes the key at once: the next start must not find the same fault again.
  auto fresh = std::make_shared<T>();
  PlayerPrefs::SetString(std::string(key), fresh->ToJson());
  return fresh;
}

// The reads straight from the store (before the parts are loaded) never throw: a part that
// cannot be read counts as missing, and is kept aside for the load to report.
template <class T>
std::shared_ptr<T> ReadPart(std::string_view key) {
  std::string why, aside;
  // Unlike LoadPart, this leaves the unreadable value under its own key and puts no fresh record
  // in its place.
  auto part = ReadStoredPart<T>(key, why, aside);
  if (!why.empty())
    Log::Error("[ClientPlayerData] Stored " + std::string(T::cRecordName) + " could not be read (" + why +
               "); kept it under '" + aside + "' and read it as missing");
  return part;
}

RecordDateTime NowUtc() { return RecordDateTime::Utc(TimeService::TimeNow()); }

std::string PlatformTime(const RecordDateTime& t) { return t.ToIso(); }

}  // namespace

// Both functions look up ConfigFinder when they are asked, not when the catalogue is built, so a
// ClientPlayerData can be constructed before the configuration exists. It has to be there by the
// time LoadDataFromStorage validates: a missing configuration gives the same answer as an unknown
// quest, and the player is then taken out of the saved quest.
ClientPlayerData::QuestCatalogue ClientPlayerData::GameCatalogue() {
  QuestCatalogue c;
  c.TotalLevels = [](const std::string& questId) -> std::optional<int> {
    auto* finder = ConfigFinder::Instance();
    auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
    auto* quest = quests ? quests->GetQuestConfigFromID(questId) : nullptr;
    if (!quest) return std::nullopt;
    return quest->TotalLevelsInQuest();
  };
  c.NewMetaMode = [] {
    auto* finder = ConfigFinder::Instance();
    auto* game = finder ? finder->GameConfig() : nullptr;
    // Without a game configuration the answer is false, which leaves quest validation switched on.
    return game && game->NewMetaMode();
  };
  return c;
}

ClientPlayerData::ClientPlayerData() : ClientPlayerData(GameCatalogue()) {}

// Only the catalogue is set here; the records stay null until LoadDataFromStorage creates them.
// Passing another catalogue lets validation run without ConfigFinder.
ClientPlayerData::ClientPlayerData(QuestCatalogue catalogue) : _catalogue(std::move(catalogue)) {}

// All five parts load before validation, because repairing the quest part may also change the
// general part. Afterwards none of the five record pointers is null, which the checkpoint and
// merge methods rely on.
void ClientPlayerData::LoadDataFromStorage() {
  std::vector<std::string> unreadable;
  _playerGeneralData = LoadPart<ClientServerShared::PlayerGeneralData>(cPlayerGeneralDataPrefsKey, unreadable);
  _playerEquipmentData = LoadPart<ClientServerShared::PlayerEquipmentData>(cPlayerEquipmentDataPrefsKey, unreadable);
  _playerActiveQuestData =
      LoadPart<ClientServerShared::PlayerActiveQuestData>(cPlayerActiveQuestDataPrefsKey, unreadable);
  _playerQuestHistoryData =
      LoadPart<ClientServerShared::PlayerQuestHistoryData>(cPlayerQuestHistoryDataPrefsKey, unreadable);
  _playerCurrencyData = LoadPart<ClientServerShared::PlayerCurrencyData>(cPlayerCurrencyDataPrefsKey, unreadable);
  if (!unreadable.empty()) {
    std::string names;
    for (const auto& n : unreadable) names += (names.empty() ? "" : ", ") + n;
    Log::Error("[ClientPlayerData] Some saved progress could not be read and was kept aside (" + names +
               "); that progress starts fresh");
    // The kept texts reach the disk now, before any checkpoint replaces the parts.
    PlayerPrefs::Save();
  }
  ValidateSaveData();
  SaveCheckpointsToDisk();
}

// Makes saved quest progress fit the catalogue, changing only the records in memory. An unknown
// quest is dropped whole, and a level outside the quest is pulled to its nearest end. With 5
// levels, a saved level 7 becomes 5 and a saved 0 becomes 1, while levels 1 to 5 keep their
// battles and snapshot.
void ClientPlayerData::ValidateSaveData() {
  const auto& progress = _playerActiveQuestData->QuestProgressData;
  if (!progress) return;
  // Either catalogue function may be left unset: an unset mode counts as off, an unset level
  // lookup as an unknown quest.
  if (_catalogue.NewMetaMode && _catalogue.NewMetaMode()) return;
  const std::string questId = progress->QuestID.value_or("");
  const std::optional<int> total = _catalogue.TotalLevels ? _catalogue.TotalLevels(questId) : std::nullopt;
  if (!total) {
    Log::Error("Quest with ID '" + questId + "' does not exists anymore, booting player from quest");
    // The progress reference points into the record released here, so it must not be used after
    // this line; the return below sees to that. The two flags in the general part change along
    // with it, or the player could stay marked as in a quest that has no progress.
    _playerActiveQuestData = std::make_shared<ClientServerShared::PlayerActiveQuestData>();
    _playerGeneralData->InOverworld = true;
    _playerGeneralData->InQuest = false;
    return;
  }
  // A level the quest does not have starts that level over at the nearest end of the quest:
  // its snapshot and battle count belong to no level that can be rebuilt.
  if (progress->CurrentLevel > *total || progress->CurrentLevel < 1) {
    const int to = progress->CurrentLevel < 1 ? 1 : *total;
    const std::string t = std::to_string(*total);
    if (progress->CurrentLevel < 1)
      Log::Error("Players save data has them on level '" + std::to_string(progress->CurrentLevel) +
                 "', which is no level of this quest, moving player to level 1.");
    else
      Log::Error("Players save data has them on level '" + std::to_string(progress->CurrentLevel) +
                 "', but there are only '" + t + "' levels in this quest, moving player to level " + t + ".");
    progress->CurrentLevel = to;
    progress->BattlesCompleteInLevel = 0;
    progress->LevelSnapshot = std::make_shared<LevelSnapshotData>();
  }
}

// A checkpoint is a text frozen at this moment: later changes to the live record do not reach it
// until the next call. The stamp is set before ToJson so that the text carries it, and MergePart
// later weighs the record's stamp against the backend's copy.
void ClientPlayerData::CreatePlayerGeneralDataCheckpoint() {
  _playerGeneralData->LastModified = NowUtc();
  _playerGeneralData->TitleDataVersion = "development";
  _playerGeneralDataJSONCheckpoint = _playerGeneralData->ToJson();
}

// Each part is frozen on its own, so a commit that touches several parts has to call the method of
// each.
void ClientPlayerData::CreatePlayerEquipmentDataCheckpoint() {
  _playerEquipmentData->LastModified = NowUtc();
  _playerEquipmentDataJSONCheckpoint = _playerEquipmentData->ToJson();
}

void ClientPlayerData::CreatePlayerActiveQuestDataCheckpoint() {
  _playerActiveQuestData->LastModified = NowUtc();
  _playerActiveQuestDataJSONCheckpoint = _playerActiveQuestData->ToJson();
}

void ClientPlayerData::CreatePlayerQuestHistoryDataCheckpoint() {
  _playerQuestHistoryData->LastModified = NowUtc();
  _playerQuestHistoryDataJSONCheckpoint = _playerQuestHistoryData->ToJson();
}

// A part without a checkpoint text leaves whatever the store already has under its key. With only
// an equipment checkpoint, for example, two keys are written, equipment and currency, and the
// result is true.
bool ClientPlayerData::StageCheckpoints() {
  bool staged = false;
  auto put = [&](std::string_view key, const Text& text) {
    if (!text || text->empty()) return;
    PlayerPrefs::SetString(std::string(key), *text);
    staged = true;
  };
  put(cPlayerGeneralDataPrefsKey, _playerGeneralDataJSONCheckpoint);
  put(cPlayerEquipmentDataPrefsKey, _playerEquipmentDataJSONCheckpoint);
  put(cPlayerActiveQuestDataPrefsKey, _playerActiveQuestDataJSONCheckpoint);
  put(cPlayerQuestHistoryDataPrefsKey, _playerQuestHistoryDataJSONCheckpoint);
  // The balances travel with the goods they paid for or came with.
  if (staged) PlayerPrefs::SetString(std::string(cPlayerCurrencyDataPrefsKey), _playerCurrencyData->ToJson());
  return staged;
}

bool ClientPlayerData::SaveCheckpointsToDisk() {
  // Nothing staged means nothing to write, which counts as success, so callers see false only for
  // a failed write.
  if (!StageCheckpoints()) return true;
  // The five parts go down in one atomic write of the store: a crash keeps the previous
  // checkpoint or this one, whole, balances and goods alike.
  if (PlayerPrefs::Save()) return true;
  Log::Error("[ClientPlayerData] Could not write the checkpoint to disk; it stays in memory for the next try");
  return false;
}

// The mark may run twice, on the live record and on one parsed from the kept checkpoint, so it
// should depend on nothing but the record it is given. Writing the live record instead would carry
// its other changes since the last checkpoint to disk without the parts that belong with them.
bool ClientPlayerData::SaveGeneralMark(const std::function<void(ClientServerShared::PlayerGeneralData&)>& mark) {
  // The live record comes first: both fallbacks below build the checkpoint from it, so they
  // already contain the mark.
  mark(*_playerGeneralData);
  if (!_playerGeneralDataJSONCheckpoint || _playerGeneralDataJSONCheckpoint->empty()) {
    CreatePlayerGeneralDataCheckpoint();
  } else {
    try {
      auto kept = ClientServerShared::PlayerGeneralData::FromJson(*_playerGeneralDataJSONCheckpoint);
      // Thrown to reach the handler below, so a null record and an unreadable text take the same
      // fallback.
      if (!kept) throw JsonReadError("the kept checkpoint is null");
      mark(*kept);
      _playerGeneralDataJSONCheckpoint = kept->ToJson();
    } catch (const JsonReadError& e) {
      Log::Error(std::string("[ClientPlayerData] The kept checkpoint does not read (") + e.what() +
                 "); the live record becomes the checkpoint");
      CreatePlayerGeneralDataCheckpoint();
    }
  }
  // The general part alone: the live balances belong with the next checkpoint's goods.
  PlayerPrefs::SetString(std::string(cPlayerGeneralDataPrefsKey), *_playerGeneralDataJSONCheckpoint);
  if (PlayerPrefs::Save()) return true;
  Log::Error("[ClientPlayerData] Could not write the general record to disk; it stays in memory for the next try");
  return false;
}

// Currency has no checkpoint text, so the balances come straight from the live record. Save writes
// the whole store, so parts staged earlier go to disk with them.
bool ClientPlayerData::SaveCurrencyDataToDisk() {
  PlayerPrefs::SetString(std::string(cPlayerCurrencyDataPrefsKey), _playerCurrencyData->ToJson());
  if (PlayerPrefs::Save()) return true;
  Log::Error("[ClientPlayerData] Could not write the currency to disk; it stays in memory for the next try");
  return false;
}

namespace {
// True when the local copy must go up: it is newer, or the backend has none.
template <class T>
bool MergePart(std::shared_ptr<T>& local, const platform::backend::UserDataMap& remote, std::string_view key,
               bool reportMissing) {
  const std::string name(T::cRecordName);
  auto it = remote.find(std::string(key));
  if (it == remote.end() || it->second.Value.empty()) {
    if (reportMissing) Log::Error("Remote is missing " + name + ", triggering upload of client " + name);
    return true;
  }
  auto theirs = T::FromJson(it->second.Value);
  // A backend text that holds a null record counts as no copy, so the local one goes up.
  if (!theirs) return true;
  // Equal stamps favour the backend, which spares an upload when both sides hold the same save.
  // With the local stamp at 12:00:00, a remote one of 12:00:00 or later replaces the local record,
  // and one of 11:59:59 leaves it and asks for an upload.
  if (theirs->LastModified >= local->LastModified) {
    Log::Info("Remote " + name + " '" + PlatformTime(theirs->LastModified) +
              "' has equal or more up to date than client '" + PlatformTime(local->LastModified) +
              "', using remote data");
    // This parameter refers to the owner's member, so the live record itself is swapped; a shared
    // pointer copied before the merge still points at the old one.
    local = theirs;
    return false;
  }
  Log::Info("Client has more up to date " + name);
  return true;
}
}  // namespace

// A null map ends the merge without any change, whereas an empty map means the backend has
// nothing, and all four local parts are prepared for upload. Currency takes no part in the merge.
void ClientPlayerData::RefreshUsingRemoteData(const platform::backend::UserDataMap* remote) {
  Log::Info("ClientPlayerData: RefreshUsingRemoteData");
  if (!remote) return;
  // Starts without texts. Only parts for which MergePart returns true are filled in, from the live
  // records, and SendPlayerData sends the rest as null.
  PlayerDataJSONContainer upload;
  if (MergePart(_playerGeneralData, *remote, SharedGameConsts::PLAYER_GENERAL_DATA_KEY, false))
    upload.PlayerGeneralDataJSON = _playerGeneralData->ToJson();
  if (MergePart(_playerEquipmentData, *remote, SharedGameConsts::PLAYER_EQUIPMENT_DATA_KEY, true))
    upload.PlayerEquipmentDataJSON = _playerEquipmentData->ToJson();
  if (MergePart(_playerActiveQuestData, *remote, SharedGameConsts::PLAYER_ACTIVE_QUEST_DATA_KEY, true))
    upload.PlayerActiveQuestDataJSON = _playerActiveQuestData->ToJson();
  if (MergePart(_playerQuestHistoryData, *remote, SharedGameConsts::PLAYER_QUEST_HISTORY_DATA_KEY, true))
    upload.PlayerQuestHistoryDataJSON = _playerQuestHistoryData->ToJson();
  SaveCheckpointsToDisk();
  const bool any = upload.PlayerGeneralDataJSON || upload.PlayerEquipmentDataJSON || upload.PlayerActiveQuestDataJSON ||
                   upload.PlayerQuestHistoryDataJSON;
  // The merge said an upload follows: it does. The backend keeps the newer copy of each.
  if (any && platform::backend::BackendClient::IsClientLoggedIn())
    SendPlayerData(upload, nullptr, [](const std::optional<ErrorCodes::QuenzoError>&) {
      Log::Error("[ClientPlayerData] The merged player data could not be uploaded; the next sync sends it");
    });
}

// Turns the callback style of SendPlayerData into a routine that ends once either callback has
// run. The flag is tested before the first wait, so a reply that arrives during the call costs no
// extra frame.
engine::Routine ClientPlayerData::UploadPlayerDataRoutine(PlayerDataJSONContainer container, SuccessCallback onSuccess,
                                                          FailureCallback onFailure) {
  // Shared with the callbacks, which may come after this routine was stopped.
  auto answered = std::make_shared<bool>(false);
  SendPlayerData(
      container,
      [answered, onSuccess] {
        *answered = true;
        // Either callback may be empty; the flag is set regardless, so the routine still ends.
        if (onSuccess) onSuccess();
      },
      [answered, onFailure](const std::optional<ErrorCodes::QuenzoError>& error) {
        *answered = true;
        if (onFailure) onFailure(error);
      });
  // A plain loop, not a predicate holding `answered`: GCC 12 destroys a co_await
  // temporary twice.
  while (!*answered) co_await engine::NextFrame();
}

// Makes no sign-in check of its own; RefreshUsingRemoteData does that before calling. The failure
// callback gets no error when the result was too large, the server's error when the reply reports
// a failure, and a converted backend error when the call itself fails.
void ClientPlayerData::SendPlayerData(const PlayerDataJSONContainer& container, SuccessCallback onSuccess,
                                      FailureCallback onFailure) {
  Log::Info("UploadPlayerData: Uploading player data...");
  Log::Info("[Network] AzureRequest: UpdatePlayerData");
  platform::backend::ExecuteFunctionRequest request;
  request.Entity = platform::backend::BackendClient::Entity();
  request.FunctionName = "UpdatePlayerData";
  request.GeneratePlayStreamEvent = true;
  // A part without text is sent as JSON null, so the request has the same four fields whichever
  // parts are present. A present text goes in as a JSON string, not as a nested object.
  auto text = [](const Text& t) { return t ? ordered_json(*t) : ordered_json(nullptr); };
  request.FunctionParameter["playerGeneralDataJSON"] = text(container.PlayerGeneralDataJSON);
  request.FunctionParameter["playerEquipmentDataJSON"] = text(container.PlayerEquipmentDataJSON);
  request.FunctionParameter["playerActiveQuestDataJSON"] = text(container.PlayerActiveQuestDataJSON);
  request.FunctionParameter["playerQuestHistoryDataJSON"] = text(container.PlayerQuestHistoryDataJSON);
  // Both replies share the callbacks; each lambda keeps its own copy.
  const SuccessCallback succeed = std::move(onSuccess);
  const FailureCallback fail = std::move(onFailure);
  platform::backend::BackendClient::ExecuteFunction(
      request,
      [succeed, fail](const platform::backend::ExecuteFunctionResult& result) {
        // Tested before the reply is interpreted. There is no error record to pass on here, so a
        // failure callback has to cope with an empty optional.
        if (result.FunctionResultTooLarge) {
          Log::Error(
              "This can happen if you exceed the limit that can be returned from an Azure Function, See PlayFab "
              "Limits Page for details.");
          if (fail) fail(std::nullopt);
          return;
        }
        Log::Info("The " + result.FunctionName + " function took " + std::to_string(result.ExecutionTimeMilliseconds) +
                  " to complete");
        Log::Info("Result: " + (result.FunctionResult ? result.FunctionResult->dump() : std::string()));
        // Only a reply that says so is a success.
        QuenzoServerResponse response(result);
        if (!response.Success()) {
          Log::Error("[ClientPlayerData] UpdatePlayerData did not report success: " +
                     (response.QuenzoError() ? response.QuenzoError()->ToString() : std::string()));
          if (fail) fail(response.QuenzoError());
          return;
        }
        Log::Info("Upload player data SUCCESS!");
        if (succeed) succeed();
      },
      [fail](const platform::backend::BackendError& error) {
        Log::Error("Opps Something went wrong: " + error.GenerateErrorReport());
        // Wrapped so that callers get the same QuenzoError type here as for a failure reported by
        // the function.
        if (fail)
          fail(ErrorCodes::QuenzoError(PlayFabError{static_cast<PlayFabErrorCode>(error.Error), error.ErrorMessage}));
      });
}

// Sends the frozen texts, not the live records, so changes made since the last checkpoint stay
// local. The texts are copied into the container, and a part that has no checkpoint goes up as
// null.
engine::Routine ClientPlayerData::UploadCheckpointPlayerDataRoutine(SuccessCallback onSuccess,
                                                                    FailureCallback onFailure) {
  PlayerDataJSONContainer c;
  c.PlayerGeneralDataJSON = _playerGeneralDataJSONCheckpoint;
  c.PlayerEquipmentDataJSON = _playerEquipmentDataJSONCheckpoint;
  c.PlayerActiveQuestDataJSON = _playerActiveQuestDataJSONCheckpoint;
  c.PlayerQuestHistoryDataJSON = _playerQuestHistoryDataJSONCheckpoint;
  co_await UploadPlayerDataRoutine(std::move(c), std::move(onSuccess), std::move(onFailure));
}

// This getter and the four after it read the store directly and ignore the loaded records, so they
// need no instance. Null means missing or unreadable, and the caller has to test for it.
std::shared_ptr<ClientServerShared::PlayerGeneralData> ClientPlayerData::GetPlayerGeneralDataFromStorage() {
  return ReadPart<ClientServerShared::PlayerGeneralData>(cPlayerGeneralDataPrefsKey);
}
std::shared_ptr<ClientServerShared::PlayerEquipmentData> ClientPlayerData::GetPlayerEquipmentDataFromStorage() {
  return ReadPart<ClientServerShared::PlayerEquipmentData>(cPlayerEquipmentDataPrefsKey);
}
std::shared_ptr<ClientServerShared::PlayerActiveQuestData> ClientPlayerData::GetPlayerActiveQuestDataFromStorage() {
  return ReadPart<ClientServerShared::PlayerActiveQuestData>(cPlayerActiveQuestDataPrefsKey);
}
std::shared_ptr<ClientServerShared::PlayerQuestHistoryData> ClientPlayerData::GetPlayerQuestHistoryDataFromStorage() {
  return ReadPart<ClientServerShared::PlayerQuestHistoryData>(cPlayerQuestHistoryDataPrefsKey);
}
std::shared_ptr<ClientServerShared::PlayerCurrencyData> ClientPlayerData::GetPlayerCurrencyDataFromStorage() {
  return ReadPart<ClientServerShared::PlayerCurrencyData>(cPlayerCurrencyDataPrefsKey);
}

// Hands over the stored texts as they are, without the keep-aside step of ReadPart. The argument
// order matters: all five are texts, so a swapped pair would still compile.
PlayerDataJSONContainer ClientPlayerData::GetPlayerDataJSONContainerFromStorage() {
  return PlayerDataJSONContainer::FromJSON(
      StoredText(cPlayerGeneralDataPrefsKey), StoredText(cPlayerEquipmentDataPrefsKey),
      StoredText(cPlayerActiveQuestDataPrefsKey), StoredText(cPlayerQuestHistoryDataPrefsKey),
      StoredText(cPlayerCurrencyDataPrefsKey));
}

}  // namespace Quenzo
