#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "level/sections/LevelSectionData.h"

namespace LevelTest {

// Brick kinds of the test catalogue: "standard" (25, rolls), "wall" (cannot take damage),
// "bomb" (blasts on death), "fixed" (does not roll), "wide" (two cells across), "tall"
// (two levels high), "deep" (two rows deep). Each is one template with a unit model child.
// The standard ball is "projectile-standard" with a damage multiplier of 3.
// `finderExtras` adds catalogue keys to the root configuration; `beforeLoad` writes their
// files (with WriteContent) before the configuration is first read.
void InstallContent(const nlohmann::json& gameOverrides = nlohmann::json::object(),
                    const nlohmann::json& finderExtras = nlohmann::json::object(),
                    const std::function<void()>& beforeLoad = {});
// Writes one content file `name`.json under the test content root.
void WriteContent(const std::string& name, const nlohmann::json& content);
void ResetContent();

// A record `width` × `depth`, aiming row 5 and zone depth 3, no bricks yet.
Quenzo::LevelSectionData Record(int width, int depth);
Quenzo::BrickData BrickRecord(const std::string& id, int x, int y, int z, float health = 10);

}  // namespace LevelTest
