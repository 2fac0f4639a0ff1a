/*
 * Turns the backend-owned player record into JSON and back by handing its member table to
 * RecordJson, with enumerations written as names.
 */
#include "data/ReadOnlyPlayerData.h"

#include "data/JsonSerializer.h"

namespace Quenzo::ClientServerShared {

std::string ReadOnlyPlayerData::ConvertToJson() const {
  return RecordJson::Serialize(*this, *SerializerSettings::EnumNamesOnly());
}

std::shared_ptr<ReadOnlyPlayerData> ReadOnlyPlayerData::CreateFromJson(std::string_view text) {
  return RecordJson::Deserialize<std::shared_ptr<ReadOnlyPlayerData>>(text);
}

}  // namespace Quenzo::ClientServerShared
