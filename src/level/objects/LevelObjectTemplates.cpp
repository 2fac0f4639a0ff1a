#include "level/objects/LevelObjectTemplates.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "combat/AIController.h"
#include "combat/MultiplicationGate.h"
#include "config/AllSpawnablesConfig.h"
#include "config/EnviromentPropsConfig.h"
#include "config/PrefabsConfig.h"
#include "config/ResourceConfig.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/EnumNames.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/BarrierDoor.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/Buildable.h"
#include "level/objects/Cannon.h"
#include "level/objects/Collectable.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/PhysicsVolume.h"
#include "level/objects/Vehicle.h"
#include "level/objects/WorldResource.h"
#include "level/objects/WorldText.h"
#include "level/objects/effects/EffectComponents.h"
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
#include "level/objects/placed/TutorialPointer.h"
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

// A few small motes of `colour` drifting up round `at`, for ever: an object that shines
// without hiding what stands near it.
engine::ParticleSystem* AddLevelObjectGlow(engine::GameObject& go, engine::Vector3 at, engine::Color colour) {
  auto* holder = engine::GameObject::Create("Glow", &go.transform());
  holder->transform().SetLocalPosition(at);
  auto* glow = holder->AddComponent<engine::ParticleSystem>();
  glow->main.duration = 1;
  glow->main.startLifetime = 0.9f;
  glow->main.startSpeed = 0.5f;
  glow->main.startSize = 0.14f;
  glow->main.startColor = colour;
  glow->main.maxParticles = 24;
  glow->main.gravityModifier = -0.3f;
  glow->emission.rateOverTime = 8;
  glow->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  glow->shape.radius = 0.4f;
  return glow;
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

// A chest: its model, and in front of it the activation area whose volume opens it when
// the player walks in. Everything sits off the balls' layers, so no chest deflects a volley
// or the aim.
template <class Chest>
void BuildChest(engine::GameObject& go, engine::Color colour) {
  const int ignore = engine::LayerMask::NameToLayer("Ignore Raycast");
  go.SetLayer(ignore);
  auto* chest = go.AddComponent<Chest>();
  auto* model = engine::GameObject::Create("Model", &go.transform());
  model->SetLayer(ignore);
  BrickModelParts::Add(*model, "Body", engine::PrimitiveType::Box, {0, 0.3f, 0}, {0.9f, 0.6f, 0.65f}, colour);
  BrickModelParts::Add(*model, "Lid", engine::PrimitiveType::Box, {0, 0.68f, 0}, {0.95f, 0.16f, 0.7f},
                       {0.95f, 0.8f, 0.3f, 1});
  auto* area = engine::GameObject::Create("ActivationArea", &go.transform());
  area->SetLayer(ignore);
  area->transform().SetLocalPosition({0, 0, -1.2f});
  auto* box = area->AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  box->SetCenter({0, 1, 0});
  box->SetSize({3, 2, 1.4f});
  auto* volume = area->AddComponent<AssignChestActionVolume>();
  volume->_collider = box;
  volume->_assignChest = chest;
  chest->_model = model;
  chest->_activationArea = area;
  chest->_activationAreaCircle = &area->transform();
  // The opening clip throws the lid back; the gift box's idle clip keeps it shut.
  auto* animation = go.AddComponent<engine::Animation>();
  chest->_animation = animation;
  engine::Ref<engine::Transform> lid(model->transform().Find("Lid"));
  engine::AnimationClip open{Chest::cOpenClipName, Chest::cOpenClipSeconds, false, {}};
  open.AddEvent(0, "LidOpen", [lid] {
    if (lid) engine::Tween::LocalRotate(*lid, {-110, 0, 0}, Chest::cOpenClipSeconds).SetEase(engine::Ease::OutBack);
  });
  auto openClip = animation->FindClip(animation->AddClip(std::move(open))->name);
  if constexpr (std::is_same_v<Chest, GiftBox>) {
    engine::AnimationClip idle{GiftBox::cIdleClipName, 1.0f, true, {}};
    idle.AddEvent(0, "LidShut", [lid] {
      if (lid) lid->SetLocalEulerAngles(engine::Vector3::zero);
    });
    chest->_idleClip = animation->FindClip(animation->AddClip(std::move(idle))->name);
    chest->_openClip = openClip;
  } else {
    chest->_openAnimation = openClip;
  }
  if constexpr (std::is_same_v<Chest, ItemSelectionChest>) {
    // The body is dressed in its tier's texture, the glow in its tier's colour.
    if (auto* body = model->transform().Find("Body"))
      chest->_renderers.emplace_back(body->GetComponent<engine::MeshRenderer>());
    for (int tier = 0; tier < cItemTierCount; ++tier)
      chest->_tierTextures.push_back(std::make_shared<engine::Texture>(
          engine::Texture{"ChestTier-" + EnumName(static_cast<ItemTier>(tier)), 1, 1, {}}));
    // Tinted with the offer's tier when it is set up.
    chest->_chestGlowParticles = AddLevelObjectGlow(go, {0, 0.6f, 0}, {1, 1, 1, 0.5f});
  }
}

template <class Chest>
void ChestTemplate(const engine::TemplateRef& ref, engine::Color colour) {
  if (ref.empty() || engine::Templates::Exists(ref.name)) return;
  engine::Templates::Register(ref.name, [colour](engine::GameObject& go) { BuildChest<Chest>(go, colour); });
}

void Register(const std::string& name, std::function<void(engine::GameObject&)> build) {
  if (!name.empty() && !engine::Templates::Exists(name)) engine::Templates::Register(name, std::move(build));
}

int IgnoreRaycast() { return engine::LayerMask::NameToLayer("Ignore Raycast"); }

// A gate in the fence between two parts of a level: its trigger, and the two anchors of its
// fence runs at its middle, each of which takes the capsule its side's width sizes. The
// fences stand off the balls' layers: the battle's own wall is what a volley meets there.
void BuildSectionGate(engine::GameObject& go) {
  auto* box = go.AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  auto* gate = go.AddComponent<LevelSectionGate>();
  for (auto* side : {&gate->_sideLeftParent, &gate->_sideRightParent}) {
    auto* anchor =
        engine::GameObject::Create(side == &gate->_sideLeftParent ? "SideLeft" : "SideRight", &go.transform());
    anchor->SetLayer(IgnoreRaycast());
    *side = &anchor->transform();
  }
}

// A gem spinning over the path, taken by the player's touch; its glass bursts outward.
void BuildGem(engine::GameObject& go) {
  go.SetLayer(IgnoreRaycast());
  auto* trigger = go.AddComponent<engine::SphereCollider>();
  trigger->SetRadius(0.6f);
  trigger->SetTrigger(true);
  auto* gem = go.AddComponent<CollectableGem>();
  auto* model = engine::GameObject::Create("Model", &go.transform());
  auto* crystal = BrickModelParts::Add(*model, "Crystal", engine::PrimitiveType::Sphere, {0, 0.7f, 0},
                                       {0.35f, 0.5f, 0.35f}, {0.3f, 0.85f, 0.95f, 1});
  // It floats and rocks in its glass, waiting to be taken.
  auto* bob = crystal->AddComponent<SinRotate>();
  bob->_waveSpeed = 2;
  bob->_waveHeight = 0.1f;
  gem->_model = model;
  auto* glass = engine::GameObject::Create("GlassFragments", &go.transform());
  gem->_glassFragments = glass;
  for (int i = 0; i < 4; ++i) {
    auto* shard = engine::GameObject::Create("Fragment", &glass->transform());
    shard->SetLayer(IgnoreRaycast());
    const float a = static_cast<float>(i) * 1.5708f;
    shard->transform().SetLocalPosition({0.15f * std::cos(a), 0.7f, 0.15f * std::sin(a)});
    shard->transform().SetLocalScale({0.12f, 0.12f, 0.12f});
    shard->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
    shard->AddComponent<engine::MeshRenderer>();
    auto* body = shard->AddComponent<engine::Rigidbody>();
    body->SetDetectCollisions(false);
    gem->_fragments.emplace_back(body);
  }
  gem->_glowVFX = AddLevelObjectGlow(go, {0, 0.7f, 0}, {0.55f, 0.95f, 1, 0.8f});
}

// Two leaves on a beat, and the box between them that blocks the way while they are shut.
void BuildBarrierDoor(engine::GameObject& go) {
  auto* box = go.AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 1, 0});
  box->SetSize({2, 2, 0.3f});
  engine::GameObject* leaves[2];
  for (int side = 0; side < 2; ++side) {
    auto* hinge = engine::GameObject::Create(side == 0 ? "DoorLeft" : "DoorRight", &go.transform());
    hinge->transform().SetLocalPosition({side == 0 ? -1.0f : 1.0f, 0, 0});
    hinge->transform().SetLocalEulerAngles({0, side == 0 ? 0.0f : 180.0f, 0});
    BrickModelParts::Add(*hinge, "Leaf", engine::PrimitiveType::Box, {0.5f, 1, 0}, {1, 2, 0.15f},
                         {0.55f, 0.35f, 0.2f, 1});
    leaves[side] = hinge;
  }
  auto* door = go.AddComponent<BarrierDoor>();
  door->_doorLeft = leaves[0];
  door->_doorRight = leaves[1];
  // The leaves are set after the door took its first look at them.
  door->Awake();
}

