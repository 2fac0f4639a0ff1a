#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Resources.h"

// A content folder of its own for one test: assets written here are found by resource
// name; the shipped content comes back when the test ends.
class TempContent {
 public:
  TempContent() {
    static int counter = 0;
    _root = std::filesystem::temp_directory_path() /
            ("quenzo-config-items-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_root);
    engine::Resources::SetContentRoot(_root);
  }
  ~TempContent() {
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  void Write(const std::string& name, const nlohmann::json& asset) const { WriteText(name + ".json", asset.dump(2)); }
  void WriteText(const std::string& file, const std::string& text) const {
    auto path = _root / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
};
