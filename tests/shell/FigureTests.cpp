// The hero and every enemy kind of the catalogue stand on the game's own board as figures
// of their own, and the hero's body plays the clip its mode and speed call for.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/kinds/EnemyFigures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "loadout/CharacterOutfit.h"
#include "loadout/CharacterPathPoints.h"
#include "loadout/HumanoidOutfit.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// What a figure looks like: each drawn part's shape, colour and place under the model,
// rounded; two figures that look alike have the same.
std::string Silhouette(const engine::GameObject& model, int& parts) {
  std::multiset<std::string> pieces;
  for (auto* r : model.GetComponentsInChildren<engine::MeshRenderer>()) {
    auto* filter = r->gameObject().GetComponent<engine::MeshFilter>();
    const engine::Color c = r->sharedMaterial() ? r->sharedMaterial()->color() : engine::Color::white;
    const engine::Vector3 at = model.transform().InverseTransformPoint(r->transform().position());
    std::ostringstream piece;
    piece << (filter ? int(filter->mesh) : -1) << ' ' << int(c.r * 20) << ',' << int(c.g * 20) << ',' << int(c.b * 20)
          << ' ' << int(at.x * 20) << ',' << int(at.y * 20) << ',' << int(at.z * 20);
    pieces.insert(piece.str());
  }
  parts = int(pieces.size());
  std::string out;
  for (const auto& p : pieces) out += p + ";";
  return out;
}

TEST_F(MainSceneFixture, TheHeroAndEveryEnemyKindStandAsFiguresOfTheirOwn) {
  auto* finder = ConfigFinder::Instance();
  std::vector<std::string> kinds;
  if (finder && finder->AllDamageablesConfig())
    for (const auto& entry : finder->AllDamageablesConfig()->AllEnemies)
      if (entry.EnemyConfig) kinds.push_back(entry.EnemyConfig->ID);
  // The catalogue is read by the scene; the shipped one is known before it opens.
  if (kinds.empty())
    kinds = {"bat", "ghost", "hider", "borg", "archernew", "frog", "oaf", "skeleton-minion", "boss-ogre"};
  for (size_t i = 0; i < kinds.size(); ++i) enemies.push_back({kinds[i], int(i % 9), 10 + int(i / 9)});
  Open({{"brick-standard", 4, 8, 500}}, 2);
  harness.Step(5);

  for (const std::string& kind : kinds) EXPECT_TRUE(HasEnemyFigure(kind)) << kind << " has no figure of its own";
  std::map<std::string, std::string> seen;  // silhouette -> who
  int parts = 0;
  auto* body = Hero().transform().Find("Model");
  ASSERT_NE(body, nullptr);
  seen[Silhouette(body->gameObject(), parts)] = "the hero";
  EXPECT_GE(parts, 12) << "the hero is not a figure";
  const auto& inside = Section().Enemies()->EnemiesInsideSection();
  ASSERT_EQ(inside.size(), kinds.size()) << harness.log().Dump();
  for (const auto& ref : inside) {
    auto* enemy = ref.Get();
    ASSERT_NE(enemy, nullptr);
    auto* model = enemy->transform().Find("Model");
    ASSERT_NE(model, nullptr);
    const std::string kind = enemy->gameObject().name();
    const std::string look = Silhouette(model->gameObject(), parts);
    EXPECT_GE(parts, 5) << kind << " is not a figure";
    EXPECT_TRUE(seen.emplace(look, kind).second) << kind << " looks like " << seen[look];
  }
}

