#pragma once
#include <filesystem>
#include <string>

#include "engine/core/FileUtil.h"

namespace Quenzo::Tests {

// Golden texts live beside the tests; each is a record's JSON exactly as the game writes it.
inline std::string Golden(const std::string& name) {
  auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".json");
  auto text = engine::ReadTextFile(path);
  return text ? *text : "<missing golden " + path.string() + ">";
}

}  // namespace Quenzo::Tests
