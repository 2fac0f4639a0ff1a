/*
 * Works out the player's A/B group and answers the group questions that the accessors in the
 * header build on, then loads the configuration through its member table.
 */
#include "config/GameConfig.h"

#include "config/ABGroups.h"
#include "config/ConfigAssets.h"
#include "config/ConfigJson.h"
#include "config/ConfigMembers.h"
#include "config/ResourceConfig.h"
#include "engine/core/Application.h"

namespace Quenzo {

std::string GameConfig::DetermineABGroup() const {
  // Editing tools read the configuration outside the game: no group there.
  if (!engine::Application::isPlaying()) return {};
  // The order decides the result: a player whose first app version is the fixed one gets
  // cReworkGroup and never reaches Cohort().
  if (ABGroups::FirstTimeAppVersion() == ABGroups::cFixedGroupAppVersion) return ABGroups::cReworkGroup;
  return ABGroups::Cohort();
}

bool GameConfig::NewMetaAB() const { return DetermineABGroup() == ABGroups::cNewMetaAB; }

bool GameConfig::NewMetaMoreBattlesAB() const { return DetermineABGroup() == ABGroups::cNewMetaMoreBattlesAB; }

std::shared_ptr<GameConfig> GameConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<GameConfig>(j);
}

}  // namespace Quenzo
