/*
 * Builds a small game configuration as JSON files in a temporary folder, points the engine's
 * content root at it and registers the brick and ball templates that the JSON names as prefabs.
 * InstallContent writes the files first, then moves the root, then initialises the skills, because
 * the later steps depend on the earlier ones. ResetContent clears the resource cache, deletes the
 * folder and puts the old root back; the two share the saved root. Record and BrickRecord stand
 * apart from this and only fill level data in memory.
 */
#include "support/battle/LevelContent.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "combat/Projectile.h"
#include "config/ABGroups.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "level/objects/Brick.h"

namespace LevelTest {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace Quenzo;

namespace {

// The content root in force before a fixture installed its own; put back on reset so
// later tests in the same process never read a deleted folder.
std::optional<fs::path> gPreviousRoot;

// The process id keeps test processes running at the same time out of each other's folder. Within
// one process the path is constant, so a new install replaces the last one.
fs::path Root() { return fs::temp_directory_path() / ("quenzo-level-tests-" + std::to_string(::getpid())); }

// The name may hold a folder: "skills/ball" becomes skills/ball.json under the root, so the parent
// folders are created first, which the stream would not do. The stream is a temporary, so the file
// is flushed and closed when the statement ends.
void Write(const std::string& name, const json& content) {
  const fs::path path = Root() / (name + ".json");
  fs::create_directories(path.parent_path());
  std::ofstream(path) << content.dump(2);
}

// One bit per layer: a layer numbered 3 would add 8. The "Projectile" layer that BuildBall assigns
// is not in the mask.
int BoardMask() {
  return (1 << engine::LayerMask::NameToLayer("Default")) | (1 << engine::LayerMask::NameToLayer("Brick")) |
         (1 << engine::LayerMask::NameToLayer("AI"));
}

// A brick template: the brick with a box collider of `size` and a model child at the
// centre of the cells it fills.
void RegisterBrick(const std::string& name, engine::Vector3 size) {
  // The size is captured by value because the builder is kept by the template registry and can run
  // after this function has returned.
  engine::Templates::Register(name, [size](engine::GameObject& go) {
    go.SetLayer(engine::LayerMask::NameToLayer("Brick"));
    // The object's origin is the centre of its first cell. A width of 2 gives an offset of 0.5, so
    // the box spans -0.5 to 1.5 and fills cells 0 and 1; a width of 1 gives no offset.
    const engine::Vector3 centre((size.x - 1) * 0.5f, (size.y - 1) * 0.5f, (size.z - 1) * 0.5f);
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    auto* model = engine::GameObject::Create("Model", &go.transform());
    model->transform().SetLocalPosition(centre);
    // Here Brick names the component class. The helper function Brick further down would hide that
    // name if it were moved above this line.
    go.AddComponent<Brick>()->_model = model;
  });
}

// The ball carries two sphere colliders, a solid one and a trigger of twice the radius. They have
// the same type, so each is handed to the projectile by pointer, since a lookup by type could not
// tell them apart.
void BuildBall(engine::GameObject& go) {
  go.SetLayer(engine::LayerMask::NameToLayer("Projectile"));
  auto* body = go.AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* solid = go.AddComponent<engine::SphereCollider>();
  solid->SetRadius(0.25f);
  auto* pickUp = go.AddComponent<engine::SphereCollider>();
  pickUp->SetRadius(0.5f);
  pickUp->SetTrigger(true);
  auto* ball = go.AddComponent<Projectile>();
  ball->_mainCollider = solid;
  ball->_triggerCollider = pickUp;
}

// Starts from a brick with 25 health that rolls, then lays the extra keys over it. An empty object
// keeps the defaults, while {"CanRoll", false} replaces that one value.
json Brick(const std::string& id, json extra) {
  json b = {{"ID", id}, {"MaxHealth", 25}, {"CanRoll", true}};
  b.merge_patch(extra);
  return b;
}

}  // namespace

void WriteContent(const std::string& name, const json& content) { Write(name, content); }

void InstallContent(const json& gameOverrides, const json& finderExtras, const std::function<void()>& beforeLoad) {
  // Starts from an empty folder so that no file from an earlier install can be picked up by this
  // one.
  fs::remove_all(Root());
  json game = {{"ProjectileSpeedDefault", 12},       {"ProjectileSpeedNewMeta", 12},
               {"ProjectileRadius", 0.25},           {"ProjectileSizeNormal", 0.5},
               {"ProjectileSizeInBackPack", 0.3},    {"CollectBallsOnReturn", true},
               {"ProjectileLayerMask", BoardMask()}, {"AimingRayLayerMask", BoardMask()},
               {"BrickRollDelayPerRow", 0.1},        {"BrickRotateSpeed", 0.2},
               {"DamageableDropFallSpeed", 0.2},     {"ChanceOfGemFromBrick", 0}};
  // A merge patch replaces or adds the keys it names and leaves the others. A null value removes
  // the default key instead of storing null.
  game.merge_patch(gameOverrides);
  Write("GameConfig", game);
  // The inner braces around a single path make a JSON array of one string, not a plain string.
  Write("skills/ball", {{"$type", "SkillConfig"},
                        {"UniqueID", "projectile-standard"},
                        {"ResourceConfigType", "Skill"},
                        {"SkillElements", {"skills/ball-1"}}});
  Write("skills/ball-1", {{"$type", "ProjectileConfig"},
                          {"ItemLevel", 1},
                          {"QuantityAtLevel", 1},
                          {"Prefab", "LevelTestBall"},
                          {"DamageMultiplier", 3},
                          {"NextUpgradeDescription", "projectile-standard"}});
  Write("skills/AllSkills", {{"AllSkillConfigs", {"skills/ball"}}, {"DefaultProjectileConfig", "skills/ball-1"}});
  Write("player", {{"BrickXP", 1}, {"EnemyXP", 3}, {"BossXP", 25}});
  Write("bricks/standard", Brick("standard", json::object()));
  Write("bricks/wall", Brick("wall", {{"CanTakeDamage", false}}));
  Write("bricks/bomb", Brick("bomb", {{"DoesAreaDamage", true}, {"AreaDamageAmount", 1}, {"DamageRadius", 2.5}}));
  Write("bricks/fixed", Brick("fixed", {{"CanRoll", false}}));
  Write("bricks/wide", Brick("wide", json::object()));
  Write("bricks/tall", Brick("tall", json::object()));
  Write("bricks/deep", Brick("deep", json::object()));
  Write("bricks/env", Brick("enviroment", {{"Type", "Enviroment"}, {"CanRoll", false}}));
  json all = json::array();
  // These four kinds differ only in their configuration, so they share the one-cell template. The
  // wide, tall and deep kinds need their own, because the collider size is part of the template.
  for (const char* id : {"standard", "wall", "bomb", "fixed"})
    all.push_back({{"Prefab", "LevelTestBrick"}, {"BrickConfig", std::string("bricks/") + id}});
  all.push_back({{"Prefab", "LevelTestWideBrick"}, {"BrickConfig", "bricks/wide"}});
  all.push_back({{"Prefab", "LevelTestTallBrick"}, {"BrickConfig", "bricks/tall"}});
  all.push_back({{"Prefab", "LevelTestDeepBrick"}, {"BrickConfig", "bricks/deep"}});
  Write("bricks/All", {{"AllBricks", all}});
  // Both skill keys name the same file, so the skills are the same whichever of the two is used.
  json finderKeys = {{"_gameConfig", "GameConfig"},
                     {"_controlAllSkillsConfig", "skills/AllSkills"},
                     {"_newMetaABAllSkillsConfig", "skills/AllSkills"},
                     {"_playerConfig", "player"},
                     {"_allDamageablesConfigControl", "bricks/All"}};
  finderKeys.merge_patch(finderExtras);
  Write("ConfigFinder", finderKeys);
  // Runs after the folder was emptied and the default files written, so a callback can add files
  // or overwrite a default. WriteContent goes straight to Root(), so it works although the content
  // root has not moved yet.
  if (beforeLoad) beforeLoad();
  // Only the first install since a reset saves the root. Without the check, a second install would
  // save the test folder as the root to go back to.
  if (!gPreviousRoot) gPreviousRoot = engine::Resources::ContentRoot();
  engine::Resources::SetContentRoot(Root());
  // Drops any provider set earlier, so a test that needs a cohort has to set its provider after
  // installing.
  ABGroups::SetCohortProvider(nullptr);
  auto* finder = ConfigFinder::Instance();
  finder->AllSkillsConfig()->Init(finder->PlayerConfig(), finder->GameConfig());

  // Sizes are in cells along x, y and z. The names must match the "Prefab" strings written above.
  RegisterBrick("LevelTestBrick", {1, 1, 1});
  RegisterBrick("LevelTestWideBrick", {2, 1, 1});
  RegisterBrick("LevelTestTallBrick", {1, 2, 1});
  RegisterBrick("LevelTestDeepBrick", {1, 1, 2});
  engine::Templates::Register("LevelTestBall", BuildBall);
}

void ResetContent() {
  ABGroups::SetCohortProvider(nullptr);
  engine::Resources::ClearCache();
  fs::remove_all(Root());
  // The exchange empties the saved root while restoring it, so a second reset leaves the root
  // alone and the next install saves it afresh.
  if (gPreviousRoot) engine::Resources::SetContentRoot(*std::exchange(gPreviousRoot, std::nullopt));
}

// The id is fixed, so two records made in one test share "1-0" unless the caller changes it.
Quenzo::LevelSectionData Record(int width, int depth) {
  LevelSectionData record;
  record.UniqueID = "1-0";
  record.GridSize = {width, depth};
  record.AimingTriggerZPosition = 5;
  record.AttackPlayerZoneDepth = 3;
  record.IsBattle = true;
  return record;
}

// The health comes from the caller, not from the catalogue's 25, and a multiplier of 1 leaves it
// unscaled.
Quenzo::BrickData BrickRecord(const std::string& id, int x, int y, int z, float health) {
  BrickData b;
  b.ID = id;
  b.PositionX = x;
  b.PositionY = y;
  b.PositionZ = z;
  b.Health = health;
  b.HealthMultiplier = 1;
  return b;
}

}  // namespace LevelTest
