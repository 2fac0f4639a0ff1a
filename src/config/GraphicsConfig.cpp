/*
 * Loads and writes graphics configurations whose concrete class is named by "$type" in the JSON.
 * FromJson creates the object first and then calls its virtual Read, so a VisualsConfig fills its
 * longer member table through the base pointer.
 */
#include "config/GraphicsConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/LevelPartConfig.h"

namespace Quenzo {

void GraphicsConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void GraphicsConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

std::shared_ptr<GraphicsConfig> GraphicsConfig::FromJson(const nlohmann::json& j) {
  std::string type = "GraphicsConfig";
  ConfigJson::Get(j, "$type", type);
  std::shared_ptr<GraphicsConfig> config;
  if (type == "VisualsConfig")
    config = std::make_shared<VisualsConfig>();
  else if (type == "GraphicsConfig")
    config = std::make_shared<GraphicsConfig>();
  else
    throw std::runtime_error("unknown \"$type\" '" + type + "'");
  config->Read(j);
  return config;
}

// The override is needed although its text equals the base version: here *this is a VisualsConfig,
// so the extended table is used.
void VisualsConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void VisualsConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
