/*
 * Exercises the health rules of a damageable target, the check for whether a renderer still shows
 * its initial look, and the dissolve effect of a dying target. Targets come from Make, which sets
 * their health through Place, so a test can start one wounded or at zero. The dissolve tests also
 * hang renderers on the target, and the harness clock has to be stepped for the effect to advance.
 * Its end is observed through a callback that counts completions, so both a missing and a repeated
 * call show up.
 */
#include "combat/BattleServices.h"
#include "combat/DamageableMaterialUtils.h"
#include "combat/DamageableStates.h"
#include "combat/RendererAndColor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "support/ScopedService.h"
#include "support/battle/Doubles.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::DamageableStateParams;
using Quenzo::DamageType;
using Quenzo::StateType;

class DamageableTest : public CombatFixture {
 protected:
  // Current health comes first and starting health second: Make(2, 5) is a wounded target, and
  // Make(0, 5) has no health left, as the dissolve tests use it.
  TestDamageable& Make(float health, int starting) {
    auto* d = engine::GameObject::Create("Target")->AddComponent<TestDamageable>();
    d->Place(health, starting);
    return *d;
  }
};

// AddDamage returns the health really lost, not the damage asked for: 3 against 2 health gives 2.
// A second hit on the dead target returns 0 and must not raise the kill count again.
TEST_F(DamageableTest, DamageNeverTakesHealthBelowZeroAndKillsOnce) {
  auto& target = Make(2, 5);
  EXPECT_FLOAT_EQ(target.AddDamage(3, DamageType::Standard, std::nullopt, false), 2);
  EXPECT_FLOAT_EQ(target.Health(), 0);
  EXPECT_FALSE(target.Alive());
  EXPECT_EQ(target.kills, 1);
  EXPECT_FLOAT_EQ(target.AddDamage(3, DamageType::Standard, std::nullopt, false), 0);
  EXPECT_EQ(target.kills, 1);
}

TEST_F(DamageableTest, ZeroDamageChangesNothingButStillInflictsItsState) {
  auto& target = Make(4, 5);
  EXPECT_FLOAT_EQ(target.AddDamage(0, DamageType::Fire, DamageableStateParams{StateType::Fire, 4, 2}, false), 0);
  EXPECT_FLOAT_EQ(target.Health(), 4);
  EXPECT_TRUE(target.DamagebleStates()->StateIsActive(StateType::Fire));
}

// Healing is capped, so 3 + 10 ends at 5. After Kill the health counts from zero, so Heal(1) gives
// exactly 1 and the target is alive again.
TEST_F(DamageableTest, HealStopsAtStartingHealthAndWorksOnTheDead) {
  auto& target = Make(3, 5);
  target.Heal(10);
  EXPECT_FLOAT_EQ(target.Health(), 5);
  target.Kill();
  target.Heal(1);
  EXPECT_FLOAT_EQ(target.Health(), 1);
  EXPECT_TRUE(target.Alive());
}

// Place runs a second time on the same object, as when a target is reused; a poison left over from
// the earlier life must be gone.
TEST_F(DamageableTest, InitStartsEveryLifeWithoutAState) {
  auto& target = Make(5, 5);
  target.DamagebleStates()->InflictState(StateType::Poison, 1, 10);
  ASSERT_TRUE(target.DamagebleStates()->StateIsActive(StateType::Poison));
  target.Place(5, 5);
  EXPECT_FALSE(target.DamagebleStates()->StateIsActive(StateType::Poison));
}