// A cannon at the path's side that lobs balls along its forward.
void BuildCannon(engine::GameObject& go) {
  go.SetLayer(IgnoreRaycast());
  BrickModelParts::Add(go, "Barrel", engine::PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.5f, 0.6f, 0.5f},
                       {0.2f, 0.2f, 0.22f, 1});
  go.AddComponent<Cannon>()->_prefab = LevelObjectTemplateNames::cCannonBall;
}

void BuildCannonBall(engine::GameObject& go) {
  go.SetLayer(IgnoreRaycast());
  go.transform().SetLocalScale({0.35f, 0.35f, 0.35f});
  go.AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Sphere;
  go.AddComponent<engine::MeshRenderer>();
  go.AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  go.AddComponent<engine::Rigidbody>();
  // Each shot leaves the barrel with a kick and a spin of its own.
  go.AddComponent<RandomForce>();
}

// A pool of water over part of the path: it slows and floats what falls in.
void BuildWater(engine::GameObject& go) {
  go.SetLayer(IgnoreRaycast());
  auto* box = go.AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  box->SetCenter({0, 0.5f, 0});
  box->SetSize({2, 1, 2});
  BrickModelParts::Add(go, "Surface", engine::PrimitiveType::Box, {0, 0.02f, 0}, {2, 0.04f, 2},
                       {0.2f, 0.45f, 0.85f, 0.7f});
  auto* volume = go.AddComponent<PhysicsVolume>();
  volume->_isWater = true;
  volume->_addDamping = true;
  volume->_positionDamping = {0.1f, 0.1f, 0.1f};
  volume->_turnOffGravity = true;
  volume->_useMaxExitSpeed = true;
  volume->_maxExitSpeed = 8;
}

