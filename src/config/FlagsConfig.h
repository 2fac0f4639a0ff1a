#pragma once
#include <map>
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Country flags shown beside player names. Flags are sprite names.
class FlagsConfig : public ConfigAsset {
 public:
  // By the backend's two-letter country code ("GB", "FR").
  std::map<std::string, std::string> Flags;
  std::string UnknownFlag;

  // The flag of the country; UnknownFlag for a code without one.
  const std::string& GetFlag(const std::string& countryCode) const;
  // The flag of a localisation language code ("en", "fr-FR"); codes are matched exactly.
  // Any other code writes an error line and gives UnknownFlag.
  const std::string& GetFlagFromLanguageCode(const std::string& languageCode) const;
  const std::string& GetFlagFromI2Language(const std::string& languageCode) const {
    return GetFlagFromLanguageCode(languageCode);
  }
  // The country code of a language code, empty when the table has none.
  static std::string CountryCodeForLanguage(const std::string& languageCode);

  static std::shared_ptr<FlagsConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("Flags", &FlagsConfig::Flags), Field("UnknownFlag", &FlagsConfig::UnknownFlag));
  }
};

}  // namespace Quenzo
