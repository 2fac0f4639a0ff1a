/*
 * Keeps one process-wide table of materials by name, which Shared fills on demand and Find only
 * reads.
 */
#include "engine/render/MaterialLibrary.h"

#include <map>

#include "engine/render/Material.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the table is ready even for callers that run
// during static initialisation.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Library() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> library;
  return library;
}
}  // namespace

std::shared_ptr<Material> MaterialLibrary::Shared(const std::string& name) {
  if (name.empty()) return nullptr;
  auto& library = Library();
  auto it = library.find(name);
  if (it != library.end()) return it->second;
  auto material = std::make_shared<Material>(nullptr, name);
  material->SetColor(Color::white);
  library.emplace(name, material);
  return material;
}

std::shared_ptr<Material> MaterialLibrary::Find(const std::string& name) {
  auto& library = Library();
  auto it = library.find(name);
  return it == library.end() ? nullptr : it->second;
}

// Materials already handed out live on with their holders, but the next Shared call for a name
// makes a separate white one.
void MaterialLibrary::Clear() { Library().clear(); }

}  // namespace engine
