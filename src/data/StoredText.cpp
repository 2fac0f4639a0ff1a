#include "data/StoredText.h"

#include "engine/core/Prefs.h"

namespace Quenzo {

std::string StoredText(std::string_view key) {
  const std::string k(key);
  return engine::PlayerPrefs::HasKey(k) ? engine::PlayerPrefs::GetString(k) : std::string();
}

std::optional<std::string> StoredNonText(std::string_view key) {
  return engine::PlayerPrefs::GetNonText(std::string(key));
}

std::string KeepStoredTextAside(std::string_view key, const std::string& text) {
  const std::string base = std::string(key) + ".corrupt";
  std::string aside = base;
  for (int n = 1; engine::PlayerPrefs::HasKey(aside); ++n) {
    // The same part can be found unreadable by more than one reader in a boot.
    if (!engine::PlayerPrefs::GetNonText(aside) && engine::PlayerPrefs::GetString(aside) == text) return aside;
    aside = base + "." + std::to_string(n);
  }
  engine::PlayerPrefs::SetString(aside, text);
  return aside;
}

}  // namespace Quenzo
