#include "level/objects/LevelObjectTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "combat/MultiplicationGate.h"
#include "config/AllSpawnablesConfig.h"
#include "config/EnviromentPropsConfig.h"
#include "config/PrefabsConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/Buildable.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/WorldResource.h"
#include "level/objects/WorldText.h"
#include "level/objects/placed/AbilityAngel.h"
#include "level/objects/placed/AbilityAssignChest.h"
#include "level/objects/placed/Breakable.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "level/objects/placed/DevilTraderOffer.h"
#include "level/objects/placed/GiftBox.h"
#include "level/objects/placed/GiftPlinth.h"
#include "level/objects/placed/ItemSelectionChest.h"
#include "level/objects/placed/MovingBarrier.h"
#include "level/objects/placed/MultiplicationGateSettings.h"
#include "level/objects/placed/Placeholder.h"
#include "level/objects/placed/PlayerStart.h"
#include "level/objects/placed/SkillSelectionChest.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "level/objects/placed/SpawnablePrefab.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "level/objects/placed/WheelOfFortuneTrader.h"
#include "level/sections/LevelSectionWarningArea.h"

namespace Quenzo {

namespace {

template <class T>
void Plain(const engine::TemplateRef& ref) {
  if (ref.empty() || engine::Templates::Exists(ref.name)) return;
  engine::Templates::Register(ref.name, [](engine::GameObject& go) { go.AddComponent<T>(); });
}

template <class T>
void Boxed(const engine::TemplateRef& ref) {
  if (ref.empty() || engine::Templates::Exists(ref.name)) return;
  engine::Templates::Register(ref.name, [](engine::GameObject& go) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    go.AddComponent<T>();
  });
}

// The gate's frame: two posts and a banner drawn as shapes, the label above them, and the
// trigger on the balls' own layer that their casts meet. The gate sizes them from its record.
void BuildGate(engine::GameObject& go) {
  go.SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
  go.SetTag("MultiplicationGate");
  auto* box = go.AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  auto* gate = go.AddComponent<MultiplicationGate>();
  gate->_boxCollider = box;
  const engine::Color post{0.85f, 0.8f, 0.7f, 1};
  auto* left = engine::GameObject::Create("LeftPost", &go.transform());
  BrickModelParts::Add(*left, "Model", engine::PrimitiveType::Box, {0, 0.5f, 0}, {0.12f, 1, 0.12f}, post);
  auto* right = engine::GameObject::Create("RightPost", &go.transform());
  BrickModelParts::Add(*right, "Model", engine::PrimitiveType::Box, {0, 0.5f, 0}, {0.12f, 1, 0.12f}, post);
  auto* banner = engine::GameObject::Create("Banner", &go.transform());
  banner->transform().SetLocalScale({1, 1, 0.04f});
  auto* cloth =
      BrickModelParts::Add(*banner, "Cloth", engine::PrimitiveType::Box, {0, 0.85f, 0}, {1, 0.3f, 1}, {1, 1, 1, 1});
  auto* label = engine::GameObject::Create("Label", &go.transform());
  auto* text = label->AddComponent<WorldText>();
  text->size = 0.6f;
  gate->_leftPost = left;
  gate->_rightPost = right;
  gate->_banner = banner;
  gate->_bannerMeshRenderer = cloth->GetComponent<engine::MeshRenderer>();
  gate->_text = text;
  go.AddComponent<MultiplicationGateSettings>();
}

void Pickup(const engine::TemplateRef& ref) {
  if (ref.empty() || engine::Templates::Exists(ref.name)) return;
  engine::Templates::Register(ref.name, [](engine::GameObject& go) {
    // Off the balls' layers: a ball's cast meets triggers, and loot must not deflect a volley.
    go.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* body = go.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* trigger = go.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.5f);
    trigger->SetTrigger(true);
    go.AddComponent<WorldResource>();
  });
}

}  // namespace

