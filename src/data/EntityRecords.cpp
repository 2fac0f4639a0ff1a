/*
 * Writes the two entity records as JSON text and reads them back, each record using its own
 * settings for both directions. The profile record goes through one contract rule shared by its
 * settings objects, while the read-only record sets just the enum spelling and asks for indented
 * text.
 */
#include "data/EntityRecords.h"

#include "data/JsonSerializer.h"

namespace Quenzo::ClientServerShared {

namespace {
const std::shared_ptr<WritablePropertiesOnlyResolver>& ProfileResolver() {
  static const auto resolver = std::make_shared<WritablePropertiesOnlyResolver>();
  return resolver;
}
}  // namespace

std::shared_ptr<JsonSerializerSettings> ProfileEntityData::GetJsonSerializerSettings() {
  return SerializerSettings::WithResolver(ProfileResolver());
}

std::string ProfileEntityData::ToJson() const { return RecordJson::Serialize(*this, *GetJsonSerializerSettings()); }

std::shared_ptr<ProfileEntityData> ProfileEntityData::FromJson(std::string_view text) {
  return RecordJson::Deserialize<std::shared_ptr<ProfileEntityData>>(text, *GetJsonSerializerSettings());
}

// A round trip through text: the copy shares no storage with the source and carries only what
// ToJson writes and FromJson reads.
std::shared_ptr<ProfileEntityData> ProfileEntityData::DeepCopy(const ProfileEntityData& data) {
  return FromJson(data.ToJson());
}

std::shared_ptr<JsonSerializerSettings> ReadOnlyEntityData::GetJsonSerializerSettings() {
  auto s = std::make_shared<JsonSerializerSettings>();
  s->EnumsAsNames = true;
  return s;
}

std::string ReadOnlyEntityData::ToJson() const {
  return RecordJson::Serialize(*this, *GetJsonSerializerSettings(), Formatting::Indented);
}

std::shared_ptr<ReadOnlyEntityData> ReadOnlyEntityData::FromJson(std::string_view text) {
  return RecordJson::Deserialize<std::shared_ptr<ReadOnlyEntityData>>(text, *GetJsonSerializerSettings());
}

}  // namespace Quenzo::ClientServerShared
