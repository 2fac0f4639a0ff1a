#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FileUtil.h"

namespace TestSupport {

// A shipped content file as the game reads it, or null when it is missing.
inline nlohmann::json Shipped(const std::string& file) {
  const auto text = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / file);
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

}  // namespace TestSupport
