#include "config/GameConfig.h"

#include "config/ABGroups.h"
#include "config/ConfigAssets.h"
#include "config/ConfigJson.h"
#include "config/ConfigMembers.h"
#include "config/ResourceConfig.h"
#include "engine/core/Application.h"
#include "foundation/Service.h"

namespace Quenzo {

std::string GameConfig::DetermineABGroup() const {
  // Editing tools read the configuration outside the game: no group there.
  if (!engine::Application::isPlaying()) return {};
  if (ABGroups::FirstTimeAppVersion() == ABGroups::cFixedGroupAppVersion) return ABGroups::cReworkGroup;
  return ABGroups::Cohort();
}

bool GameConfig::NewMetaAB() const { return DetermineABGroup() == ABGroups::cNewMetaAB; }

bool GameConfig::NewMetaMoreBattlesAB() const { return DetermineABGroup() == ABGroups::cNewMetaMoreBattlesAB; }

void GameConfig::Init() { _profileService = Service<ProfileService>::Get(); }

std::shared_ptr<GameConfig> GameConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<GameConfig>(j);
}

}  // namespace Quenzo
