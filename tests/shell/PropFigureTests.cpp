// Every prop the shipped level looks scatter stands as a figure of our own, drawn with the
// prop materials the looks' palettes colour, each of its own shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "shell/presentation/LookPalette.h"
#include "shell/presentation/PropFigures.h"

namespace ShellTest {
namespace {

using namespace Quenzo;
namespace fs = std::filesystem;

// Every prop template the shipped props configurations name.
std::set<std::string> ShippedProps() {
  // Gathers the names into a set, so a prop named by several rules or files is checked once.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(QUENZO_CONTENT_DIR) / "presentation")) {
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    if (entry.path().filename().string().rfind("EnviromentPropsConfig-", 0) != 0) continue;
    std::ifstream in(entry.path());
    const auto j = nlohmann::json::parse(in);
    // A configuration without one of these lists reads as an empty array and adds nothing from it.
    for (const char* list : {"PropConfigs", "PropConfigsInSection"})
      for (const auto& rule : j.value(list, nlohmann::json::array())) names.insert(rule.value("PropPrefab", ""));
  }
  return names;
}

// Checks the names first, then builds every figure and boils it down to a string that must be
// unique among them.
TEST(PropFigures, EveryShippedPropIsAFigureInTheLooksMaterialsAndEachHasItsOwnShape) {
  const std::set<std::string> shipped = ShippedProps();
  // With no names the loop below would pass without checking anything.
  ASSERT_FALSE(shipped.empty());
  const auto& ours = PropFigureNames();
  for (const auto& name : shipped)
    EXPECT_NE(std::find(ours.begin(), ours.end(), name), ours.end()) << name << " has no figure";
  for (const char* kind : {cPropTree, cPropRock, cPropFence, cPropBarrel})
    EXPECT_TRUE(shipped.count(kind)) << kind << " is scattered by no look";

  engine::testing::Harness harness;
  RegisterPropFigures();
  const auto palettes = LoadLookPalettes();
  // Stops here when the default palette is absent, since at() would throw.
  ASSERT_TRUE(palettes.count(cDefaultLookPalette));
  const LookPalette& palette = palettes.at(cDefaultLookPalette);
  std::set<std::string> shapes;
  for (const auto& name : ours) {
    SCOPED_TRACE(name);
    engine::GameObject* prop = engine::Templates::Instantiate(name, nullptr);
    ASSERT_NE(prop, nullptr);
    const auto parts = prop->GetComponentsInChildren<engine::MeshRenderer>();
    EXPECT_GE(parts.size(), 2u) << "not a figure";
    // Sorted, so the order of the parts doesn't matter, while repeats still count: two equal
    // pieces differ from one.
    std::multiset<std::string> pieces;
    for (auto* part : parts) {
      const auto& m = part->sharedMaterial();
      ASSERT_TRUE(m);
      // The prefix is nine characters long, which the substr(9) below relies on: "Mat-Prop-Wood"
      // is looked up as "Wood".
      ASSERT_EQ(m->name().rfind("Mat-Prop-", 0), 0u) << m->name();
      EXPECT_TRUE(palette.Props.count(m->name().substr(9))) << m->name() << " is coloured by no palette";
      const engine::Vector3 at = part->transform().position();
      std::ostringstream piece;
      // Mesh, material and height in truncated tenths (1.27 gives 12) make up a piece. Sideways
      // offset, rotation and scale are left out, so props differing only in those count as alike.
      piece << int(part->gameObject().GetComponent<engine::MeshFilter>()->mesh) << m->name() << int(at.y * 10);
      pieces.insert(piece.str());
    }
    std::string shape;
    for (const auto& p : pieces) shape += p + ";";
    // insert reports false when an earlier prop gave the same string; the trace names the later
    // one.
    EXPECT_TRUE(shapes.insert(shape).second) << "looks like another prop";
    engine::DestroyImmediate(prop);
  }
}

}  // namespace
}  // namespace ShellTest
