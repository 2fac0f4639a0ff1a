#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickKinds.h"
#include "level/objects/WebBrick.h"

namespace Quenzo {
namespace {

TEST(BrickKinds, EachNameAddsItsKindOfBrick) {
  engine::testing::Harness harness;
  struct Case {
    const char* name;
    std::function<bool(Brick*)> isKind;
  };
  const Case cases[] = {
      {"Brick", [](Brick* b) { return b && typeid(*b) == typeid(Brick); }},
      {"LaserBrick", [](Brick* b) { return dynamic_cast<LaserBrick*>(b) != nullptr; }},
      {"Chest", [](Brick* b) { return dynamic_cast<Chest*>(b) != nullptr; }},
      {"DirectionBrick", [](Brick* b) { return dynamic_cast<DirectionBrick*>(b) != nullptr; }},
      {"WebBrick", [](Brick* b) { return dynamic_cast<WebBrick*>(b) != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* object = engine::GameObject::Create(c.name);
    Brick* brick = BrickKinds::AddTo(*object, c.name);
    EXPECT_TRUE(c.isKind(brick));
    EXPECT_EQ(object->GetComponent<Brick>(), brick);
  }
  EXPECT_EQ(BrickKinds::Names().size(), std::size(cases));
}

TEST(BrickKinds, AnUnknownKindIsLoggedAndAddsNothing) {
  engine::testing::Harness harness;
  auto* object = engine::GameObject::Create("Odd");
  EXPECT_EQ(BrickKinds::AddTo(*object, "GlassBrick"), nullptr);
  EXPECT_EQ(object->GetComponent<Brick>(), nullptr);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "[BrickKinds] Unknown brick kind 'GlassBrick' on 'Odd'"));
}

}  // namespace
}  // namespace Quenzo
