#include "data/TitleData.h"

#include "config/ConfigFinder.h"
#include "data/LocalQuenzoTitleData.h"
#include "data/TimeService.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo::ClientServerShared {

RecordDateTime QTDDateTime::NowUtcRecord() { return RecordDateTime::Utc(TimeService::TimeNow()); }

Text QTDTranslatedText::GetTranslation(std::string_view language) const {
  const std::pair<std::string_view, const Text*> byName[] = {
      {"English", &English},       {"French", &French},         {"Japanese", &Japanese}, {"German", &German},
      {"Spanish", &Spanish},       {"Portuguese", &Portuguese}, {"Russian", &Russian},   {"Korean", &Korean},
      {"Indonesian", &Indonesian}, {"Italian", &Italian},       {"Polish", &Polish}};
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
  static auto slot = std::make_shared<ClientServerShared::QuenzoTitleData>();
  return slot;
}
}  // namespace

const std::shared_ptr<ClientServerShared::QuenzoTitleData>& TitleDataService::QuenzoTitleData() { return Slot(); }

void TitleDataService::SetQuenzoTitleData(std::shared_ptr<ClientServerShared::QuenzoTitleData> data) {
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
    SetQuenzoTitleData(ClientServerShared::QuenzoTitleData::CreateFromJson(*text));
    return true;
  } catch (const ClientServerShared::JsonReadError& e) {
    engine::Log::Error("[TitleDataService] Local title data '" + path + "' is not readable (" + e.what() +
                       "); keeping the current one");
    return false;
  }
}

}  // namespace Quenzo
