#include "engine/core/Prefs.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Store {
  nlohmann::json values = nlohmann::json::object();
  std::filesystem::path file;
  std::function<bool()> beforeRename;
};
Store& S() {
  static Store s;
  return s;
}
}  // namespace

std::filesystem::path DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quenzo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quenzo";
  return std::filesystem::current_path() / ".quenzo";
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
  Store& s = S();
  s.file = file;
  s.values = nlohmann::json::object();
  auto text = ReadTextFile(file);
  if (!text) return;  // first run
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    // Never over an older kept file: the first free "<file>.corrupt", "<file>.corrupt.2", ...
    std::filesystem::path aside = file;
    aside += ".corrupt";
    for (int n = 2; std::filesystem::exists(aside); ++n) {
      aside = file;
      aside += ".corrupt." + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Log::Error("[PlayerPrefs] '" + file.string() + "' is not a valid preferences file; moved it to '" + aside.string() +
               "' and started empty");
    return;
  }
  s.values = std::move(parsed);
}

void PlayerPrefs::ResetInMemory() {
  S().values = nlohmann::json::object();
  S().file.clear();
  S().beforeRename = nullptr;
}

const std::filesystem::path& PlayerPrefs::FilePath() { return S().file; }

bool PlayerPrefs::HasKey(const std::string& key) { return S().values.contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { S().values.erase(key); }
void PlayerPrefs::DeleteAll() { S().values = nlohmann::json::object(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  auto it = S().values.find(key);
  if (it == S().values.end() || !it->is_number_integer()) return defaultValue;
  return it->get<int>();
}
void PlayerPrefs::SetInt(const std::string& key, int value) { S().values[key] = value; }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  auto it = S().values.find(key);
  if (it == S().values.end() || !it->is_number_float()) return defaultValue;
  return it->get<float>();
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { S().values[key] = static_cast<double>(value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto it = S().values.find(key);
  if (it == S().values.end() || !it->is_string()) return defaultValue;
  return it->get<std::string>();
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { S().values[key] = value; }

bool PlayerPrefs::Save() {
  Store& s = S();
  if (s.file.empty()) return true;  // in-memory store
  return WriteFileAtomic(s.file, s.values.dump(1), s.beforeRename);
}

void PlayerPrefs::SetBeforeRenameHook(std::function<bool()> hook) { S().beforeRename = std::move(hook); }

}  // namespace engine
