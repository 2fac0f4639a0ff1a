// Each level look wears its own palette on every material of its levels, in the game as it
// boots into its first quest level; faulty palettes are left out with a line saying why.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "MainSceneFixture.h"
#include "config/BrickConfig.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/presentation/LookPalette.h"
#include "shell/presentation/PropFigures.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// The name goes into the preferences file's name, which keeps this suite's file apart from other
// boot tests'.
class LevelPalettes : public BootChainTest {
 protected:
  LevelPalettes() : BootChainTest("levelpalettes") {}
};

// Alpha is left out of the comparison; each of the other channels may differ by less than 0.0001.
bool Same(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

std::string Text(engine::Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Accepts whichever band matches, without asking whether it suits the brick's health; the fraction
// table in BricksTakeTheBandOfTheirHealth covers that choice.
bool IsBand(const LookPalette& p, engine::Color c) {
  for (const auto& band : p.BrickBands)
    if (Same(band, c)) return true;
  return false;
}

// What the look shows: floors, walls, props and bricks in its palette, and once a frame
// has run, its fog.
void ExpectWorn(const LookPalette& p, bool framed) {
  // The counts guard against an empty scene: without them each loop below would pass by finding
  // nothing to check.
  int floors = 0, walls = 0, props = 0, bricks = 0;
  for (auto* r : engine::GameObject::FindObjectsOfType<engine::MeshRenderer>()) {
    const std::string& name = r->gameObject().name();
    const auto& m = r->sharedMaterial();
    if (name == "LevelSectionFloor") {
      // A failed ASSERT returns from this helper only, so the calling test still goes on to its
      // next line.
      ASSERT_TRUE(m);
      ++floors;
      // A floor tile may be plain ground or part of the path, so either colour passes.
      EXPECT_TRUE(Same(m->color(), p.Ground) || Same(m->color(), p.Path)) << Text(m->color());
    } else if (m && m->name() == cArenaWallMaterial) {
      ++walls;
      EXPECT_TRUE(Same(m->color(), p.Walls)) << Text(m->color());
    }
  }
  // Keyed by the prop's root transform, so two props with the same name are counted apart.
  std::map<const engine::Transform*, int> partsOfProp;
  for (auto* r : engine::GameObject::FindObjectsOfType<engine::MeshRenderer>()) {
    // Climbs from the renderer to the nearest object, itself included, whose name starts with
    // "Prop-". Running out of parents leaves root null, and the renderer belongs to no prop.
    const engine::Transform* root = &r->transform();
    while (root && root->gameObject().name().rfind("Prop-", 0) != 0) root = root->parent();
    if (!root) continue;
    ++partsOfProp[root];
    const auto& m = r->sharedMaterial();
    const std::string& name = root->gameObject().name();
    ASSERT_TRUE(m) << name;
    ASSERT_EQ(m->name().rfind("Mat-Prop-", 0), 0u) << name << " draws with " << m->name();
    // The rest of the material's name is the key into the palette's Props: "Mat-Prop-Rock" gives
    // "Rock".
    const std::string role = m->name().substr(std::string("Mat-Prop-").size());
    ASSERT_TRUE(p.Props.count(role)) << name << " draws with " << m->name();
    EXPECT_TRUE(Same(m->color(), p.Props.at(role))) << name << " " << role;
  }
  // A prop must be drawn by at least two renderers to count as a figure.
  for (const auto& [prop, parts] : partsOfProp) EXPECT_GE(parts, 2) << prop->gameObject().name() << " is no figure";
  props = static_cast<int>(partsOfProp.size());
  for (auto* brick : engine::GameObject::FindObjectsOfType<Brick>()) {
    ++bricks;
    // A kind that keeps its own colours (a flame trap, a chest) is not tinted by its health.
    if (brick->BrickConfig() && !brick->BrickConfig()->ChangeColorBasedOnHealth)
      EXPECT_TRUE(Same(brick->GetTrueColor(), engine::Color::white)) << brick->gameObject().name();
    else
      EXPECT_TRUE(IsBand(p, brick->GetTrueColor())) << brick->gameObject().name() << " " << Text(brick->GetTrueColor());
  }
  EXPECT_GT(floors, 0);
  EXPECT_GT(props, 0) << "the level has no props";
  // A level may show only walls or only bricks, so the sum is tested and not each count.
  EXPECT_GT(walls + bricks, 0) << "neither a battle's walls nor bricks stand";
  // Called straight after Wear, before a step, the fog may not be the look's yet, so the caller
  // passes false and the fog is skipped.
  if (!framed) return;
  EXPECT_TRUE(engine::RenderSettings::fog);
  EXPECT_TRUE(Same(engine::RenderSettings::fogColor, p.Fog)) << Text(engine::RenderSettings::fogColor);
}

TEST_F(LevelPalettes, AQuestLevelWearsItsLooksPaletteAndTheBossLookItsOwn) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  // Steps until the level is up, giving up after 3000 steps; the log is dumped to show where the
  // boot stopped.
  ASSERT_TRUE(harness.StepUntil(ShellTest::BootedIntoALevel, 3000)) << harness.log().Dump();
  harness.Step(3);

  auto* palette = Service<LevelPalette>::Get();
  ASSERT_NE(palette, nullptr);
  auto* quests = Service<ProgressionService>::Get()->QuestProgression();
  const auto* quest = quests->GetCurrentQuestConfig();
  ASSERT_TRUE(quest && quest->MainVisualsConfig && quest->BossVisualsConfig);
  const std::string main = LookOf(quest->GetVisualsConfigForLevel(quests->CurrentLevelInQuest()).get());
  const std::string boss = LookOf(quest->BossVisualsConfig.get());
  // With one look for both, the recolouring below would prove nothing.
  ASSERT_NE(main, boss);
  const auto palettes = LoadLookPalettes();
  ASSERT_TRUE(palettes.count(main) && palettes.count(boss)) << "each shipped look has its palette";

  EXPECT_EQ(palette->ActiveLook(), main);
  ASSERT_NE(palette->Active(), nullptr);
  EXPECT_EQ(palette->Active()->Look, main);
  EXPECT_NE(harness.log().Dump().find("[LevelPalette] Level look '" + main + "' wears palette"), std::string::npos);
  // The sky is checked through the main camera's background, which ExpectWorn does not look at.
  EXPECT_TRUE(Same(engine::Camera::main()->backgroundColor, palettes.at(main).Sky));
  ExpectWorn(palettes.at(main), true);

  // Another look recolours what already stands, bricks included; the next frame the level's
  // own look is back, as the map says.
  palette->Wear(boss, quest->BossVisualsConfig.get());
  ExpectWorn(palettes.at(boss), false);
  // Guards the check above: if both looks shared a ground colour, floors left unpainted could
  // still pass it.
  EXPECT_FALSE(Same(palettes.at(main).Ground, palettes.at(boss).Ground));
  harness.Step();
  EXPECT_EQ(palette->ActiveLook(), main);
  ExpectWorn(palettes.at(main), true);
}

// A bat's phantom brick goes back to the pool once its level is gone; the next look passes
// it by instead of asking a board it no longer has for its colour.
TEST_F(LevelPalettes, APooledBrickOnNoBoardIsLeftToTakeItsColourWhenPlacedAgain) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(ShellTest::BootedIntoALevel, 3000)) << harness.log().Dump();
  harness.Step(3);
  auto* palette = Service<LevelPalette>::Get();
  auto* quests = Service<ProgressionService>::Get()->QuestProgression();
  const auto* quest = quests->GetCurrentQuestConfig();
  ASSERT_TRUE(palette && quest && quest->BossVisualsConfig);

  engine::GameObject* pooled = engine::ObjectPool::Instance().Spawn("Brick-phantombrick");
  ASSERT_NE(pooled, nullptr);
  Brick* brick = pooled->GetComponent<Brick>();
  ASSERT_NE(brick, nullptr);
  // What its level left it: its kind, coloured by health, and no board.
  brick->_brickConfig = std::make_shared<BrickConfig>();
  // Only ID is set; the other fields keep BrickConfig's defaults.
  brick->_brickConfig->ID = "phantombrick";
  // The case depends on this: a brick that still had a board could answer for its colour, and the
  // test would pass for the wrong reason.
  EXPECT_EQ(brick->Board(), nullptr);
  engine::ObjectPool::Instance().Despawn(pooled);
  harness.Step();
  // Remembers the log's length so that only lines written by Wear are judged, not errors from the
  // boot.
  const std::size_t before = harness.log().Lines().size();
  palette->Wear(LookOf(quest->BossVisualsConfig.get()), quest->BossVisualsConfig.get());
  const auto& lines = harness.log().Lines();
  for (std::size_t i = before; i < lines.size(); ++i)
    EXPECT_NE(lines[i].level, engine::LogLevel::Error) << lines[i].text;
}

