/*
 * Checks the look that fire and freeze effects put on a sufferer: the material on its renderers,
 * the mesh their particles come from, and what is put back when they end. The tests build a bare
 * sufferer, add renderers recorded in its RendererAndColor list, spawn an effect from the object
 * pool by template name and hand it the sufferer through Init. That list is the state they share,
 * and the initial look has to be stored in it before Init changes the materials. EndVFX stops only
 * the emission, while Despawned also ends the effect's claim on the look. The last test instead
 * reads the shipped state config and spawns each effect it names.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/RendererAndColor.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "shell/presentation/DSEffectVisuals.h"
#include "shell/presentation/StatusEffectTemplates.h"
#include "support/battle/Doubles.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::ParticleSystemShapeType;
using Quenzo::DSEffectFire;
using Quenzo::DSEffectFreeze;

class StatusEffectVisuals : public CombatFixture {
 protected:
  // The templates are registered here because the tests spawn their effects by template name.
  void SetUp() override {
    CombatFixture::SetUp();
    Quenzo::RegisterStatusEffectTemplates();
  }

  TestDamageable& Sufferer() {
    auto* d = engine::GameObject::Create("Sufferer")->AddComponent<TestDamageable>();
    d->Place(10, 10);
    return *d;
  }

  // A renderer of `size` under the sufferer, recorded with its initial look.
  template <class R = engine::MeshRenderer>
  R* AddRenderer(TestDamageable& sufferer, engine::Vector3 size, const std::string& material) {
    auto* r = engine::GameObject::Create(material, &sufferer.transform())->AddComponent<R>();
    // The bounds are set by hand, and their size is what decides which renderer counts as the
    // largest.
    r->localBounds = engine::Bounds(engine::Vector3::zero, size);
    auto look = std::make_shared<engine::Material>(nullptr, material);
    look->SetColor("_Color", engine::Color::white);
    r->SetSharedMaterial(look);
    Quenzo::RendererAndColor record;
    record.Renderer = r;
    sufferer.RendererAndColor().push_back(record);
    // The look is stored on the record inside the list, not on the local copy pushed into it.
    // Doing this after an effect's Init would record the effect's material as the initial one.
    sufferer.RendererAndColor().back().StoreInitialInfo(sufferer.gameObject());
    return r;
  }

  template <class Effect>
  Effect& Spawn(const std::string& templateName) {
    auto* object = engine::ObjectPool::Instance().Spawn(templateName);
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<Effect>();
  }

  // Compares by name, which works because AddRenderer names each material after its argument and
  // the effect materials carry their template's name.
  static std::string MaterialOf(const engine::Renderer* r) { return r->sharedMaterial()->name(); }
};

TEST_F(StatusEffectVisuals, ABurningBrickTakesTheFireLookOnEveryRendererAndEmitsFromItsLargest) {
  auto& brick = Sufferer();
  auto* small = AddRenderer(brick, {0.5f, 0.5f, 0.5f}, "Small");
  // The volumes are 0.125 for the small box and 4 for this one, so the expected emitter is clear.
  // It is also added second, so taking the first renderer would fail the test.
  auto* large = AddRenderer(brick, {2, 1, 2}, "Large");
  auto& fire = Spawn<DSEffectFire>("DSEffect-Fire");
  ASSERT_FALSE(fire._allPersistantPS.empty());
  ASSERT_FALSE(fire._allStartPS.empty());

  fire.Init(brick);
  EXPECT_TRUE(fire.Running());
  EXPECT_EQ(MaterialOf(small), "DSEffect-Fire");
  EXPECT_EQ(MaterialOf(large), "DSEffect-Fire");
  for (const auto& systems : {fire._allPersistantPS, fire._allStartPS})
    for (const auto& system : systems) {
      EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::MeshRenderer);
      EXPECT_EQ(system->shape.meshRenderer.Get(), large);
      EXPECT_EQ(system->shape.meshShapeType, engine::ParticleSystemMeshShapeType::Triangle);
    }
  EXPECT_TRUE(fire._persistantPS->isPlaying());
  EXPECT_TRUE(fire._startPS->isPlaying());
}

// The emission shape follows the kind of renderer chosen: the larger skin is a
// SkinnedMeshRenderer, so the shape type and its renderer field both differ from the plain mesh
// case.
TEST_F(StatusEffectVisuals, AnAnimatedSkinEmitsFromItsSkinnedMesh) {
  auto& enemy = Sufferer();
  AddRenderer(enemy, {0.2f, 0.2f, 0.2f}, "Eyes");
  auto* skin = AddRenderer<engine::SkinnedMeshRenderer>(enemy, {1, 2, 1}, "Skin");
  auto& freeze = Spawn<DSEffectFreeze>("DSEffect-Frozen");
  freeze.Init(enemy);
  for (const auto& system : freeze._allPersistantPS) {
    EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::SkinnedMeshRenderer);
    EXPECT_EQ(system->shape.skinnedMeshRenderer.Get(), skin);
  }
}

TEST_F(StatusEffectVisuals, FreezeOverFireRestoresTheInitialLookOnlyWhenTheFreezeEnds) {
  auto& enemy = Sufferer();
  auto* body = AddRenderer(enemy, {1, 1, 1}, "Body");
  auto& fire = Spawn<DSEffectFire>("DSEffect-Fire");
  auto& freeze = Spawn<DSEffectFreeze>("DSEffect-Frozen");
  fire.Init(enemy);
  freeze.Init(enemy);
  EXPECT_EQ(MaterialOf(body), "DSEffect-Frozen");

  // Fire ends first while freeze is still on, so it must not put back the initial material; that
  // waits for the last effect to end.
  fire.Despawned();
  EXPECT_FALSE(fire.Running());
  EXPECT_EQ(MaterialOf(body), "DSEffect-Frozen");
  freeze.Despawned();
  EXPECT_EQ(MaterialOf(body), "Body");
  // Compares the material itself as well as its name, so a copy called "Body" would not pass.
  EXPECT_EQ(body->sharedMaterial(), enemy.RendererAndColor()[0].InitialMaterial());
}

TEST_F(StatusEffectVisuals, EndingTheLookStopsItsEmissionButKeepsTheMaterials) {
  auto& brick = Sufferer();
  auto* body = AddRenderer(brick, {1, 1, 1}, "Body");
  auto& fire = Spawn<DSEffectFire>("DSEffect-Fire");
  fire.Init(brick);
  // Particles need time to appear; without this step there would be none left alive to check after
  // EndVFX.
  harness.StepSeconds(0.5f);
  ASSERT_GT(fire._persistantPS->particleCount(), 0);

  fire.EndVFX();
  EXPECT_FALSE(fire._persistantPS->isEmitting());
  for (const auto& system : fire._allPersistantPS) EXPECT_FALSE(system->isEmitting());
  EXPECT_EQ(MaterialOf(body), "DSEffect-Fire");
  EXPECT_TRUE(fire._persistantPS->IsAlive());  // live particles die away on their own
}

// With an empty renderer list there is no mesh to emit from, so Init marks the effect as running
// but its particle system never plays.
TEST_F(StatusEffectVisuals, ASuffererWithoutRenderersGetsNoLookButTheVisualStillRuns) {
  auto& bare = Sufferer();
  auto& fire = Spawn<DSEffectFire>("DSEffect-Fire");
  fire.Init(bare);
  EXPECT_TRUE(fire.Running());
  EXPECT_FALSE(fire._persistantPS->isPlaying());
  fire.Despawned();
  EXPECT_FALSE(fire.Running());
}

TEST_F(StatusEffectVisuals, EveryStateTheShippedContentNamesHasAVisualInThePool) {
  const auto text = engine::ReadTextFile(std::string(QUENZO_CONTENT_DIR) + "/enemies/AllDamagebleStatesConfig.json");
  ASSERT_TRUE(text.has_value());
  int named = 0;
  const auto states = nlohmann::json::parse(*text);
  for (const auto& state : states.at("AllDamageableStates")) {
    // A state may have no visual; only those that name one are counted and checked.
    if (!state.contains("EffectPrefab")) continue;
    const auto name = state.at("EffectPrefab").get<std::string>();
    ++named;
    ASSERT_TRUE(engine::Templates::Exists(name)) << name;
    auto* object = engine::ObjectPool::Instance().Spawn(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_NE(object->GetComponent<Quenzo::DSEffect>(), nullptr) << name;
  }
  // Keeps the test from passing on an empty loop, as when the key is renamed and every state is
  // skipped.
  EXPECT_GE(named, 2);
}

}  // namespace
}  // namespace CombatTest
