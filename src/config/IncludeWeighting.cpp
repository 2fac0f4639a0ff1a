#include "config/IncludeWeighting.h"

#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"

namespace Quenzo {

void from_json(const nlohmann::json& j, IncludeWeighting& w) {
  ConfigJson::GetRef(j, "BrickConfig", w.BrickConfig);
  ConfigJson::Get(j, "Weighting", w.Weighting);
}

}  // namespace Quenzo
