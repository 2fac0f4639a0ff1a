/*
 * Finds JSON assets below a content root and turns each into one shared object per type and file.
 * LoadAs maps the name to a file path, looks in the cache, then takes a LoadGuard, parses the file
 * and calls the type's reader, which may itself load further assets. The root, file index, alias
 * table, cache and chain of running loads are function-local statics shared by the whole process.
 * SetContentRoot replaces the root and drops the index, aliases and cache, because they all depend
 * on it.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonRead.h"

namespace engine {

namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root;  // set by Application::Configure
  return root;
}
std::map<std::string, std::filesystem::path>& Index() {
  static std::map<std::string, std::filesystem::path> index;
  return index;
}
bool& Indexed() {
  static bool indexed = false;
  return indexed;
}
std::map<std::string, std::string>& Aliases() {
  static std::map<std::string, std::string> aliases;
  return aliases;
}
struct Loading {
  std::type_index type;
  std::string file;
  std::string name;
  bool inCycle = false;
};
// The loads now running, outermost first. A reader that loads another asset adds an entry behind
// its own.
std::vector<Loading>& Chain() {
  static std::vector<Loading> chain;
  return chain;
}
}  // namespace

Resources::LoadGuard::LoadGuard(const Key& key, const std::string& name) {
  auto& chain = Chain();
  auto it = std::find_if(chain.begin(), chain.end(),
                         [&](const Loading& l) { return l.type == key.first && l.file == key.second; });
  if (it == chain.end()) {
    chain.push_back(Loading{key.first, key.second, name});
    entered = true;
    return;
  }
  std::string path;
  // Everything from the first occurrence to the end is part of the cycle. With A, B and C loading
  // and C asking for B, the message reads 'B' -> 'C' -> 'B'; B and C are marked, while A only
  // refers to the cycle and is not.
  for (auto c = it; c != chain.end(); ++c) {
    c->inCycle = true;
    path += "'" + c->name + "' -> ";
  }
  Log::Error("[Resources] Assets reference each other: " + path + "'" + name + "'; none of them is loaded");
}

Resources::LoadGuard::~LoadGuard() {
  // Guards nest, so the last entry is the one this guard pushed. A guard that found a cycle pushed
  // nothing and must pop nothing.
  if (entered) Chain().pop_back();
}

bool Resources::LoadGuard::InCycle() const { return entered && Chain().back().inCycle; }

std::optional<std::string> Resources::CacheKey(const std::string& name) {
  auto& aliases = Aliases();
  if (auto it = aliases.find(name); it != aliases.end()) return it->second;
  auto path = Resolve(name);
  if (!path) return std::nullopt;
  std::error_code ec;
  // The canonical path lets two names of one file share a cache entry. If it cannot be computed,
  // the resolved path serves as the key.
  auto canonical = std::filesystem::weakly_canonical(*path, ec);
  std::string key = (ec ? *path : canonical).string();
  // Only names that resolved are remembered, so a failed name is looked up again next time.
  aliases.emplace(name, key);
  return key;
}

void Resources::SetContentRoot(std::filesystem::path root) {
  Root() = std::move(root);
  Indexed() = false;
  Index().clear();
  ClearCache();
}

const std::filesystem::path& Resources::ContentRoot() { return Root(); }

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  return cache;
}

void Resources::ClearCache() {
  Cache().clear();
  Aliases().clear();
}

std::optional<std::string> Resources::CheckContentRoot(const std::filesystem::path& dir, const std::string& rootAsset) {
  std::error_code ec;
  if (!std::filesystem::exists(dir, ec)) return "'" + dir.string() + "' does not exist";
  if (!std::filesystem::is_directory(dir, ec)) return "'" + dir.string() + "' is not a folder";
  auto file = dir / (rootAsset + ".json");
  FileRead read = ReadRegularFile(file);
  if (read.status != FileRead::Status::Ok)
    return "'" + dir.string() + "' holds no readable root configuration '" + file.filename().string() + "'";
  std::string why;
  auto json = ParseOutsideJson(read.text, why);
  if (!json) return "'" + file.string() + "' is not valid JSON: " + why;
  if (!json->is_object()) return "'" + file.string() + "' does not hold an object";
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(const std::string& name) {
  // Resource names never leave the content folder.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
  std::filesystem::path direct = Root() / (name + ".json");
  std::error_code ec;
  if (std::filesystem::is_regular_file(direct, ec)) return direct;
  // A bare name finds the asset anywhere below the root, as an asset database would.
  if (!Indexed()) {
    // Set before the scan, so a root that is not a folder is not tried again until SetContentRoot
    // resets the flag. When two files share a stem, emplace keeps the one met first.
    Indexed() = true;
    if (std::filesystem::is_directory(Root(), ec))
      for (auto& e : std::filesystem::recursive_directory_iterator(Root(), ec))
        if (e.is_regular_file() && e.path().extension() == ".json") Index().emplace(e.path().stem().string(), e.path());
  }
  auto it = Index().find(name);
  if (it != Index().end()) return it->second;
  return std::nullopt;
}

std::string Resources::PathText(const std::string& name) {
  auto p = Resolve(name);
  return p ? p->string() : (Root() / (name + ".json")).string();
}

std::shared_ptr<void> Resources::LoadAs(const std::string& name, std::type_index type, Reader read) {
  auto file = CacheKey(name);
  if (!file) {
    Log::Error("[Resources] No asset named '" + name + "' under '" + ContentRoot().string() + "'");
    return nullptr;
  }
  // Load casts the stored void pointer back to T without a check, so the type has to be part of
  // the key.
  auto key = std::make_pair(type, *file);
  auto& cache = Cache();
  // The cache is checked before the guard is taken, so an asset that has finished loading is never
  // mistaken for a cycle.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  LoadGuard guard(key, name);
  if (!guard.entered) return nullptr;
  auto json = LoadJson(name);
  if (!json) return nullptr;
  std::shared_ptr<void> out;
  try {
    out = read(*json);
  } catch (const std::exception& e) {
    Log::Error("[Resources] Cannot read '" + name + "' (" + PathText(name) + "): " + e.what());
    return nullptr;
  }
  // The cycle mark is set by a nested load while the reader runs, so it can only be tested
  // afterwards. The reader may still have returned an object, with a null where the nested load
  // failed.
  if (!out || guard.InCycle()) return nullptr;
  auto [it, added] = cache.emplace(key, out);
  return it->second;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name) {
  auto path = Resolve(name);
  if (!path) {
    Log::Error("[Resources] No asset named '" + name + "' under '" + Root().string() + "'");
    return std::nullopt;
  }
  FileRead read = ReadRegularFile(*path);
  if (read.status != FileRead::Status::Ok) {
    Log::Error("[Resources] Cannot open '" + path->string() + "'");
    return std::nullopt;
  }
  std::string why;
  auto json = ParseOutsideJson(read.text, why);
  if (!json) Log::Error("[Resources] Malformed JSON in '" + path->string() + "': " + why);
  return json;
}

}  // namespace engine
