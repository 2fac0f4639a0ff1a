#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class GameConfig;

// Tips shown on the loading screen, each once before any repeats.
class LoadingScreenConfig : public ConfigAsset {
 public:
  std::vector<std::string> LoadingScreenTips;
  std::vector<std::string> LoadingScreenTipsNewMeta;
  // Shown since start; emptied once every tip has been seen.
  std::vector<std::string> _tipsSeenThisSession;

  // A tip not yet shown, picked with the engine's unseeded random source. The new-meta
  // list in new-meta mode. The empty text when there is no tip at all.
  std::string GetNewLoadingScreenTip();
  std::string GetNewLoadingScreenTip(const GameConfig* gameConfig);

  static std::shared_ptr<LoadingScreenConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("LoadingScreenTips", &LoadingScreenConfig::LoadingScreenTips),
                       Field("LoadingScreenTipsNewMeta", &LoadingScreenConfig::LoadingScreenTipsNewMeta));
  }
};

}  // namespace Quenzo
