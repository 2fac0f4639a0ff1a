#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/SaveRecords.h"
#include "engine/core/Routine.h"
#include "foundation/QuenzoError.h"
#include "platform/backend/BackendRecords.h"

namespace Quenzo {

// The five save parts for the whole run: loaded from the preferences store at start-up,
// repaired when they no longer fit the quest catalogue, turned into checkpoint texts at each
// commit and written to the store (one atomic write of the whole store) when asked.
class ClientPlayerData {
 public:
  using Part = ClientServerShared::PlayerData;

  static constexpr std::string_view cPlayerGeneralDataPrefsKey = "playergeneraldata";
  static constexpr std::string_view cPlayerEquipmentDataPrefsKey = "playerequipmentdata";
  static constexpr std::string_view cPlayerActiveQuestDataPrefsKey = "playeractivequestdata";
  static constexpr std::string_view cPlayerQuestHistoryDataPrefsKey = "playerquesthistorydata";
  static constexpr std::string_view cPlayerCurrencyDataPrefsKey = "playercurrencydata";
  // A stored part that cannot be read is kept under its key plus this, never overwritten.
  static constexpr std::string_view cCorruptSuffix = ".corrupt";

  // What validation asks of the quest catalogue; by default the game's configuration.
  struct QuestCatalogue {
    // Total levels of the quest, none when the catalogue has no such quest.
    std::function<std::optional<int>(const std::string& questId)> TotalLevels;
    std::function<bool()> NewMetaMode;
  };
  static QuestCatalogue GameCatalogue();

  ClientPlayerData();
  explicit ClientPlayerData(QuestCatalogue catalogue);

  void LoadDataFromStorage();

  void CreatePlayerGeneralDataCheckpoint();
  void CreatePlayerEquipmentDataCheckpoint();
  void CreatePlayerActiveQuestDataCheckpoint();
  void CreatePlayerQuestHistoryDataCheckpoint();
  // Puts the four checkpoint texts and the currency part into the store, in memory only:
  // whatever writes the store next writes them together. False before the first checkpoint.
  bool StageCheckpoints();
  // Stages the checkpoint and saves the store atomically. False when the write failed.
  bool SaveCheckpointsToDisk();
  bool SaveCurrencyDataToDisk();
  // A mark that must not wait for the next checkpoint (a lesson seen): made on the live
  // record and on the kept checkpoint alike, so the checkpoint stays whole, and written at once.
  // False when the write failed.
  bool SaveGeneralMark(const std::function<void(ClientServerShared::PlayerGeneralData&)>& mark);

  // Merges the backend's copies; the parts whose local copy won, or that the backend lacks,
  // are sent up at once when signed in (the reply says which copy the backend kept).
  void RefreshUsingRemoteData(const platform::backend::UserDataMap* remote);

  using SuccessCallback = std::function<void()>;
  using FailureCallback = std::function<void(const std::optional<ErrorCodes::QuenzoError>&)>;
  // Sends the container's four non-currency texts; exactly one callback answers.
  static void SendPlayerData(const ClientServerShared::PlayerDataJSONContainer& container, SuccessCallback onSuccess,
                             FailureCallback onFailure);
  engine::Routine UploadPlayerDataRoutine(ClientServerShared::PlayerDataJSONContainer container,
                                          SuccessCallback onSuccess, FailureCallback onFailure);
  engine::Routine UploadCheckpointPlayerDataRoutine(SuccessCallback onSuccess, FailureCallback onFailure);

  static std::shared_ptr<ClientServerShared::PlayerGeneralData> GetPlayerGeneralDataFromStorage();
  static std::shared_ptr<ClientServerShared::PlayerEquipmentData> GetPlayerEquipmentDataFromStorage();
  static std::shared_ptr<ClientServerShared::PlayerActiveQuestData> GetPlayerActiveQuestDataFromStorage();
  static std::shared_ptr<ClientServerShared::PlayerQuestHistoryData> GetPlayerQuestHistoryDataFromStorage();
  static std::shared_ptr<ClientServerShared::PlayerCurrencyData> GetPlayerCurrencyDataFromStorage();
  static ClientServerShared::PlayerDataJSONContainer GetPlayerDataJSONContainerFromStorage();

  const std::shared_ptr<ClientServerShared::PlayerGeneralData>& PlayerGeneralData() const { return _playerGeneralData; }
  const std::shared_ptr<ClientServerShared::PlayerEquipmentData>& PlayerEquipmentData() const {
    return _playerEquipmentData;
  }
  const std::shared_ptr<ClientServerShared::PlayerActiveQuestData>& PlayerActiveQuestData() const {
    return _playerActiveQuestData;
  }
  const std::shared_ptr<ClientServerShared::PlayerQuestHistoryData>& PlayerQuestHistoryData() const {
    return _playerQuestHistoryData;
  }
  const std::shared_ptr<ClientServerShared::PlayerCurrencyData>& PlayerCurrencyData() const {
    return _playerCurrencyData;
  }
  const ClientServerShared::Text& PlayerGeneralDataJSONCheckpoint() const { return _playerGeneralDataJSONCheckpoint; }
  const ClientServerShared::Text& PlayerEquipmentDataJSONCheckpoint() const {
    return _playerEquipmentDataJSONCheckpoint;
  }
  const ClientServerShared::Text& PlayerActiveQuestDataJSONCheckpoint() const {
    return _playerActiveQuestDataJSONCheckpoint;
  }
  const ClientServerShared::Text& PlayerQuestHistoryDataJSONCheckpoint() const {
    return _playerQuestHistoryDataJSONCheckpoint;
  }

 private:
  void ValidateSaveData();

  std::shared_ptr<ClientServerShared::PlayerGeneralData> _playerGeneralData;
  ClientServerShared::Text _playerGeneralDataJSONCheckpoint;
  std::shared_ptr<ClientServerShared::PlayerEquipmentData> _playerEquipmentData;
  ClientServerShared::Text _playerEquipmentDataJSONCheckpoint;
  std::shared_ptr<ClientServerShared::PlayerActiveQuestData> _playerActiveQuestData;
  ClientServerShared::Text _playerActiveQuestDataJSONCheckpoint;
  std::shared_ptr<ClientServerShared::PlayerQuestHistoryData> _playerQuestHistoryData;
  std::shared_ptr<ClientServerShared::PlayerCurrencyData> _playerCurrencyData;
  ClientServerShared::Text _playerQuestHistoryDataJSONCheckpoint;

  QuestCatalogue _catalogue;
};

}  // namespace Quenzo
