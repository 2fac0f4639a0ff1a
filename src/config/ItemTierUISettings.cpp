#include "config/ItemTierUISettings.h"

namespace Quenzo {

void from_json(const nlohmann::json& j, ItemTierUISettings& s) {
  using namespace ConfigJson;
  Get(j, "TierBackground", s.TierBackground);
  GetColor(j, "TierColour", s.TierColour);
  Get(j, "TierShouldShine", s.TierShouldShine);
  GetColor(j, "TierTextColour", s.TierTextColour);
}

}  // namespace Quenzo
