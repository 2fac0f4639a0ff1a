/*
 * Writes the one-record save as JSON text and reads it back, with both directions taking their
 * settings from one place so that they agree.
 */
#include "data/LegacySaveData.h"

#include "data/JsonSerializer.h"

namespace Quenzo::ClientServerShared {

std::shared_ptr<JsonSerializerSettings> LegacySaveData::GetJsonSerializerSettings() {
  static const auto resolver = std::make_shared<WritablePropertiesOnlyResolver>();
  return SerializerSettings::WithResolver(resolver);
}

std::string LegacySaveData::ToJson() const { return RecordJson::Serialize(*this, *GetJsonSerializerSettings()); }

std::shared_ptr<LegacySaveData> LegacySaveData::FromJson(std::string_view text) {
  return RecordJson::Deserialize<std::shared_ptr<LegacySaveData>>(text, *GetJsonSerializerSettings());
}

// The trip through text gives the copy its own nested objects; copying the struct would share
// those held by shared_ptr.
std::shared_ptr<LegacySaveData> LegacySaveData::DeepCopy(const LegacySaveData& data) { return FromJson(data.ToJson()); }

}  // namespace Quenzo::ClientServerShared
