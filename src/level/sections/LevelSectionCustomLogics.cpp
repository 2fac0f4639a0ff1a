/*
 * Builds the rule objects a section's record asks for and lets those rules put bricks and enemies
 * on the section. The container instantiates one catalogue template per record entry beneath
 * itself, and initialises it only while the section is playing. Both classes reach the section
 * through a ref set by their Init, so the container's Init has to precede CreateFromData for its
 * logics to be initialised. Without that ref, a logic's add methods do nothing.
 */
#include "level/sections/LevelSectionCustomLogics.h"

#include <algorithm>
#include <cmath>

#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

void CustomSectionLogic::Init(const CustomSectionLogicData& /*data*/, LevelSection& section) {
  _levelSection = &section;
}

void CustomSectionLogic::AddBricksToSection(const std::vector<Brick*>& bricks) {
  for (Brick* brick : bricks) AddBrickToSection(brick);
}

void CustomSectionLogic::AddBrickToSection(Brick* brick) {
  auto* section = _levelSection.Get();
  auto* bricks = section ? section->Bricks() : nullptr;
  if (!brick || !bricks) return;
  const engine::Vector3 p = brick->transform().localPosition();
  // Floor, unlike a plain int cast, also rounds negative coordinates down: a brick at (2.7, 0,
  // -0.5) is recorded in cell (2, 0, -1), where a cast would give z 0.
  bricks->AddOrUpdateBrickInLevelAtGridPositionLocal(
      *brick, {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), static_cast<int>(std::floor(p.z))},
      true);
}

void CustomSectionLogic::AddEnemyToSection(BoardEnemy& enemy) {
  if (auto* section = _levelSection.Get())
    if (auto* enemies = section->Enemies()) enemies->AddEnemy(enemy);
}

void LevelSectionCustomLogics::Init(LevelSection& section) { _levelSection = &section; }

// The loop ends only because DestroyImmediate takes the first child away at once; a deferred
// destroy would leave childCount unchanged.
void LevelSectionCustomLogics::DestroyEverything() {
  while (transform().childCount() > 0) engine::DestroyImmediate(&transform().GetChild(0)->gameObject());
}

void LevelSectionCustomLogics::CreateFromData(const LevelSectionData& record) {
  auto* finder = ConfigFinder::Instance();
  const AllSpawnablesConfig* catalogue = finder ? finder->AllSpawnablesConfig() : nullptr;
  for (const auto& entry : record.CustomSectionLogicData) {
    const std::string id = entry.ID.value_or("");
    const SpawnablePrefabEntry* prefab = catalogue ? catalogue->GetCustomSectionLogicFromID(id) : nullptr;
    engine::GameObject* go = prefab ? prefab->Prefab.Instantiate(&transform()) : nullptr;
    CustomSectionLogic* logic = go ? go->GetComponent<CustomSectionLogic>() : nullptr;
    // A missing catalogue, template, instance or component all end up here. The half-made object
    // is removed so that no stray child stays behind, and the return leaves later entries unbuilt
    // while earlier logics remain.
    if (!logic) {
      if (go) engine::DestroyImmediate(go);
      engine::Log::Error("Could not find CustomSectionLogic with ID '" + id + "' in AllSpawnablesConfig");
      return;
    }
    // Outside play (a part being authored) the logic is only placed: it would run the
    // battle's opening on the authored bricks, and the saved record would lose them.
    if (auto* section = _levelSection.Get(); section && section->_isPlaying) logic->Init(entry, *section);
    _customLogics.emplace_back(logic);
  }
}

void LevelSectionCustomLogics::FindLogics() {
  _customLogics.clear();
  for (CustomSectionLogic* logic : GetComponentsInChildren<CustomSectionLogic>(true)) _customLogics.emplace_back(logic);
}

// One running logic is enough to give true; refs whose logic is gone are passed over, and an empty
// list gives false.
bool LevelSectionCustomLogics::CustomLogicsAreDoingSpecialRoutine() const {
  return std::any_of(_customLogics.begin(), _customLogics.end(),
                     [](const engine::Ref<CustomSectionLogic>& l) { return l && l->IsRunningTurnEndRoutine(); });
}

}  // namespace Quenzo
