/*
 * Picks a random loading screen tip among those not yet shown. The overload without arguments
 * takes the game configuration from ConfigFinder; the other chooses the list, drops the seen tips
 * and records its pick. Both lists share one memory of seen texts.
 */
#include "config/LoadingScreenConfig.h"

#include <algorithm>

#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/GameConfig.h"
#include "engine/core/Random.h"

namespace Quenzo {

std::string LoadingScreenConfig::GetNewLoadingScreenTip() {
  auto* finder = ConfigFinder::Instance();
  return GetNewLoadingScreenTip(finder ? finder->GameConfig() : nullptr);
}

std::string LoadingScreenConfig::GetNewLoadingScreenTip(const GameConfig* gameConfig) {
  const auto& tips = gameConfig && gameConfig->NewMetaMode() ? LoadingScreenTipsNewMeta : LoadingScreenTips;
  if (tips.empty()) {
    engine::Log::Warning("[LoadingScreenConfig] No loading screen tips set up");
    return {};
  }
  // With three distinct tips, the fourth call empties the memory and draws from all three again,
  // so the tip shown last may come up at once.
  if (_tipsSeenThisSession.size() >= tips.size()) _tipsSeenThisSession.clear();
  std::vector<const std::string*> candidates;
  for (const auto& tip : tips)
    if (std::find(_tipsSeenThisSession.begin(), _tipsSeenThisSession.end(), tip) == _tipsSeenThisSession.end())
      candidates.push_back(&tip);
  // Repeated texts in the list can leave every candidate seen; start over then.
  if (candidates.empty()) {
    _tipsSeenThisSession.clear();
    for (const auto& tip : tips) candidates.push_back(&tip);
  }
  // Copied, because the candidates only point into the list.
  std::string tip = *candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  _tipsSeenThisSession.push_back(tip);
  return tip;
}

std::shared_ptr<LoadingScreenConfig> LoadingScreenConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<LoadingScreenConfig>(j);
}

}  // namespace Quenzo
