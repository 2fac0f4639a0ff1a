#pragma once
// What the engine is told about this game: one record, handed over at start-up by the
// executables (and by the test suites that run game code).
#include "engine/core/EngineSettings.h"

namespace Quenzo {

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