TEST(HeroBody, TheClipFollowsTheModeAndTheSpeed) {
  struct Case {
    CharacterMode mode;
    float speed;
    std::optional<BodyClip> played;
  };
  // The player configuration's walk clip speed 1.2, run clip speed 1.5.
  const Case cases[] = {
      {CharacterMode::Running, 3, BodyClip{HumanoidClip::Walk, 0.6f}},
      {CharacterMode::Running, 6, BodyClip{HumanoidClip::Walk, 1.2f}},
      {CharacterMode::Running, 6.5f, BodyClip{HumanoidClip::Run, 1.5f}},
      {CharacterMode::Waiting, 0.1f, BodyClip{HumanoidClip::Idle, 1}},
      {CharacterMode::Running, -2, BodyClip{HumanoidClip::Idle, 1}},
      {CharacterMode::Aiming, 9, BodyClip{HumanoidClip::Aiming, 1}},
      {CharacterMode::Sheilding, 4, BodyClip{HumanoidClip::Shielding, 2}},
      {CharacterMode::Dead, 9, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = ChooseBodyClip(c.mode, c.speed, c.speed, 1.2f, 1.5f);
    ASSERT_EQ(got.has_value(), c.played.has_value()) << c.speed;
    if (!got) continue;
    EXPECT_EQ(got->clip, c.played->clip) << c.speed;
    EXPECT_NEAR(got->speed, c.played->speed, 1e-5f) << c.speed;
  }
}

// Notes every clip the body plays, frame by frame.
class ClipRecorder : public engine::Component {
 public:
  engine::Ref<HumanoidOutfit> outfit;
  std::set<HumanoidClip> played;
  float fastest = 0;
  void LateUpdate() override {
    auto* o = outfit.Get();
    if (!o) return;
    if (auto clip = o->CurrentClip()) played.insert(*clip);
    fastest = std::max(fastest, o->Speed());
  }
};

// On the game's board: the player's finger runs the hero to the aim line on its run clip,
// then it aims, and the aiming pose points its left arm ahead.
TEST_F(MainSceneFixture, TheHerosBodyRunsThenAims) {
  Open({{"brick-standard", 4, 8, 500}}, 4);
  auto* outfitPart = Hero().GetComponent<CharacterOutfit>();
  ASSERT_NE(outfitPart, nullptr);
  HumanoidOutfit* outfit = outfitPart->Outfit();
  ASSERT_NE(outfit, nullptr);
  auto* recorder = Hero().gameObject().AddComponent<ClipRecorder>();
  recorder->outfit = outfit;
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  harness.Step(40);
  EXPECT_EQ(outfit->CurrentClip(), HumanoidClip::Aiming);
  EXPECT_GT(recorder->fastest, HumanoidOutfit::cWalkTransitionSpeed);
  EXPECT_TRUE(recorder->played.count(HumanoidClip::Run)) << "the hero slid to the line";
  // The left arm hangs down at rest; aiming, it points ahead of the hero.
  auto* hand = outfit->LeftHand.Get();
  auto* shoulder = outfit->rig.shoulder[0].Get();
  ASSERT_TRUE(hand && shoulder);
  const engine::Vector3 arm = hand->position() - shoulder->position();
  EXPECT_GT(engine::Dot(arm.Normalized(), Hero().transform().forward()), 0.7f);

  // The run left its trail: newest first, each point
  // more than 0.2 from the one taken before it, never more than twenty.
  auto* trail = Hero().GetComponent<CharacterPathPoints>();
  ASSERT_NE(trail, nullptr);
  const auto& points = trail->PathPoints;
  EXPECT_GT(points.size(), 5u);
  // A longer walk than that keeps only the last twenty.
  for (int i = 0; i < 30; ++i) {
    Hero().transform().SetPosition(Hero().transform().position() + engine::Vector3(0.05f, 0, 0.3f));
    harness.Step(1);
  }
  ASSERT_EQ(points.size(), size_t(CharacterPathPoints::cMaxPoints));
  // The newest is where the hero stood this frame or the one before (one step of 0.3).
  EXPECT_LE((points.front() - Hero().transform().position()).Magnitude(), 0.31f);
  for (size_t i = 0; i + 1 < points.size(); ++i)
    EXPECT_GT((points[i] - points[i + 1]).Magnitude(), CharacterPathPoints::cDistanceBetweenPoints) << i;
}

}  // namespace
}  // namespace ShellTest
