#pragma once
// What the engine is told about this game: one record, handed over at start-up by the
// executables (and by the test suites that run game code).
#include <optional>
#include <string>

#include "engine/core/EngineSettings.h"

namespace Quenzo {

// The settings entry that names the backend to play online against (as --backend does).
inline constexpr const char* cBackendUrlPrefsKey = "BackendURL";

// Why a backend address cannot be used, or none: http only on this machine, https beyond.
inline std::optional<std::string> CheckBackendUrl(const std::string& url) {
  auto hostOf = [&](size_t from) { return url.substr(from, url.find_first_of(":/", from) - from); };
  if (url.rfind("https://", 0) == 0) return hostOf(8).empty() ? std::optional<std::string>("no host") : std::nullopt;
  if (url.rfind("http://", 0) != 0) return "give an http:// or https:// address";
  const std::string host = hostOf(7);
  if (host != "127.0.0.1" && host != "localhost" && host != "[::1]")
    return "plain http only to this machine (127.0.0.1); use https:// for '" + host + "'";
  return std::nullopt;
}

inline engine::EngineSettings GameSettings() {
  engine::EngineSettings s;
  s.version = "1.18.0";
  s.dataFolderName = "quenzo";
#ifdef QUENZO_CONTENT_DIR
  s.contentDir = QUENZO_CONTENT_DIR;
#endif
  s.rootAsset = "ConfigFinder";
  // 0-5 are the engine's own; the game's start at 6.
  // CharacterRagdoll must stay layer 11: ragdoll set-up puts bodies on it by number.
  s.layerNames = engine::EngineSettings::EngineLayerNames();
  for (const char* name :
       {"Brick", "AI", "ProjectilesOnly", "Shield", "Character", "CharacterRagdoll", "CharacterOverride",
        "CharacterMagnet", "CarriedDamageable", "BlobShadows", "EnviromentBounds", "Ground", "EnviromentBrick",
        "FriendAI", "EquipmentRT", "Pinata", "Projectile"})
    s.layerNames.emplace_back(name);
  return s;
}

}  // namespace Quenzo