// Each case spoils one field of a good palette and reads it in a list with two untouched copies.
// The spoiled one must be dropped with its message, the first copy kept, and the second reported
// as a duplicate of the look "ok".
TEST(LookPaletteRead, AFaultyPaletteIsLeftOutWithALineAndTheRestKept) {
  const nlohmann::json good = {{"Look", "ok"},
                               {"Ground", {0.1, 0.2, 0.3}},
                               {"Path", {0.1, 0.2, 0.3}},
                               {"Walls", {0.1, 0.2, 0.3}},
                               {"Sky", {0.1, 0.2, 0.3}},
                               {"Fog", {0.1, 0.2, 0.3, 1}},
                               {"BrickBands", {{0, 1, 0}, {1, 0, 0}}},
                               {"Props", {{"Rock", {0.5, 0.5, 0.5}}}}};
  // One way to break a palette: spoil edits a copy of the good one, and says is a piece of the log
  // line expected for it.
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"no look", [](nlohmann::json& j) { j.erase("Look"); }, "names no look"},
      {"no ground", [](nlohmann::json& j) { j.erase("Ground"); }, "has no colour Ground"},
      {"a colour out of range",
       [](nlohmann::json& j) {
         // Channels run from 0 to 1, so 2 is out of range.
         j["Sky"] = {2, 0, 0};
       },
       "has no colour Sky"},
      {"a colour of text", [](nlohmann::json& j) { j["Fog"] = "grey"; }, "has no colour Fog"},
      {"no bands", [](nlohmann::json& j) { j["BrickBands"] = nlohmann::json::array(); }, "has no brick bands"},
      {"a bad band",
       [](nlohmann::json& j) {
         // Two channels are too few for a colour. The first band stays valid, so one bad band is
         // enough to drop the whole palette.
         j["BrickBands"][1] = {0, 0};
       },
       "brick band that is not a colour"},
      {"a bad prop",
       [](nlohmann::json& j) {
         j["Props"]["Rock"] = {-1, 0, 0};
       },
       "prop colour Rock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::Harness harness;
    nlohmann::json bad = good;
    // Renamed before spoil runs, because the "no look" case erases the name and a later assignment
    // would put it back. The other name also keeps the spoiled palette from being taken for a
    // duplicate of "ok".
    bad["Look"] = "bad";
    c.spoil(bad);
    const nlohmann::json file = {{"Palettes", {bad, good, good}}};
    const auto read = ReadLookPalettes(&file, "test");
    // One entry remains of three: the bad palette is refused and the two good ones share a key.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.begin()->first, "ok");
    EXPECT_NE(harness.log().Dump().find(c.says), std::string::npos) << harness.log().Dump();
    EXPECT_NE(harness.log().Dump().find("a second palette"), std::string::npos);
  }
  engine::testing::Harness harness;
  // A null file is answered with an empty result and a log line, not a failure.
  EXPECT_TRUE(ReadLookPalettes(nullptr, "missing").empty());
  EXPECT_NE(harness.log().Dump().find("holds no list of palettes"), std::string::npos);
  // A bare palette without the surrounding "Palettes" list is not accepted either, however good
  // its own fields are.
  const auto read = ReadLookPalettes(&good, "x");
  EXPECT_TRUE(read.empty());
}

// With three bands the expected values split at thirds: 0.33 * 3 = 0.99 stays in band 0, 0.34 * 3
// = 1.02 reaches band 1 and 0.9 * 3 = 2.7 reaches band 2. Fractions below 0 take the first band,
// and 1 or more takes the last.
TEST(LookPaletteRead, BricksTakeTheBandOfTheirHealth) {
  LookPalette p;
  p.BrickBands = {{0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}};
  const std::vector<std::pair<float, float>> table = {{-1, 0},   {0, 0}, {0.33f, 0}, {0.34f, 0.5f},
                                                      {0.9f, 1}, {1, 1}, {7, 1}};
  // The three bands are greys with different reds, so the red channel alone tells which one was
  // chosen.
  for (auto [fraction, red] : table) EXPECT_FLOAT_EQ(p.BrickColor(fraction).r, red) << fraction;
}

}  // namespace
}  // namespace ShellTest
