/*
 * Describes small sample types with member tables and runs those tables through a toy text writer
 * and reader. WriteText and ReadText reach a table through MembersOf, whether the type declares
 * Members itself or gets a specialization from outside. The writer asks ShouldWrite before it
 * reads a value, and the reader hands parsed values to Set, so fields and properties follow the
 * same path. The remaining tests look at order, flags and access on the tables directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MemberTable.h"

namespace Quenzo {
namespace {

struct Shield {
  int Points = 0;
  static constexpr auto Members() { return MemberTable(Members::Field("Points", &Shield::Points)); }
};

struct Enemy {
  std::string ID;
  int BaseHealth = 5;
  // Empty by default, so a fresh Enemy does not satisfy the Armour condition in the table.
  std::optional<int> Armour;
  int _level = 1;

  static int Level(const Enemy& e) { return e._level; }
  // Clamps to at least 1, which lets a test tell a call to the setter from a plain store: -3 ends
  // up as 1.
  static void SetLevel(Enemy& e, int v) { e._level = v < 1 ? 1 : v; }

  static constexpr auto Members() {
    using namespace Members;
    // The order here is what ForEach follows, and the tests rely on it by index: Armour is entry 2
    // and Level is entry 3.
    return MemberTable(
        Field("ID", &Enemy::ID), Field("BaseHealth", &Enemy::BaseHealth).SaveOverwritable(),
        Field("Armour", &Enemy::Armour).Optional().When([](const Enemy& e) { return e.Armour.has_value(); }),
        Property("Level", &Enemy::Level, &Enemy::SetLevel));
  }
};

struct Boss : Enemy {
  float Radius = 1.5f;
  static constexpr auto Members() {
    // The base table goes first, so Radius lands at index 4, after the four Enemy entries.
    return Members::Extend(Enemy::Members(), Members::Field("Radius", &Boss::Radius).With(MemberFlag::Glue0));
  }
};

// A type that cannot hold a table of its own gets one from outside.
struct Point {
  int x = 0, y = 0;
};

}  // namespace

// A specialization has to sit in a namespace that encloses the primary template, so the unnamed
// namespace is closed before this and reopened after it.
template <>
struct MembersOf<Point> {
  static constexpr auto Get() { return MemberTable(Members::Field("x", &Point::x), Members::Field("y", &Point::y)); }
};

namespace {

static_assert(HasMembers<Enemy> && HasMembers<Boss> && HasMembers<Point>);
static_assert(!HasMembers<int> && !HasMembers<std::string>);
static_assert(Enemy::Members().size() == 4 && Boss::Members().size() == 5);

// A toy glue that writes every member as text, to show a table serves any format.
template <class R>
std::vector<std::pair<std::string, std::string>> WriteText(const R& r) {
  std::vector<std::pair<std::string, std::string>> out;
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    // Must come before the value is used: for an empty Armour the condition is false, and the
    // optional branch below dereferences without a check of its own.
    if (!m.ShouldWrite(r)) return;
    const auto& v = m.Get(r);
    using V = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<V, std::string>) {
      out.emplace_back(m.name, v);
    } else if constexpr (std::is_same_v<V, std::optional<int>>) {
      out.emplace_back(m.name, std::to_string(*v));
    } else {
      out.emplace_back(m.name, std::to_string(v));
    }
  });
  return out;
}

// Members without an entry in the map keep their current value, so partial input is allowed. Text
// that is not a number makes stof or stoi throw.
template <class R>
void ReadText(const std::map<std::string, std::string>& in, R& r) {
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    auto it = in.find(std::string(m.name));
    if (it == in.end()) return;
    using V = std::decay_t<decltype(m.Get(r))>;
    if constexpr (std::is_same_v<V, std::string>) {
      m.Set(r, it->second);
    } else if constexpr (std::is_same_v<V, float>) {
      m.Set(r, std::stof(it->second));
    } else {
      // Also serves the optional member: the parsed int goes to Set, which leaves Armour holding a
      // value.
      m.Set(r, std::stoi(it->second));
    }
  });
}

std::vector<std::string> Names(const auto& table) {
  std::vector<std::string> names;
  table.ForEach([&](const auto& m) { names.emplace_back(m.name); });
  return names;
}

TEST(MemberTable, WalksMembersInDeclarationOrderWithTheBaseFirst) {
  EXPECT_EQ(Names(Enemy::Members()), (std::vector<std::string>{"ID", "BaseHealth", "Armour", "Level"}));
  EXPECT_EQ(Names(Boss::Members()), (std::vector<std::string>{"ID", "BaseHealth", "Armour", "Level", "Radius"}));
  EXPECT_EQ(Names(MembersOf<Point>::Get()), (std::vector<std::string>{"x", "y"}));
}

TEST(MemberTable, KeepsEachMembersFlagsApart) {
  std::vector<std::pair<std::string, MemberFlag>> flags;
  Boss::Members().ForEach([&](const auto& m) { flags.emplace_back(m.name, m.flags); });
  ASSERT_EQ(flags.size(), 5u);
  EXPECT_EQ(flags[0].second, MemberFlag::None);
  EXPECT_EQ(flags[1].second, MemberFlag::SaveOverwritable);
  EXPECT_TRUE(HasFlag(flags[2].second, MemberFlag::Optional | MemberFlag::Conditional));
  EXPECT_FALSE(HasFlag(flags[2].second, MemberFlag::SaveOverwritable));
  EXPECT_EQ(flags[4].second, MemberFlag::Glue0);
}

TEST(MemberTable, WritesAConditionalMemberOnlyWhileItsConditionHolds) {
  Enemy e;
  e.ID = "slime";
  // Armour is left out altogether rather than written as an empty text, so Level moves up to
  // position 2. Once Armour is set, it takes that position back.
  EXPECT_EQ(WriteText(e),
            (std::vector<std::pair<std::string, std::string>>{{"ID", "slime"}, {"BaseHealth", "5"}, {"Level", "1"}}));
  e.Armour = 3;
  EXPECT_EQ(WriteText(e).at(2), (std::pair<std::string, std::string>{"Armour", "3"}));
}

TEST(MemberTable, NeverWritesAReadOnlyMember) {
  // A second name for the same field as ID. The flag belongs to this entry alone, so the plain ID
  // entry on the same field is still written.
  constexpr auto legacy = Members::Field("OldName", &Enemy::ID).ReadOnly();
  EXPECT_FALSE(legacy.ShouldWrite(Enemy{}));
  EXPECT_TRUE(Members::Field("ID", &Enemy::ID).ShouldWrite(Enemy{}));
}

TEST(MemberTable, ReadsBackWhatItWroteThroughFieldsAndProperties) {
  Boss b;
  b.ID = "king";
  b.BaseHealth = 90;
  b.Armour = 4;
  // Stored directly, past the clamp. 7 is within the setter's range, so it survives the trip back
  // unchanged.
  b._level = 7;
  // 2.5 is exact in binary and to_string writes it as 2.500000, so the text form loses nothing. A
  // value needing more than six decimals would be rounded.
  b.Radius = 2.5f;
  std::map<std::string, std::string> text;
  for (auto& [k, v] : WriteText(b)) text[k] = v;

  Boss copy;
  ReadText(text, copy);
  EXPECT_EQ(copy.ID, "king");
  EXPECT_EQ(copy.BaseHealth, 90);
  EXPECT_EQ(copy.Armour, 4);
  EXPECT_EQ(copy._level, 7);
  EXPECT_FLOAT_EQ(copy.Radius, 2.5f);
}

TEST(MemberTable, SetsAPropertyThroughItsSetter) {
  Enemy e;
  ReadText({{"Level", "-3"}}, e);
  EXPECT_EQ(e._level, 1);
}

TEST(MemberTable, AFieldGivesItsMemberInPlace) {
  Shield s;
  // Ref has to return a reference to the object's own member; if it returned a copy, the 12 would
  // never reach s.
  std::get<0>(Shield::Members().members).Ref(s) = 12;
  EXPECT_EQ(s.Points, 12);
}

}  // namespace
}  // namespace Quenzo
