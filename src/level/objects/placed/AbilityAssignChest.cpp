#include "level/objects/placed/AbilityAssignChest.h"

#include <algorithm>
#include <memory>

#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/Service.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

using engine::Vector3;

namespace {

Character* PlayerCharacter() {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

engine::GameObject* BuildModel(engine::Transform& parent) {
  static const auto wood = [] {
    auto m = std::make_shared<engine::Material>(nullptr, "AbilityChest");
    m->SetColor(engine::Color{0.55f, 0.3f, 0.85f, 1});
    return m;
  }();
  auto* model = engine::GameObject::Create("Model", &parent);
  model->transform().SetLocalPosition({0, 0.35f, 0});
  model->transform().SetLocalScale({0.9f, 0.7f, 0.6f});
  model->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
  model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(wood);
  return model;
}

}  // namespace

void AbilityAssignChest::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.AbilityAssignChestData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::AbilityAssignChest), "ability chest", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<AbilityAssignChest>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

void AbilityAssignChest::Init(LevelSection* section, const AbilityAssignChestData& data) {
  PlacedObject::Init(section, data);
  auto* finder = ConfigFinder::Instance();
  auto* abilities = finder ? finder->AllAbilitiesConfig() : nullptr;
  _abilityToAssignConfig =
      abilities && data.AbilityToAssignID ? abilities->GetAbilityConfigFromID(*data.AbilityToAssignID) : nullptr;
  if (!_model) _model = BuildModel(transform());
  if (!_abilityToAssignConfig) {
    engine::Log::Error("[AbilityAssignChest] No Ability Config ID found..");
    gameObject().SetActive(false);
  } else if (_data.Opened) {
    gameObject().SetActive(false);
  }
}

void AbilityAssignChest::OnTriggerEnter(engine::Collider& other) {
  if (const auto* loading = Service<LevelLoadingState>::Get(); loading && loading->IsLoading()) return;
  Character* hero = PlayerCharacter();
  if (hero && (&other.gameObject() == &hero->gameObject() || other.GetComponentInParent<Character>() == hero))
    OpenGiftBox();
}

void AbilityAssignChest::OpenGiftBox() {
  Character* hero = PlayerCharacter();
  if (!hero || _data.Opened || _open.IsRunning() || !_abilityToAssignConfig) return;
  hero->SetCharacterMovementOverride(true, CharacterMovementType::Walk);
  _open = StartRoutine(OpenRoutine());
}

engine::Routine AbilityAssignChest::OpenRoutine() {
  engine::Ref<Character> hero(PlayerCharacter());
  // Walk up to the spot in front of the chest and face it.
  const Vector3 front = transform().position() + transform().forward() * cActivationDistance;
  if (auto* h = hero.Get()) {
    const Vector3 from = h->transform().position();
    const Vector3 to(front.x, from.y, front.z);
    for (float t = 0; t < cWalkUpSeconds;) {
      t += engine::Time::deltaTime();
      if (auto* walking = hero.Get())
        walking->transform().SetPosition(engine::Lerp(from, to, std::min(1.0f, t / cWalkUpSeconds)));
      co_await engine::NextFrame();
    }
    if (auto* arrived = hero.Get()) {
      Vector3 d = transform().position() - arrived->transform().position();
      d.y = 0;
      if (d.SqrMagnitude() > 1e-10f) arrived->FaceDirection(d.Normalized());
    }
  }
  Battle::PlaySound("ChestOpen");
  co_await engine::WaitForSeconds(cOpenAnimationSeconds);
  if (auto* screen = Service<InGameScreen>::Get()) screen->HideInGame();
  co_await engine::WaitForSeconds(1.0f);
  // The chest hands its ability over itself: nothing else would, and the character would
  // stand held with the HUD hidden.
  if (auto* h = hero.Get()) {
    h->EarnAbility(_abilityToAssignConfig.get());
    engine::Log::Info("[AbilityAssignChest] Granted " + _abilityToAssignConfig->UniqueID);
  }
  PlayerSelectedItem();
  if (auto* h = hero.Get()) h->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  _open.Reset();
}

void AbilityAssignChest::PlayerSelectedItem() {
  _data.Opened = true;
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* screen = Service<InGameScreen>::Get()) screen->ShowInGame();
  if (auto* checkpoints = Service<SaveCheckpoints>::Get()) checkpoints->CacheSaveCheckpoint();
}

}  // namespace Quenzo
