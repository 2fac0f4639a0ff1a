/*
 * Builds the built-in title data from a parsed asset and can log it as JSON. Problems in the asset
 * surface as a runtime_error.
 */
#include "data/LocalQuenzoTitleData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/JsonSerializer.h"
#include "engine/core/Log.h"

namespace Quenzo {

void LocalQuenzoTitleData::GenerateJSONButton() const {
  engine::Log::Error("Output = " + ClientServerShared::TitleDataStorageUtils::GenerateJSON(*QuenzoTitleData));
}

std::shared_ptr<LocalQuenzoTitleData> LocalQuenzoTitleData::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("the title data asset is not a JSON object");
  auto asset = std::make_shared<LocalQuenzoTitleData>();
  auto it = j.find("QuenzoTitleData");
  // An absent or null record is not an error: the asset already owns a default-made record and is
  // returned with it.
  if (it == j.end() || it->is_null()) return asset;
  if (!it->is_object()) throw std::runtime_error("field 'QuenzoTitleData': expected an object");
  try {
    // The record reader works on ordered trees; the asset loader hands out plain ones.
    ClientServerShared::RecordJson::FromTree(nlohmann::ordered_json::parse(it->dump()), *asset->QuenzoTitleData,
                                             ClientServerShared::SerializerSettings::LibraryDefaults());
  } catch (const ClientServerShared::JsonReadError& e) {
    // Changes the reader's error into the type the checks above throw and puts the field name in
    // front, so callers handle one kind of failure.
    throw std::runtime_error(std::string("field 'QuenzoTitleData': ") + e.what());
  }
  return asset;
}

}  // namespace Quenzo
