/*
 * Holds the cohort source and the first app version for the whole process, asking the source anew
 * at each call.
 */
#include "config/ABGroups.h"

#include "platform/publisher/Orvane.h"

namespace Quenzo {

ABGroups::CohortProvider& ABGroups::Provider() {
  // Built on first use, so code running during static initialisation can already call in here.
  static CohortProvider provider;
  return provider;
}

std::string& ABGroups::FirstVersion() {
  static std::string version;
  return version;
}

void ABGroups::SetCohortProvider(CohortProvider provider) { Provider() = std::move(provider); }

std::string ABGroups::Cohort() {
  auto& provider = Provider();
  return provider ? provider() : platform::publisher::Orvane::CohortName();
}

void ABGroups::SetFirstTimeAppVersion(std::string version) { FirstVersion() = std::move(version); }

const std::string& ABGroups::FirstTimeAppVersion() { return FirstVersion(); }

}  // namespace Quenzo
