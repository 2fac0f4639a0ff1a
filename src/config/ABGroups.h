#pragma once
#include <functional>
#include <string>

namespace Quenzo {

// Where the player's A/B group comes from. The group is asked again on every access and
// never stored, so a cohort that changes while the game runs switches catalogues at once.
class ABGroups {
 public:
  static constexpr const char* cNewMetaAB = "NewMetaAB";
  static constexpr const char* cNewMetaMoreBattlesAB = "NewMetaMoreBattlesAB";
  // Players whose first app version was cFixedGroupAppVersion are held in this group.
  static constexpr const char* cReworkGroup = "rework_v1.15";
  static constexpr const char* cFixedGroupAppVersion = "1.18";

  using CohortProvider = std::function<std::string()>;

  // The player's cohort name: the provider's when one is set (tools, tests), else the one the
  // publisher SDK reports.
  static void SetCohortProvider(CohortProvider provider);
  static std::string Cohort();

  // The first app version of the player's save, copied here at boot before the loading scene.
  static void SetFirstTimeAppVersion(std::string version);
  static const std::string& FirstTimeAppVersion();

 private:
  static CohortProvider& Provider();
  static std::string& FirstVersion();
};

}  // namespace Quenzo
