#include "engine/core/Resources.h"

#include "engine/core/FileUtil.h"

namespace engine {

namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = QUENZO_CONTENT_DIR;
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
}  // namespace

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

void Resources::ClearCache() { Cache().clear(); }

std::optional<std::filesystem::path> Resources::Resolve(const std::string& name) {
  // Resource names never leave the content folder.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
  std::filesystem::path direct = Root() / (name + ".json");
  std::error_code ec;
  if (std::filesystem::is_regular_file(direct, ec)) return direct;
  // A bare name finds the asset anywhere below the root, as an asset database would.
  if (!Indexed()) {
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

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name) {
  auto path = Resolve(name);
  if (!path) {
    Log::Error("[Resources] No asset named '" + name + "' under '" + Root().string() + "'");
    return std::nullopt;
  }
  auto text = ReadTextFile(*path);
  if (!text) {
    Log::Error("[Resources] Cannot open '" + path->string() + "'");
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error("[Resources] Malformed JSON in '" + path->string() + "': " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
