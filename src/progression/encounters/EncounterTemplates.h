#pragma once

namespace Quenzo {

class PrefabsConfig;

// The encounters' object templates (the record holder, the encounter, its volume, its
// figure and model), registered under the prefabs configuration's names before the level's
// own plain ones, so the level builds encounters that play.
void RegisterEncounterTemplates(const PrefabsConfig* prefabs);

}  // namespace Quenzo
