/*
 * Loads the palette from JSON through the shared record reader and notifies subscribers on
 * request.
 */
#include "config/UIColorConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

void UIColorConfig::Refresh() {
  if (!UpdateUIVisuals.Empty()) UpdateUIVisuals.Invoke();
}

std::shared_ptr<UIColorConfig> UIColorConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<UIColorConfig>(j);
}

}  // namespace Quenzo
