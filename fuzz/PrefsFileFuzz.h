#pragma once
// Set-up shared by the targets that take any bytes as the whole preferences file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "data/ClientPlayerData.h"

namespace prefs_fuzz {

namespace fs = std::filesystem;

// One folder per process, emptied for every input; `prepare` runs once, when it is made.
template <class Prepare>
const fs::path& Folder(const std::string& name, Prepare prepare) {
  static const fs::path dir = [&] {
    auto d = fs::temp_directory_path() / ("quenzo-fuzz-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(d);
    prepare();
    return d;
  }();
  return dir;
}

// The input as the folder's only file.
inline fs::path WritePrefs(const fs::path& folder, const std::uint8_t* data, std::size_t size) {
  for (auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  const fs::path file = folder / "prefs.json";
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

// A quest catalogue that knows one quest, "quest-1", of `levels` levels.
inline Quenzo::ClientPlayerData::QuestCatalogue OneQuest(int levels) {
  Quenzo::ClientPlayerData::QuestCatalogue c;
  c.TotalLevels = [levels](const std::string& id) -> std::optional<int> {
    if (id == "quest-1") return levels;
    return std::nullopt;
  };
  c.NewMetaMode = [] { return false; };
  return c;
}

}  // namespace prefs_fuzz
