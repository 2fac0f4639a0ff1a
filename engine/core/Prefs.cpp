#include "engine/core/Prefs.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonTreeReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Store {
  nlohmann::json values = nlohmann::json::object();
  nlohmann::json saved = nlohmann::json::object();  // what the file holds
  std::filesystem::path file;
  bool readOnly = false;
  std::function<bool()> beforeRename;
};
Store& PrefStore() {
  static Store s;
  return s;
}

const nlohmann::json* Find(const std::string& key) {
  auto it = PrefStore().values.find(key);
  return it == PrefStore().values.end() ? nullptr : &*it;
}

template <class T>
T WrongType(const std::string& key, const nlohmann::json& v, const char* wanted, T defaultValue) {
  Log::Warning("[PlayerPrefs] '" + key + "' holds " + v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
               ", not " + wanted + "; using the default");
  return defaultValue;
}

bool AcceptText(const std::string& key, const std::string* value) {
  if (IsValidUtf8(key) && (!value || IsValidUtf8(*value))) return true;
  Log::Error("[PlayerPrefs] Refused a key or text that is not UTF-8");
  return false;
}

// The store's text, byte for byte what values.dump(1, ' ', false, replace) gives.
std::string StoreText(const nlohmann::json& values) {
  if (!values.is_object() || values.empty())
    return values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  size_t size = 4;
  for (const auto& [key, value] : values.items()) {
    if (value.is_structured()) return values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    size += key.size() + 8 + (value.is_string() ? value.get_ref<const std::string&>().size() + 16 : 24);
  }
  std::string out;
  out.reserve(size + size / 8);
  out += "{\n";
  bool first = true;
  for (const auto& [key, value] : values.items()) {
    if (!first) out += ",\n";
    first = false;
    out += ' ';
    AppendJsonString(out, key);
    out += ": ";
    if (value.is_string())
      AppendJsonString(out, value.get_ref<const std::string&>());
    else
      out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  out += "\n}";
  return out;
}
}  // namespace

std::optional<std::filesystem::path> DefaultDataDirectory(const std::string& folderName, std::string& error) {
  // Relative XDG paths are to be ignored, as the base-directory rule says.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / folderName;
  if (const char* home = std::getenv("HOME"); home && *home && std::filesystem::path(home).is_absolute())
    return std::filesystem::path(home) / ".local" / "share" / folderName;
  error = "neither HOME nor XDG_DATA_HOME names an absolute folder; pass --data-dir";
  return std::nullopt;
}

bool PlayerPrefs::Open(const std::filesystem::path& file) {
  Store& s = PrefStore();
  s.file = file;
  s.values = nlohmann::json::object();
  s.readOnly = false;
  RemoveStaleTemporaries(file);
  FileRead read = ReadRegularFile(file);
  s.saved = nlohmann::json();  // no file yet: the first save writes one
  switch (read.status) {
    case FileRead::Status::Missing:
      return true;  // first run
    case FileRead::Status::NotRegular:
      s.readOnly = true;
      Log::Error("[PlayerPrefs] '" + file.string() + "' is not a regular file; refusing it");
      return false;
    case FileRead::Status::Unreadable:
      s.readOnly = true;
      Log::Error("[PlayerPrefs] Cannot read '" + file.string() + "'; refusing it");
      return false;
    case FileRead::Status::Ok:
      break;
  }
  std::string why;
  std::optional<nlohmann::json> parsed;
  try {
    parsed = ReadJsonTree<nlohmann::json>(read.text);
  } catch (const JsonTreeError& e) {
    why = e.what();
  }
  if (parsed && !parsed->is_object()) why = "its top level is not an object";
  if (!parsed || !parsed->is_object()) {
    std::string moveError;
    if (auto aside = MoveAsideNumbered(file, ".corrupt", moveError)) {
      Log::Error("[PlayerPrefs] '" + file.string() + "' is not a valid preferences file (" + why + "); moved it to '" +
                 aside->string() + "' and started empty");
    } else {
      // Saving now would overwrite the only copy of the player's settings.
      s.readOnly = true;
      Log::Error("[PlayerPrefs] '" + file.string() + "' is not a valid preferences file (" + why +
                 ") and could not be moved aside (" + moveError +
                 "); left it untouched, started empty and will not save until the game quits");
    }
    return true;
  }
  s.values = std::move(*parsed);
  s.saved = s.values;
  return true;
}

void PlayerPrefs::ResetInMemory() {
  PrefStore().values = nlohmann::json::object();
  PrefStore().saved = PrefStore().values;
  PrefStore().file.clear();
  PrefStore().readOnly = false;
  PrefStore().beforeRename = nullptr;
}

const std::filesystem::path& PlayerPrefs::FilePath() { return PrefStore().file; }
bool PlayerPrefs::IsReadOnly() { return PrefStore().readOnly; }

bool PlayerPrefs::HasKey(const std::string& key) { return PrefStore().values.contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { PrefStore().values.erase(key); }
void PlayerPrefs::DeleteAll() { PrefStore().values = nlohmann::json::object(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_number_unsigned()) {
    auto u = v->get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
  } else if (v->is_number_integer()) {
    auto i = v->get<std::int64_t>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
  }
  return WrongType(key, *v, "a whole number in range", defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (AcceptText(key, nullptr)) PrefStore().values[key] = value;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_number()) {
    double d = v->get<double>();
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
  }
  return WrongType(key, *v, "a number in range", defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (AcceptText(key, nullptr)) PrefStore().values[key] = static_cast<double>(value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_string()) return v->get<std::string>();
  return WrongType(key, *v, "a text", defaultValue);
}
std::optional<std::string> PlayerPrefs::GetNonText(const std::string& key) {
  const nlohmann::json* v = Find(key);
  if (!v || v->is_string()) return std::nullopt;
  return v->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  if (AcceptText(key, &value)) PrefStore().values[key] = value;
}

bool PlayerPrefs::Save() {
  Store& s = PrefStore();
  if (s.file.empty()) return true;  // in-memory store
  if (s.readOnly) {
    Log::Error("[PlayerPrefs] Not saving '" + s.file.string() + "': the store is read-only this session");
    return false;
  }
  if (s.values == s.saved) return true;  // nothing changed: leave the file alone
  if (!WriteFileAtomic(s.file, StoreText(s.values), s.beforeRename)) return false;
  s.saved = s.values;
  return true;
}

void PlayerPrefs::SetBeforeRenameHook(std::function<bool()> hook) { PrefStore().beforeRename = std::move(hook); }

}  // namespace engine
