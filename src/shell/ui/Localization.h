#pragma once
#include <map>
#include <string>
#include <vector>

namespace Quenzo {

// The game's languages and their texts (content/languages/Languages.json), and the player's
// choice: kept under "Language" in the preferences and read back at start-up.
class Localization {
 public:
  static constexpr const char* cLanguagePrefsKey = "Language";
  static constexpr const char* cActiveLanguageStoreKey = "active_language";
  static constexpr const char* cDefaultCode = "en";

  struct Language {
    std::string Name;
    std::string Code;
    std::map<std::string, std::string> Terms;
  };

  // The one instance, loaded from the content on first use.
  static Localization& Instance();
  // Reads the languages again from the content and the choice from the preferences; an
  // unknown saved code falls back to the first language (logged).
  void Load();

  const std::vector<Language>& EnabledLanguages() const { return _languages; }
  const std::string& CurrentLanguageCode() const { return _currentCode; }
  std::string CurrentLanguageName() const;
  std::string CodeForName(const std::string& name) const;
  // Makes the language current and keeps the choice; false (logged) for a code not shipped.
  bool SetCurrentLanguageCode(const std::string& code);
  // The term in the current language, else in the first, else the term itself.
  std::string Translate(const std::string& term) const;

 private:
  const Language* Find(const std::string& code) const;
  std::vector<Language> _languages;
  std::string _currentCode = cDefaultCode;
  bool _loaded = false;
};

// Shorthand for Localization::Instance().Translate.
std::string Tr(const std::string& term);

}  // namespace Quenzo
