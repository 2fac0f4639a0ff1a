/*
 * Checks how the record serializer handles engine vectors, rotations and colours, pairs, and lists
 * of records, using three small types that list their members in a table. Writing is tested by two
 * routes that must give the same text, and reading by round trips and by malformed input. Faults
 * go to an error callback when the settings have one and become exceptions otherwise, so the tests
 * for malformed input build their settings with a helper that collects the messages.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonSerializer.h"

namespace Quenzo::ClientServerShared {
namespace {

struct Placed {
  engine::Vector2 Size;
  engine::Vector3 Position;
  // All zeros is not the identity rotation, whose w is 1, so a member left at its default can be
  // told apart from an unturned object.
  engine::Quaternion Rotation{0, 0, 0, 0};
  engine::Color Tint{0, 0, 0, 0};
  std::vector<std::pair<std::string, int>> Needs;
  static constexpr auto Members() {
    return MemberTable(Field("Size", &Placed::Size), Field("Position", &Placed::Position),
                       Field("Rotation", &Placed::Rotation), Field("Tint", &Placed::Tint),
                       Field("Needs", &Placed::Needs));
  }
};

// Only made from its defaults: no public default constructor.
class Barrier {
 public:
  explicit Barrier(int speed) : Speed(speed) {}
  // The reader starts from this object when it needs a new list entry, so a missing "Speed"
  // becomes 3.
  static Barrier Defaults() { return Barrier(3); }
  int Speed;
  int Distance = 0;
  static constexpr auto Members() {
    return MemberTable(Field("Speed", &Barrier::Speed), Field("Distance", &Barrier::Distance));
  }
};

struct Section {
  std::vector<Placed> Objects;
  std::vector<Barrier> Barriers;
  std::vector<int> Numbers;
  static constexpr auto Members() {
    return MemberTable(Field("Objects", &Section::Objects), Field("Barriers", &Section::Barriers),
                       Field("Numbers", &Section::Numbers));
  }
};

// The callback holds a reference to the caller's vector, which must therefore outlive the returned
// settings. The skip flag decides whether a bad list entry is dropped or kept as a default.
JsonSerializerSettings Collecting(std::vector<std::string>& faults, bool skip) {
  JsonSerializerSettings s;
  s.Format = Formatting::Indented;
  s.SkipBadListEntries = skip;
  s.Error = [&faults](std::string_view path, std::string_view message) {
    faults.push_back(std::string(path) + ": " + std::string(message));
  };
  return s;
}

TEST(SerializerValueKinds, EngineValuesWriteTheSameTextStraightAndThroughTheTree) {
  Placed p;
  p.Size = {2, 1.5f};
  // Picks floats that are easy to write wrongly: negative zero must keep its sign, 0.1 must stay
  // short, and 3.4e38 lies just under the largest float.
  p.Position = {-0.0f, 0.1f, 3.4e38f};
  p.Rotation = engine::Quaternion::Euler(0, 90, 0);
  p.Tint = {std::numeric_limits<float>::quiet_NaN(), 1.0f / 3, 1, 0};
  p.Needs = {{"wood", 5}, {"", -1}};
  for (const Formatting f : {Formatting::Indented, Formatting::None}) {
    JsonSerializerSettings s;
    EXPECT_EQ(RecordJson::Serialize(p, s, f), detail::Dump(RecordJson::ToTree(p, s), f));
  }
  const std::string compact = RecordJson::Serialize(p, JsonSerializerSettings{}, Formatting::None);
  // Whole numbers keep a decimal part, so 2 is written as 2.0, and a pair becomes an object with
  // the keys Item1 and Item2.
  EXPECT_NE(compact.find(R"("Size":{"x":2.0,"y":1.5})"), std::string::npos) << compact;
  EXPECT_NE(compact.find(R"("Position":{"x":-0.0,"y":0.1,"z":3.4e+38})"), std::string::npos) << compact;
  EXPECT_NE(compact.find(R"("eulerAngles":{"x":0.0,"y":90.0,"z":0.0})"), std::string::npos) << compact;
  EXPECT_NE(compact.find(R"("Tint":{"r":null,)"), std::string::npos) << "a NaN is no JSON number: " << compact;
  EXPECT_NE(compact.find(R"("Needs":[{"Item1":"wood","Item2":5},{"Item1":"","Item2":-1}])"), std::string::npos);
}

TEST(SerializerValueKinds, EngineValuesReadBackBitForBit) {
  Placed p;
  p.Size = {2, 1.5f};
  p.Position = {0.1f, -7.25f, 1e-7f};
  p.Rotation = engine::Quaternion::Euler(30, 45, 60);
  p.Tint = {0.25f, 0.5f, 1, 1};
  p.Needs = {{"stone", 2}};
  const std::string text = RecordJson::Serialize(p, JsonSerializerSettings{});
  const Placed back = RecordJson::Deserialize<Placed>(text);
  // Equal text covers all members; the two checks below compare the rotation's components exactly,
  // without a tolerance.
  EXPECT_EQ(RecordJson::Serialize(back, JsonSerializerSettings{}), text);
  EXPECT_EQ(back.Rotation.x, p.Rotation.x);
  EXPECT_EQ(back.Rotation.w, p.Rotation.w);

  // A rotation given by its angles alone.
  const auto turned = RecordJson::Deserialize<Placed>(R"({"Rotation": {"eulerAngles": {"y": 90}}})");
  const engine::Quaternion expected = engine::Quaternion::Euler(0, 90, 0);
  // The missing x and z angles count as 0, so the result matches Euler(0, 90, 0). The comparison
  // allows rounding because the value is computed from angles.
  EXPECT_FLOAT_EQ(turned.Rotation.y, expected.y);
  EXPECT_FLOAT_EQ(turned.Rotation.w, expected.w);
}

TEST(SerializerValueKinds, AValueOfTheWrongFormKeepsItsDefaultWhole) {
  std::vector<std::string> faults;
  const JsonSerializerSettings s = Collecting(faults, false);
  Placed p;
  p.Position = {1, 2, 3};
  p.Needs = {{"wood", 1}};
  RecordJson::Populate(R"({"Position": {"x": 9, "y": "high"}, "Tint": [1, 2], "Needs": [{"Item1": 4}]})", p, s);
  // The x of 9 was readable, but the bad y rejects the whole vector, so the earlier 1, 2, 3 stay.
  EXPECT_EQ(p.Position.x, 1) << "no half-read vector";
  EXPECT_EQ(p.Position.y, 2);
  ASSERT_EQ(p.Needs.size(), 2u) << "appended, and without the skip rule the bad entry is read as a default";
  // One fault each for Position, Tint and the entry in Needs.
  EXPECT_EQ(faults.size(), 3u);
  // These settings have no error callback, so the fault is thrown; a boolean is not accepted as a
  // number.
  EXPECT_THROW(RecordJson::Deserialize<Placed>(R"({"Size": {"x": true}})"), JsonReadError);
}

TEST(SerializerValueKinds, TheSkipRuleLeavesOutEntriesOfTheWrongKindOnly) {
  std::vector<std::string> faults;
  const JsonSerializerSettings s = Collecting(faults, true);
  Section section;
  RecordJson::Populate(R"({
    "Objects": [ {"Position": {"x": "far"}}, 7, null, {"Size": {"x": 1}} ],
    "Barriers": [ {"Distance": 2}, "wall" ],
    "Numbers": [ 1, "two", 3 ]
  })",
                       section, s);
  ASSERT_EQ(section.Objects.size(), 2u) << "a record with a bad member is kept; non-records are left out";
  // This entry stood at index 3 of the text and moved to index 1 because the 7 and the null were
  // left out.
  EXPECT_EQ(section.Objects[1].Size.x, 1);
  ASSERT_EQ(section.Barriers.size(), 1u);
  EXPECT_EQ(section.Barriers[0].Speed, 3) << "read from the record's own defaults";
  EXPECT_EQ(section.Barriers[0].Distance, 2);
  EXPECT_EQ(section.Numbers, (std::vector<int>{1, 3}));
  // Paths use the index in the text, not in the resulting list. "two" is reported twice: once for
  // its type and once for being skipped.
  EXPECT_EQ(faults,
            (std::vector<std::string>{
                "Objects[0].Position: 'x' is not a finite number", "Objects[1]: has the wrong form and is skipped",
                "Objects[2]: has the wrong form and is skipped", "Barriers[1]: has the wrong form and is skipped",
                "Numbers[1]: expected an integer, found string", "Numbers[1]: has the wrong form and is skipped"}));
}

}  // namespace
}  // namespace Quenzo::ClientServerShared
