/*
 * Tests a registry that maps names to factory functions, with the factory signature as its
 * template parameter. Add stores a factory under a new name, and Find returns a pointer to it, or
 * null, which the caller dereferences and then calls. Misuse of Add throws, while a failed lookup
 * does not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/KindRegistry.h"

namespace Quenzo {
namespace {

struct Shape {
  // Factories hand out unique_ptr<Shape>, so deleting through the base needs a virtual destructor.
  virtual ~Shape() = default;
  virtual int Corners() const = 0;
};
struct Square : Shape {
  int Corners() const override { return 4; }
};
struct Triangle : Shape {
  int Corners() const override { return 3; }
};

using Shapes = KindRegistry<std::unique_ptr<Shape>()>;

TEST(KindRegistry, MakesEachKindByItsNameAndKeepsTheOrderOfRegistration) {
  Shapes shapes("Shapes");
  shapes.Add("Triangle", [] { return std::make_unique<Triangle>(); });
  shapes.Add("Square", [] { return std::make_unique<Square>(); });

  ASSERT_NE(shapes.Find("Square"), nullptr);
  EXPECT_EQ((*shapes.Find("Square"))()->Corners(), 4);
  EXPECT_EQ((*shapes.Find("Triangle"))()->Corners(), 3);
  // Sorted names would put Square first, so this order can come only from registration.
  EXPECT_EQ(shapes.Names(), (std::vector<std::string>{"Triangle", "Square"}));
}

TEST(KindRegistry, AnUnknownOrDifferentlyCasedNameFindsNothing) {
  Shapes shapes("Shapes");
  shapes.Add("Square", [] { return std::make_unique<Square>(); });
  // Names match by exact case.
  EXPECT_EQ(shapes.Find("square"), nullptr);
  EXPECT_EQ(shapes.Find(""), nullptr);
  EXPECT_FALSE(shapes.Contains("Circle"));
}

TEST(KindRegistry, ATwiceRegisteredNameAnEmptyNameOrNoFactoryIsAProgrammingError) {
  Shapes shapes("Shapes");
  shapes.Add("Square", [] { return std::make_unique<Square>(); });
  EXPECT_THROW(shapes.Add("Square", [] { return std::make_unique<Square>(); }), std::logic_error);
  EXPECT_THROW(shapes.Add("", [] { return std::make_unique<Square>(); }), std::logic_error);
  EXPECT_THROW(shapes.Add("Circle", nullptr), std::logic_error);
  // The refused calls leave the registry as it was, with the first Square alone.
  EXPECT_EQ(shapes.Size(), 1u);
}

TEST(KindRegistry, FactoriesTakeTheArgumentsOfTheirFamily) {
  // Arguments given to the found factory go straight to the stored function.
  KindRegistry<int(int, int)> scaled("Scaled");
  scaled.Add("Times", [](int a, int b) { return a * b; });
  scaled.Add("Plus", [](int a, int b) { return a + b; });
  EXPECT_EQ((*scaled.Find("Times"))(3, 4), 12);
  EXPECT_EQ((*scaled.Find("Plus"))(3, 4), 7);
}

}  // namespace
}  // namespace Quenzo
