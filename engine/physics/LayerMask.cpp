#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The project's physics layers. 0-5 are the engine's own; the game's start at 6.
// CharacterRagdoll must stay layer 11: ragdoll set-up puts bodies on it by number.
constexpr std::array<std::string_view, LayerMask::cLayerCount> cLayerNames = {
    "Default",            // 0
    "TransparentFX",      // 1
    "Ignore Raycast",     // 2
    "",                   // 3
    "Water",              // 4
    "UI",                 // 5
    "Brick",              // 6
    "AI",                 // 7
    "ProjectilesOnly",    // 8
    "Shield",             // 9
    "Character",          // 10
    "CharacterRagdoll",   // 11
    "CharacterOverride",  // 12
    "CharacterMagnet",    // 13
    "CarriedDamageable",  // 14
    "BlobShadows",        // 15
    "EnviromentBounds",   // 16
    "Ground",             // 17
    "EnviromentBrick",    // 18
    "FriendAI",           // 19
    "EquipmentRT",        // 20
    "Pinata",             // 21
    "Projectile",         // 22
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < cLayerCount; ++i)
    if (cLayerNames[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= cLayerCount) return {};
  return std::string(cLayerNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0)
      Log::Warning("[LayerMask] Unknown layer '" + std::string(n) + "'");
    else
      mask |= 1 << layer;
  }
  return mask;
}

int LayerMask::GetMask(std::span<const std::string> names) {
  int mask = 0;
  for (const std::string& n : names) mask |= GetMask({std::string_view(n)});
  return mask;
}

}  // namespace engine