TEST(RendererAndColorLook, CountsAsInitialWhileTheRendererDrawsWithTheInitialShader) {
  engine::testing::Harness harness;
  auto lit = std::make_shared<const engine::Shader>("Lit");
  auto dissolve = std::make_shared<const engine::Shader>("Dissolve");
  auto body = std::make_shared<engine::Material>(lit, "Body");
  body->SetColor("_Color", engine::Color::red);
  struct Case {
    const char* name;
    std::shared_ptr<engine::Material> current;
    bool expected;
  };
  // What counts is the shader, not the material instance: a copy of the body keeps the "Lit"
  // shader and still passes, while a copy made with "Dissolve" does not.
  for (const Case& c :
       {Case{"the same material", body, true}, Case{"a recoloured copy", engine::Material::CopyOf(*body), true},
        Case{"another shader", engine::Material::CopyOf(*body, dissolve), false},
        Case{"no material", nullptr, false}}) {
    SCOPED_TRACE(c.name);
    auto* go = engine::GameObject::Create("Mesh");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(body);
    Quenzo::RendererAndColor entry;
    entry.Renderer = r;
    EXPECT_FALSE(entry.UsingInitialMaterial()) << "nothing stored yet";
    // The initial look is taken from what the renderer holds now, so this must come before the
    // case's material is put on.
    entry.StoreInitialInfo(*go);
    r->SetSharedMaterial(c.current);
    EXPECT_EQ(entry.UsingInitialMaterial(), c.expected);
    // Destroying at once, without a step, lets the same entry be asked again about a renderer that
    // no longer exists; it must answer false, not reach through the reference.
    engine::DestroyImmediate(go);
    EXPECT_FALSE(entry.UsingInitialMaterial()) << "renderer gone";
  }
}

// ---------------------------------------------------------------- dissolve

class DissolveTest : public DamageableTest {
 protected:
  void AddRenderer(TestDamageable& target) {
    auto* r = engine::GameObject::Create("Mesh", &target.transform())->AddComponent<engine::MeshRenderer>();
    auto body = std::make_shared<engine::Material>(nullptr, "Body");
    body->SetColor("_Color", engine::Color::red);
    r->SetSharedMaterial(body);
    Quenzo::RendererAndColor entry;
    entry.Renderer = r;
    target.RendererAndColor().push_back(entry);
    // The info is stored on the entry inside the target's list, because push_back has copied the
    // local one.
    target.RendererAndColor().back().StoreInitialInfo(target.gameObject());
  }
};

// The dissolve amount runs from 13 down to -1. The callback has not come after 2.5 seconds and has
// come once by 3.5, although two renderers dissolve.
TEST_F(DissolveTest, CompletesOnceAfterTheLastRendererHasDissolved) {
  struct DissolveVariants : Quenzo::MaterialVariants {
    std::shared_ptr<engine::Material> DeathDissolve(const std::shared_ptr<engine::Material>& base) override {
      return std::make_shared<engine::Material>(nullptr, base->name() + "_deathdissolve");
    }
    std::shared_ptr<engine::Material> Alpha(const std::shared_ptr<engine::Material>&) override { return nullptr; }
  } variants;
  TestSupport::ScopedService<Quenzo::MaterialVariants> service(variants);
  auto& target = Make(0, 5);
  AddRenderer(target);
  AddRenderer(target);
  int completions = 0;
  Quenzo::DamageableMaterialUtils::Disolve(target, [&] { ++completions; });
  auto* renderer = target.RendererAndColor()[0].Renderer.Get();
  EXPECT_EQ(renderer->sharedMaterial()->name(), "Body_deathdissolve");
  EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_DissolveAmount"), 13);
  EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
  harness.StepSeconds(2.5f);
  EXPECT_EQ(completions, 0);
  harness.StepSeconds(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_DissolveAmount"), -1);
}

// With nothing to dissolve the callback runs before Disolve returns. Stepping 4 seconds, longer
// than the dissolve with renderers takes, shows that no second call follows.
TEST_F(DissolveTest, CompletesOnceAtOnceWithoutRenderers) {
  auto& target = Make(0, 5);
  int completions = 0;
  Quenzo::DamageableMaterialUtils::Disolve(target, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  harness.StepSeconds(4);
  EXPECT_EQ(completions, 1);
}

// No MaterialVariants service is set up by this test, so both renderers log an error, two in all,
// yet the callback still comes once and before Disolve returns. The name is set first because the
// message quotes it.
TEST_F(DissolveTest, AMissingDissolveMaterialIsLoggedAndStillCompletesOnce) {
  auto& target = Make(0, 5);
  target.gameObject().SetName("Bat");
  AddRenderer(target);
  AddRenderer(target);
  int completions = 0;
  Quenzo::DamageableMaterialUtils::Disolve(target, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Dissolve Mat is null on Damageable 'Bat'"));
}

}  // namespace
}  // namespace CombatTest
