#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/ABGroups.h"
#include "engine/core/Resources.h"

namespace Quenzo::testing {

// A throw-away content folder that the resource loader reads while the object lives.
// The A/B sources are reset on both ends, so no test leaks its group into another.
class ConfigTestContent {
 public:
  ConfigTestContent() {
    static int counter = 0;
    _saved = engine::Resources::ContentRoot();
    _root = std::filesystem::temp_directory_path() /
            ("quenzo-config-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    engine::Resources::SetContentRoot(_root);
    ResetGroups();
  }
  ~ConfigTestContent() {
    engine::Resources::SetContentRoot(_saved);
    std::filesystem::remove_all(_root);
    ResetGroups();
  }
  ConfigTestContent(const ConfigTestContent&) = delete;
  ConfigTestContent& operator=(const ConfigTestContent&) = delete;

  // Writes `text` as the asset of that resource name (sub folders allowed).
  void Write(const std::string& name, const std::string& text) {
    auto path = _root / (name + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    // New files are found by their bare names only after a fresh index.
    engine::Resources::SetContentRoot(_root);
  }
  const std::filesystem::path& Root() const { return _root; }

  static void ResetGroups() {
    ABGroups::SetCohortProvider(nullptr);
    ABGroups::SetFirstTimeAppVersion("");
  }

 private:
  std::filesystem::path _root;
  std::filesystem::path _saved;
};

// The shipped content folder, with the A/B sources reset around the test.
class ShippedContent {
 public:
  ShippedContent() {
    _saved = engine::Resources::ContentRoot();
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ConfigTestContent::ResetGroups();
  }
  ~ShippedContent() {
    engine::Resources::SetContentRoot(_saved);
    ConfigTestContent::ResetGroups();
  }
  ShippedContent(const ShippedContent&) = delete;
  ShippedContent& operator=(const ShippedContent&) = delete;

 private:
  std::filesystem::path _saved;
};

inline void SetCohort(const std::string& cohort) {
  ABGroups::SetCohortProvider([cohort] { return cohort; });
}

}  // namespace Quenzo::testing