// A log on a frame that sweeps across the path; the log moves, the frame stays.
void BuildMovingBarrier(engine::GameObject& go) {
  auto* barrier = go.AddComponent<MovingBarrier>();
  auto* log = engine::GameObject::Create("Barrier", &go.transform());
  auto* body = log->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  auto* box = log->AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 0.5f, 0});
  box->SetSize({1.2f, 1, 0.5f});
  BrickModelParts::Add(*log, "Log", engine::PrimitiveType::Box, {0, 0.5f, 0}, {1.2f, 0.5f, 0.5f},
                       {0.5f, 0.33f, 0.18f, 1});
  barrier->_barrier = log;
  barrier->_barrierCollider = box;
}

// The mini-boss's doors: two leaves hinged at the wall's opening and the spot the boss
// steps out on.
void BuildCastleWallDoor(engine::GameObject& go) {
  auto* door = go.AddComponent<CastleWallDoor>();
  engine::GameObject* leaves[2];
  for (int side = 0; side < 2; ++side) {
    auto* hinge = engine::GameObject::Create(side == 0 ? "LeftDoor" : "RightDoor", &go.transform());
    hinge->transform().SetLocalPosition({side == 0 ? -1.0f : 1.0f, 0, 0});
    BrickModelParts::Add(*hinge, "Leaf", engine::PrimitiveType::Box, {side == 0 ? 0.5f : -0.5f, 1.2f, 0},
                         {1, 2.4f, 0.2f}, {0.35f, 0.25f, 0.2f, 1});
    leaves[side] = hinge;
  }
  door->_leftDoor = leaves[0];
  door->_rightDoor = leaves[1];
  auto* spot = engine::GameObject::Create("BossSpawnPosition", &go.transform());
  spot->transform().SetLocalPosition({0, 0, 1.5f});
  door->_bossSpawnPosition = &spot->transform();
}

// A cart no level places: a body on four tyres that a driver steers.
void BuildVehicle(engine::GameObject& go) {
  auto* body = go.AddComponent<engine::Rigidbody>();
  body->SetMass(4);
  auto* box = go.AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 0.5f, 0});
  box->SetSize({1.4f, 0.8f, 2.2f});
  auto* shell = engine::GameObject::Create("Body", &go.transform());
  BrickModelParts::Add(*shell, "Chassis", engine::PrimitiveType::Box, {0, 0.55f, 0}, {1.4f, 0.6f, 2.2f},
                       {0.8f, 0.5f, 0.15f, 1});
  auto* engineSpot = engine::GameObject::Create("EnginePosition", &shell->transform());
  engineSpot->transform().SetLocalPosition({0, 0.8f, -0.9f});
  auto* visuals = go.AddComponent<VehicleVisual>();
  visuals->_vehicleBody = &shell->transform();
  visuals->_enginePosition = &engineSpot->transform();
  auto* vehicle = go.AddComponent<Vehicle>();
  for (int i = 0; i < 4; ++i) {
    auto* tyre = engine::GameObject::Create("Tyre", &go.transform());
    tyre->transform().SetLocalPosition({i % 2 == 0 ? -0.7f : 0.7f, 0.25f, i < 2 ? 0.75f : -0.75f});
    BrickModelParts::Add(*tyre, "Wheel", engine::PrimitiveType::Cylinder, {0, 0, 0}, {0.2f, 0.5f, 0.5f},
                         {0.1f, 0.1f, 0.1f, 1});
    visuals->_tires.emplace_back(&tyre->transform());
    if (i == 0) vehicle->_frontLeftWheel = &tyre->transform();
    if (i == 1) vehicle->_frontRightWheel = &tyre->transform();
  }
  vehicle->_exhaustVFX = go.AddComponent<engine::ParticleSystem>();
  auto* damage = go.AddComponent<VehicleDamage>();
  damage->_vehicle = vehicle;
  vehicle->_vehicleDamage = damage;
}

