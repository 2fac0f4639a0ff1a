#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "config/ConfigAsset.h"
#include "data/TitleData.h"

namespace Quenzo {

// The built-in title data, a configuration asset the root configuration names. Offline it
// is the game's only title data.
class LocalQuenzoTitleData : public ConfigAsset {
 public:
  std::shared_ptr<ClientServerShared::QuenzoTitleData> QuenzoTitleData =
      std::make_shared<ClientServerShared::QuenzoTitleData>();

  // Logs the record's lean JSON ("Output = ..."), for pasting into the backend.
  void GenerateJSONButton() const;

  // The asset is {"QuenzoTitleData": {...}}; a missing record keeps the defaults. Throws on a
  // value of the wrong type, naming where it is.
  static std::shared_ptr<LocalQuenzoTitleData> FromJson(const nlohmann::json& j);
};

}  // namespace Quenzo
