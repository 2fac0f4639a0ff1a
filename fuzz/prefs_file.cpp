// The preferences file as a player's disk may hold it: any bytes. Opening must not crash,
// every getter must answer, a save that is allowed must succeed, and what it wrote must
// open again as a valid store.
// fuzz-seeds: content fuzz/seeds/prefs_file
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Folder() {
  static const fs::path dir = [] {
    auto d = fs::temp_directory_path() / ("quenzo-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(d);
    engine::Log::SetConsoleEnabled(false);
    return d;
  }();
  return dir;
}

bool OpensAsAStore(const fs::path& file) {
  engine::FileRead read = engine::ReadRegularFile(file);
  if (read.status != engine::FileRead::Status::Ok) return false;
  std::string error;
  auto json = engine::ParseOutsideJson(read.text, error);
  return json && json->is_object();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = Folder();
  for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  const fs::path file = dir / "prefs.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << bytes;

  engine::PlayerPrefs::Open(file);
  std::string error;
  if (auto json = engine::ParseOutsideJson(bytes, error); json && json->is_object()) {
    for (auto& [key, value] : json->items()) {
      (void)value;
      engine::PlayerPrefs::HasKey(key);
      engine::PlayerPrefs::GetInt(key, -1);
      engine::PlayerPrefs::GetFloat(key, -1.0f);
      engine::PlayerPrefs::GetString(key, "");
    }
  }
  // Text from the input goes back in, UTF-8 or not.
  engine::PlayerPrefs::SetString(bytes.substr(0, 16), bytes);
  engine::PlayerPrefs::SetInt("fuzz", static_cast<int>(size));

  const bool saved = engine::PlayerPrefs::Save();
  if (!engine::PlayerPrefs::IsReadOnly() && !saved) std::abort();  // a writable store must save
  if (saved && !OpensAsAStore(file)) std::abort();                 // and what it saved must read back
  engine::PlayerPrefs::ResetInMemory();
  return 0;
}
