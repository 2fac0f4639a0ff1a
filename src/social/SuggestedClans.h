#pragma once
// The clans the service suggests for the player's region and language.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "foundation/QuenzoError.h"
#include "social/QuenzoClan.h"

namespace Quenzo {

class ClansService;

class SuggestedClans {
 public:
  using Clans = std::vector<std::shared_ptr<QuenzoClan>>;

  explicit SuggestedClans(ClansService* clansService) : _clansService(clansService) {}
  void GetSuggestedClans(const std::function<void(const Clans&)>& onSuccess,
                         const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure);
  // A JSON array of suggested clans; anything else gives none.
  static Clans ProcessClanJSON(const std::string& json);
  // The region and language of the request, from the own profile.
  static nlohmann::ordered_json RegionParameters();

 private:
  ClansService* _clansService = nullptr;
};

}  // namespace Quenzo
