#include "data/StoredText.h"

#include "engine/core/Prefs.h"

namespace Quenzo {

std::string StoredText(std::string_view key) {
  const std::string k(key);
  return engine::PlayerPrefs::HasKey(k) ? engine::PlayerPrefs::GetString(k) : std::string();
}

std::string KeepStoredTextAside(std::string_view key, const std::string& text) {
  const std::string base = std::string(key) + ".corrupt";
  std::string aside = base;
  for (int n = 1; engine::PlayerPrefs::HasKey(aside); ++n) aside = base + "." + std::to_string(n);
  engine::PlayerPrefs::SetString(aside, text);
  return aside;
}

}  // namespace Quenzo
