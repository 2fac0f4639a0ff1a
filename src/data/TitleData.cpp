/*
 * Fills and hands out the process-wide title data record, and turns such records into JSON and
 * back. The record can come from the local asset, from a JSON file or from the backend, and all
 * three go through SetQuenzoTitleData. The backend path has two steps that must run in order:
 * FetchTitleData keeps the raw reply, then ProcessTitleDataResult parses one entry of it and swaps
 * the slot. A source that fails leaves the current record in place.
 */
#include "data/TitleData.h"

#include <nlohmann/json.hpp>

#include "config/ConfigFinder.h"
#include "data/JsonSerializer.h"
#include "data/LocalQuenzoTitleData.h"
#include "data/TimeService.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo::ClientServerShared {

// Reads the game clock, so under a debug time new records are stamped with that time.
RecordDateTime QTDDateTime::NowUtcRecord() { return RecordDateTime::Utc(TimeService::TimeNow()); }

Text QTDTranslatedText::GetTranslation(std::string_view language) const {
  const std::pair<std::string_view, const Text*> byName[] = {
      {"English", &English},       {"French", &French},         {"Japanese", &Japanese}, {"German", &German},
      {"Spanish", &Spanish},       {"Portuguese", &Portuguese}, {"Russian", &Russian},   {"Korean", &Korean},
      {"Indonesian", &Indonesian}, {"Italian", &Italian},       {"Polish", &Polish}};
  // The match is exact and case-sensitive: "French" finds the French text, "french" falls through
  // to English. A matched field is returned as it stands, even if it holds no text.
  for (const auto& [name, text] : byName)
    if (name == language) return *text;
  return English;
}

std::string QuenzoTitleData::ConvertToJson() const {
  return RecordJson::Serialize(*this, *SerializerSettings::EnumNamesOnly());
}

std::shared_ptr<QuenzoTitleData> QuenzoTitleData::CreateFromJson(std::string_view text) {
  return RecordJson::Deserialize<std::shared_ptr<QuenzoTitleData>>(text);
}

std::string TitleDataStorageUtils::GenerateJSON(const QuenzoTitleData& data) {
  auto settings = SerializerSettings::EnumNamesOnly();
  settings->Nulls = NullValueHandling::Ignore;
  return RecordJson::Serialize(data, *settings);
}

}  // namespace Quenzo::ClientServerShared

namespace Quenzo {

namespace {
std::shared_ptr<ClientServerShared::QuenzoTitleData>& Slot() {
  // Built on first use with a default record, so readers have something to read before a source
  // has been loaded.
  static auto slot = std::make_shared<ClientServerShared::QuenzoTitleData>();
  return slot;
}
}  // namespace

const std::shared_ptr<ClientServerShared::QuenzoTitleData>& TitleDataService::QuenzoTitleData() { return Slot(); }

void TitleDataService::SetQuenzoTitleData(std::shared_ptr<ClientServerShared::QuenzoTitleData> data) {
  // Ignoring null keeps the slot filled, which lets readers use the record without a null check.
  if (data) Slot() = std::move(data);
}

void TitleDataService::Awake() {
  Service<TitleDataService>::Register(this);
  TakeLocalTitleData();
}

TitleDataService::~TitleDataService() { Service<TitleDataService>::Unregister(this); }

void TitleDataService::OnDestroy() { Service<TitleDataService>::Unregister(this, true); }

bool TitleDataService::TakeLocalTitleData() {
  auto* finder = ConfigFinder::Instance();
  auto* local = finder ? finder->LocalQuenzoTitleData() : nullptr;
  if (!local || !local->QuenzoTitleData) {
    engine::Log::Error(
        "[TitleDataService] The root configuration names no readable local title data; keeping the "
        "current one");
    return false;
  }
  SetQuenzoTitleData(local->QuenzoTitleData);
  return true;
}

bool TitleDataService::LoadLocalTitleData(const std::string& path) {
  auto text = engine::ReadTextFile(path);
  if (!text) {
    engine::Log::Error("[TitleDataService] No local title data at '" + path + "'; keeping the current one");
    return false;
  }
  try {
    // Parsing finishes before the slot is touched, so a broken file cannot leave a half-read
    // record behind.
    SetQuenzoTitleData(ClientServerShared::QuenzoTitleData::CreateFromJson(*text));
    return true;
  } catch (const ClientServerShared::JsonReadError& e) {
    engine::Log::Error("[TitleDataService] Local title data '" + path + "' is not readable (" + e.what() +
                       "); keeping the current one");
    return false;
  }
}

engine::Routine TitleDataService::FetchTitleData() {
  if (!platform::backend::BackendClient::IsClientLoggedIn()) {
    engine::Log::Info("Not fetching title data as we are not logged in");
    co_return;
  }
  engine::Log::Info("Attempting fetch of TitleData from playfab..");
  engine::Log::Info("[Network] PlayfabRequest: GetTitleData");
  // Shared by both callbacks and this routine, so the flag stays alive for whichever of them lasts
  // longest.
  auto answered = std::make_shared<bool>(false);
  platform::backend::BackendClient::Post(
      "/Client/GetTitleData", nlohmann::ordered_json::object(), false,
      [this, answered](const nlohmann::ordered_json& reply) {
        *answered = true;
        // The flag is already set here, so this early return still ends the wait below; an earlier
        // reply's map stays.
        if (!reply.contains("Data") || !reply["Data"].is_object()) {
          engine::Log::Info("No Title Data Found!");
          return;
        }
        // Collected aside and then moved in whole, so keys from an earlier reply do not linger.
        // Values that are not texts are left out.
        std::map<std::string, std::string> raw;
        for (const auto& [key, value] : reply["Data"].items())
          if (value.is_string()) raw[key] = value.get<std::string>();
        _rawData = std::move(raw);
      },
      [answered](const platform::backend::BackendError& error) {
        *answered = true;
        // A failed request leaves _rawData alone, so processing afterwards works on the last good
        // reply, if there was one.
        engine::Log::Error("Error getting titleData:");
        engine::Log::Error(error.GenerateErrorReport());
      });
  while (!*answered) co_await engine::NextFrame();
}

engine::Routine TitleDataService::ProcessTitleDataResult() {
  // Nothing has been fetched yet, so the routine ends without a log line.
  if (!_rawData) co_return;
  auto found = _rawData->find("development");
  if (found == _rawData->end()) {
    engine::Log::Error("ERROR: No TitleData found for version 'development'");
    co_return;
  }
  std::shared_ptr<ClientServerShared::QuenzoTitleData> data;
  try {
    data = ClientServerShared::QuenzoTitleData::CreateFromJson(found->second);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[TitleDataService] The backend's title data could not be read: ") + e.what());
    co_return;
  }
  // The setter would ignore null as well; leaving here also avoids logging a success.
  if (!data) co_return;
  // Replaces the pointer, not the contents: code that kept its own shared pointer to the old
  // record goes on seeing the old values.
  SetQuenzoTitleData(data);
  engine::Log::Info("Got title data from server: " + found->second);
  co_await engine::NextFrame();
}

}  // namespace Quenzo
