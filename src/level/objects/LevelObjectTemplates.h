#pragma once

namespace Quenzo {

class AllSpawnablesConfig;
class EnviromentPropsConfig;
class PrefabsConfig;

// Templates with behaviour of their own: the spawnable kinds the catalogue names them by,
// a cannon's shot, and the vehicle no level places.
namespace LevelObjectTemplateNames {
inline constexpr const char* cGem = "Spawnable-gem";
inline constexpr const char* cBarrierDoor = "Spawnable-barrier-door";
inline constexpr const char* cCannon = "Spawnable-cannon";
inline constexpr const char* cWater = "Spawnable-water";
inline constexpr const char* cNPC = "Spawnable-npc";
inline constexpr const char* cCannonBall = "CannonBall";
inline constexpr const char* cVehicle = "Vehicle-cart";
}  // namespace LevelObjectTemplateNames

// Registers a plain object template for every level object the two catalogues name and no
// template exists for yet: the object with its kind's component (and, for pickups, a body
// and a trigger; for volumes and gates, a box). Authored templates registered first win.
void RegisterLevelObjectTemplates(const PrefabsConfig* prefabs, const AllSpawnablesConfig* spawnables);

// A plain drawn shape, without colliders, for every prop the look names and no template
// exists for yet: decoration never stands in a ball's or the character's way.
void RegisterEnviromentPropTemplates(const EnviromentPropsConfig* props);

}  // namespace Quenzo