void RegisterLevelObjectTemplates(const PrefabsConfig* prefabs, const AllSpawnablesConfig* spawnables) {
  if (prefabs) {
    const PrefabsConfig& p = *prefabs;
    Plain<PlayerStart>(p.PlayerStartPrefab);
    Boxed<LevelSectionGate>(p.LevelSectionGatePrefab);
    Boxed<MarketStand>(p.MarketStandPrefab);
    Boxed<SkillSelectionChest>(p.SkillSelectionChest);
    Boxed<AbilityAssignChest>(p.AbilityAssignChest);
    Boxed<ItemSelectionChest>(p.ItemOfferChest);
    if (!p.MultiplicationGate.empty() && !engine::Templates::Exists(p.MultiplicationGate.name))
      engine::Templates::Register(p.MultiplicationGate.name, [](engine::GameObject& go) { BuildGate(go); });
    Boxed<SkillUpgradeTrader>(p.SkillUpgradeTrader);
    Boxed<WheelOfFortuneTrader>(p.WheelOfFortuneTrader);
    Boxed<TutorialActionVolume>(p.TutorialActionVolume);
    Plain<GiftPlinth>(p.GiftPlinthPrefab);
    Boxed<GiftBox>(p.GiftBoxPrefab);
    Boxed<AbilityAngel>(p.AbilityAngelPrefab);
    Boxed<DevilTraderOffer>(p.DevilTradeOfferPrefab);
    Boxed<CheckpointFireplace>(p.CheckpointFireplacePrefab);
    if (!p.LevelSectionWarningAreaPrefab.empty() && !engine::Templates::Exists(p.LevelSectionWarningAreaPrefab.name))
      engine::Templates::Register(p.LevelSectionWarningAreaPrefab.name, [](engine::GameObject& go) {
        // A red sheet over the playable ground; its fade is the material's "_Alpha".
        go.AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Quad;
        auto* sheet = go.AddComponent<engine::MeshRenderer>();
        auto look = std::make_shared<engine::Material>(nullptr, "LevelSectionWarningArea");
        look->SetColor("_Color", {0.95f, 0.15f, 0.1f, 0.45f});
        look->SetFloat("_Alpha", 0);
        sheet->SetMaterial(look);
        go.AddComponent<LevelSectionWarningArea>();
      });
  }
  if (spawnables) {
    const AllSpawnablesConfig& s = *spawnables;
    for (const auto& e : s.AllPrefabs) Plain<SpawnablePrefab>(e.Prefab);
    for (const auto& e : s.AllPlaceholders) Plain<Placeholder>(e.Prefab);
    for (const auto& e : s.AllMovingBarriers) Boxed<MovingBarrier>(e.Prefab);
    for (const auto& e : s.AllTeleportGates) Boxed<TeleportGate>(e.Prefab);
    for (const auto& e : s.AllCastleWallDoors) Boxed<CastleWallDoor>(e.Prefab);
    for (const auto& e : s.AllBreakables) Boxed<Breakable>(e.Prefab);
    for (const auto& e : s.GenericBuildables) Boxed<GenericBuildable>(e.Prefab);
    for (const auto& r : s.AllResources)
      if (r) {
        Pickup(r->WorldResourcePrefab);
        Pickup(r->_worldResourcePrefabNewMeta);
      }
  }
}

void RegisterEnviromentPropTemplates(const EnviromentPropsConfig* props) {
  if (!props) return;
  for (const auto* rules : {&props->PropConfigs, &props->PropConfigsInSection})
    for (const PropConfig& rule : *rules) {
      const std::string& name = rule.PropPrefab.name;
      if (rule.PropPrefab.empty() || engine::Templates::Exists(name)) continue;
      // The name hints at the shape: trees stand tall, rocks are blocks, the rest round.
      const bool tall = name.find("Tree") != std::string::npos;
      const bool block = name.find("Rock") != std::string::npos;
      engine::Templates::Register(name, [tall, block](engine::GameObject& go) {
        auto* model = engine::GameObject::Create("Model", &go.transform());
        model->transform().SetLocalPosition({0, tall ? 1.0f : 0.25f, 0});
        model->transform().SetLocalScale(tall ? engine::Vector3{0.6f, 1.0f, 0.6f} : engine::Vector3{0.7f, 0.5f, 0.7f});
        model->AddComponent<engine::MeshFilter>()->mesh =
            tall ? engine::PrimitiveType::Capsule
                 : (block ? engine::PrimitiveType::Box : engine::PrimitiveType::Sphere);
        model->AddComponent<engine::MeshRenderer>();
      });
    }
}

}  // namespace Quenzo