void Effect(const engine::TemplateRef& ref) {
  Register(ref.name, [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>(); });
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
    Plain<AIController>(p.AiControllerPrefab);
    Register(p.LevelSectionGatePrefab.name, BuildSectionGate);
    Boxed<MarketStand>(p.MarketStandPrefab);
    Boxed<SkillSelectionChest>(p.SkillSelectionChest);
    Boxed<AbilityAssignChest>(p.AbilityAssignChest);
    ChestTemplate<ItemSelectionChest>(p.ItemOfferChest, {0.45f, 0.3f, 0.7f, 1});
    if (!p.MultiplicationGate.empty() && !engine::Templates::Exists(p.MultiplicationGate.name))
      engine::Templates::Register(p.MultiplicationGate.name, [](engine::GameObject& go) { BuildGate(go); });
    Boxed<SkillUpgradeTrader>(p.SkillUpgradeTrader);
    Boxed<WheelOfFortuneTrader>(p.WheelOfFortuneTrader);
    if (!p.TutorialActionVolume.empty() && !engine::Templates::Exists(p.TutorialActionVolume.name))
      engine::Templates::Register(p.TutorialActionVolume.name, [](engine::GameObject& go) {
        // Wide across the way, so a hero that drifts off the middle still passes through.
        auto* box = go.AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetCenter({0, 1, 0});
        box->SetSize({3, 2, 1});
        auto* volume = go.AddComponent<TutorialActionVolume>();
        // A pointer only shows the way; the hero keeps running through it.
        volume->_limitPlayerToWalkSpeedOnly = false;
        volume->_pointerCanvasGroup = TutorialPointer::Build(go);
      });
    Plain<GiftPlinth>(p.GiftPlinthPrefab);
    ChestTemplate<GiftBox>(p.GiftBoxPrefab, {0.85f, 0.25f, 0.3f, 1});
    Boxed<AbilityAngel>(p.AbilityAngelPrefab);
    Boxed<DevilTraderOffer>(p.DevilTradeOfferPrefab);
    Boxed<CheckpointFireplace>(p.CheckpointFireplacePrefab);
    Effect(p.EngineFirePrefab);
    Effect(p.VehicleExplode);
    Register(p.TireTrackPrefab.name, [](engine::GameObject& go) { go.AddComponent<engine::TrailRenderer>(); });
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
  Register(LevelObjectTemplateNames::cCannonBall, BuildCannonBall);
  Register(LevelObjectTemplateNames::cVehicle, BuildVehicle);
  // The spawnable kinds with behaviour of their own, before the catalogue's plain props.
  const std::pair<const char*, void (*)(engine::GameObject&)> kinds[] = {
      {LevelObjectTemplateNames::cGem, BuildGem},
      {LevelObjectTemplateNames::cBarrierDoor, BuildBarrierDoor},
      {LevelObjectTemplateNames::cCannon, BuildCannon},
      {LevelObjectTemplateNames::cWater, BuildWater},
      // A computer-driven character stands here once the level is up.
      {LevelObjectTemplateNames::cNPC, [](engine::GameObject& go) { go.AddComponent<AIController>(); }}};
  for (const auto& kind : kinds)
    Register(kind.first, [build = kind.second](engine::GameObject& go) {
      build(go);
      go.AddComponent<SpawnablePrefab>();
    });
  if (spawnables) {
    const AllSpawnablesConfig& s = *spawnables;
    for (const auto& e : s.AllMovingBarriers) Register(e.Prefab.name, BuildMovingBarrier);
    for (const auto& e : s.AllCastleWallDoors) Register(e.Prefab.name, BuildCastleWallDoor);
    for (const auto& e : s.AllPrefabs) Plain<SpawnablePrefab>(e.Prefab);
    for (const auto& e : s.AllPlaceholders) Plain<Placeholder>(e.Prefab);
    for (const auto& e : s.AllTeleportGates) Boxed<TeleportGate>(e.Prefab);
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
