#include "level/objects/placed/SpawnablePrefab.h"

#include "combat/AIController.h"
#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/objects/effects/EffectComponents.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

namespace {
bool LevelLoading() {
  const auto* loading = Service<LevelLoadingState>::Get();
  return loading && loading->IsLoading();
}
}  // namespace

void SpawnablePrefab::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.SpawnablePrefabs) {
    const std::string id = r.ID.value_or("");
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetSpawnablePrefabFromID(id)) : nullptr,
                     "spawnable object", id);
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<SpawnablePrefab>(*go);
    o.Init(r);
    // A prop goes back to where it was placed whenever the game resets; a character that
    // walks the level keeps to its own way.
    if (!go->GetComponent<AIController>()) ObjectPlacing::Ensure<Resetter>(*go);
    placing.objects.Track(o);
  }
}

void SpawnablePrefab::Init(const SpawnablePrefabData& data) {
  _data = data;
  // An unset scale would flatten the object; only an authored one is applied.
  if (data.Scale != engine::Vector3()) transform().SetLocalScale(data.Scale);
  auto* body = GetComponent<engine::Rigidbody>();
  // Loading is checked at once: placed while nothing loads, the prop stays as it is. An
  // inactive prop has no physics to hold still, and no routine could free it again.
  if (!body || body->isKinematic() || !LevelLoading() || !gameObject().activeInHierarchy()) return;
  body->SetIsKinematic(true);
  StartRoutine(MakeDynamicOnceLoaded(engine::Ref<engine::Rigidbody>(body)));
}

engine::Routine SpawnablePrefab::MakeDynamicOnceLoaded(engine::Ref<engine::Rigidbody> body) {
  while (LevelLoading()) {
    engine::NextFrame frame;
    co_await frame;
  }
  if (body) body->SetIsKinematic(false);
}

}  // namespace Quenzo
