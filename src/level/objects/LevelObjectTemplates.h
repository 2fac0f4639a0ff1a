#pragma once

namespace Quenzo {

class AllSpawnablesConfig;
class EnviromentPropsConfig;
class PrefabsConfig;

// Registers a plain object template for every level object the two catalogues name and no
// template exists for yet: the object with its kind's component (and, for pickups, a body
// and a trigger; for volumes and gates, a box). Authored templates registered first win.
void RegisterLevelObjectTemplates(const PrefabsConfig* prefabs, const AllSpawnablesConfig* spawnables);

// A plain drawn shape, without colliders, for every prop the look names and no template
// exists for yet: decoration never stands in a ball's or the character's way.
void RegisterEnviromentPropTemplates(const EnviromentPropsConfig* props);

}  // namespace Quenzo
