/*
 * Asks a cloud function for clans that suit the player's region and language, and turns the JSON
 * text of the answer into clan objects. The reply callbacks capture only the caller's functions,
 * not this object, so they do not depend on its lifetime.
 */
#include "social/SuggestedClans.h"

#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "social/ClanResultDTO.h"

namespace Quenzo {

using engine::Log;

// Each step of the profile lookup may come back null, and the request is still built. The language
// does not depend on the profile, as it comes from the preferences.
nlohmann::ordered_json SuggestedClans::RegionParameters() {
  auto* profiles = Service<ProfileService>::Get();
  auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
  const auto own = info ? info->QuenzoProfile() : nullptr;
  return nlohmann::ordered_json{{"continentCode", own ? own->ContinentCode() : ""},
                                {"countryCode", own ? own->CountryCode() : ""},
                                // The localisation keeps the chosen language under this key.
                                {"language", engine::PlayerPrefs::GetString("Language", "en")}};
}

void SuggestedClans::GetSuggestedClans(const std::function<void(const Clans&)>& onSuccess,
                                       const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure) {
  Log::Info("[Network] AzureRequest: GetSuggestedClans");
  CloudFunctions::Call(
      "GetSuggestedClans", "GetSuggestedClans", RegionParameters(),
      [onSuccess](const QuenzoServerResponse& response) {
        // Text that cannot be used still counts as success and gives an empty list; onFailure is
        // for a failed call.
        if (onSuccess) onSuccess(ProcessClanJSON(response.Data().value_or("")));
      },
      [onFailure](const ErrorCodes::QuenzoError& error) {
        Log::Error("response ERROR = " + error.ToString());
        if (onFailure) onFailure(error);
      });
}

SuggestedClans::Clans SuggestedClans::ProcessClanJSON(const std::string& json) {
  Clans clans;
  // With exceptions turned off, bad JSON gives a discarded value, which is not an array and so
  // ends at the next check.
  const auto list = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!list.is_array()) return clans;
  for (const auto& item : list)
    clans.push_back(std::make_shared<QuenzoClan>(ClientServerShared::DTO::ClanResultDTO::FromJson(item)));
  return clans;
}

}  // namespace Quenzo
