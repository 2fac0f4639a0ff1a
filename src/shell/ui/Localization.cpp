/*
 * Loads the languages and their texts from JSON, picks the current one and looks terms up in it.
 * Instance loads on first use. Load leaves at least one language in the list, which lets the code
 * after it take the first as a fallback. A changed choice is written to the preferences, where the
 * next Load reads it.
 */
#include "shell/ui/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"

namespace Quenzo {

Localization& Localization::Instance() {
  static Localization localization;
  if (!localization._loaded) localization.Load();
  return localization;
}

void Localization::Load() {
  // Set before the reading, so content that yields no languages is not tried again on each
  // Instance call.
  _loaded = true;
  _languages.clear();
  if (auto json = engine::Resources::LoadJson("languages/Languages"); json && json->is_object()) {
    for (const auto& entry : json->value("Languages", nlohmann::json::array())) {
      if (!entry.is_object() || !entry.contains("Code") || !entry["Code"].is_string()) continue;
      Language language;
      language.Code = entry["Code"].get<std::string>();
      language.Name = entry.value("Name", language.Code);
      if (auto terms = entry.find("Terms"); terms != entry.end() && terms->is_object())
        for (const auto& [term, text] : terms->items())
          if (text.is_string()) language.Terms[term] = text.get<std::string>();
      _languages.push_back(std::move(language));
    }
  }
  if (_languages.empty()) {
    engine::Log::Error("[Localization] No languages in the content; texts show their terms");
    // The fields are in declaration order: name, code, no terms. This entry also keeps the front()
    // calls below valid.
    _languages.push_back({"English", cDefaultCode, {}});
  }
  const std::string saved = engine::PlayerPrefs::GetString(cLanguagePrefsKey, "");
  if (!saved.empty() && Find(saved)) {
    _currentCode = saved;
  } else {
    if (!saved.empty())
      engine::Log::Warning("[Localization] The saved language '" + saved + "' is not shipped; using " +
                           _languages.front().Name);
    // The order is saved code, then "en", then the first entry: with fr and de loaded and es
    // saved, fr is used.
    _currentCode = Find(cDefaultCode) ? std::string(cDefaultCode) : _languages.front().Code;
  }
}

const Localization::Language* Localization::Find(const std::string& code) const {
  for (const auto& language : _languages)
    if (language.Code == code) return &language;
  return nullptr;
}

std::string Localization::CurrentLanguageName() const {
  const Language* language = Find(_currentCode);
  return language ? language->Name : _currentCode;
}

std::string Localization::CodeForName(const std::string& name) const {
  for (const auto& language : _languages)
    if (language.Name == name) return language.Code;
  return {};
}

bool Localization::SetCurrentLanguageCode(const std::string& code) {
  // An unknown code is refused before anything changes, so the current and saved choices stay.
  if (!Find(code)) {
    engine::Log::Error("[Localization] No language with the code '" + code + "'");
    return false;
  }
  _currentCode = code;
  engine::PlayerPrefs::SetString(cLanguagePrefsKey, code);
  engine::PlayerPrefs::Save();
  if (auto* store = Service<DataStore>::Get()) store->SetString(cActiveLanguageStoreKey, code);
  return true;
}

std::string Localization::Translate(const std::string& term) const {
  // A term missing from the current language is sought in the first one: with de current and en
  // first, a text only en has comes out in English.
  for (const Language* language : {Find(_currentCode), _languages.empty() ? nullptr : &_languages.front()}) {
    if (!language) continue;
    if (auto found = language->Terms.find(term); found != language->Terms.end()) return found->second;
  }
  return term;
}

std::string Tr(const std::string& term) { return Localization::Instance().Translate(term); }

}  // namespace Quenzo
