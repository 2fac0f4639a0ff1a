/*
 * Looks up the flag for a country code, or for a language code by first mapping it to a country.
 * Both lookups fall back to UnknownFlag, so a code without an entry still gives a usable result.
 */
#include "config/FlagsConfig.h"

#include <array>
#include <utility>

#include "config/ConfigMembers.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
// The size must equal the number of entries: a larger one would leave null pointers at the end,
// and the string comparison in CountryCodeForLanguage must not meet one.
constexpr std::array<std::pair<const char*, const char*>, 12> cLanguageCountries{{{"fr-FR", "FR"},
                                                                                  {"id", "ID"},
                                                                                  {"en", "GB"},
                                                                                  {"ko", "KR"},
                                                                                  {"pl", "PL"},
                                                                                  {"zh", "CN"},
                                                                                  {"es", "ES"},
                                                                                  {"it", "IT"},
                                                                                  {"ru", "RU"},
                                                                                  {"de", "DE"},
                                                                                  {"pt", "PT"},
                                                                                  {"ja", "JP"}}};
}  // namespace

const std::string& FlagsConfig::GetFlag(const std::string& countryCode) const {
  auto it = Flags.find(countryCode);
  return it == Flags.end() ? UnknownFlag : it->second;
}

std::string FlagsConfig::CountryCodeForLanguage(const std::string& languageCode) {
  // Codes are compared whole and case matters: "en" gives "GB", while "fr" finds nothing because
  // the entry is "fr-FR".
  for (const auto& [language, country] : cLanguageCountries)
    if (languageCode == language) return country;
  return {};
}

const std::string& FlagsConfig::GetFlagFromLanguageCode(const std::string& languageCode) const {
  std::string country = CountryCodeForLanguage(languageCode);
  if (country.empty()) {
    engine::Log::Error("No country code found for i2language '" + languageCode + "'");
    return UnknownFlag;
  }
  // A mapped country without a flag gives UnknownFlag as well, but without the log line. The
  // result does not refer to the local string, so it can be returned by reference.
  return GetFlag(country);
}

std::shared_ptr<FlagsConfig> FlagsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<FlagsConfig>(j);
}

}  // namespace Quenzo
