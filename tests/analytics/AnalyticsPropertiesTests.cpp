#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsProperties.h"

namespace Quenzo::Analytics {
namespace {

TEST(AnalyticsKey, ALiteralAndACopiedTextAreOneKeyAndACopyOutlivesItsSource) {
  const AnalyticsKey literal = "Battle Section ID"_key;
  AnalyticsKey copied;
  {
    std::string source = "Battle Section ID";
    copied = AnalyticsKey(source);
    source.assign(source.size(), 'x');  // the key keeps its own text
  }
  EXPECT_EQ(literal, copied);
  EXPECT_EQ(copied.View(), "Battle Section ID");
  const AnalyticsKey again = copied;  // NOLINT(performance-unnecessary-copy-initialization)
  copied = AnalyticsKey("other");
  EXPECT_EQ(again, literal);
  EXPECT_FALSE(again == copied);
  AnalyticsKey moved = std::move(copied);
  EXPECT_EQ(moved.View(), "other");
  EXPECT_TRUE(copied.empty());  // NOLINT(bugprone-use-after-move)
  // Whether a key can be written without escapes is known for both kinds.
  EXPECT_TRUE(literal.JsonPlain());
  EXPECT_FALSE(AnalyticsKey::Literal("say \"hi\"").jsonPlain);
  EXPECT_FALSE(AnalyticsKey(std::string("caf\xc3\xa9")).JsonPlain());
}

// Readers skip their work when the revision is the one they saw: every way of changing a
// map must give a new one, and only a copy may share it.
TEST(AnalyticsPropertiesRevision, EveryChangeGivesANewNumberAndOnlyACopySharesIt) {
  AnalyticsProperties map{{"Soft Currency", int32_t{100}}};
  const auto first = map.Revision();
  EXPECT_EQ(map.Revision(), first);
  EXPECT_FALSE(map.Set("Soft Currency"_key, int32_t{100}));  // same value: no change
  EXPECT_EQ(map.Revision(), first);

  std::vector<std::pair<const char*, std::function<void(AnalyticsProperties&)>>> changes{
      {"set a value", [](AnalyticsProperties& m) { m.Set("Soft Currency"_key, int32_t{101}); }},
      {"set a new key", [](AnalyticsProperties& m) { m.Set("Hard Currency"_key, int32_t{5}); }},
      {"add a key", [](AnalyticsProperties& m) { m.Add("Star Currency", int32_t{1}); }},
      {"assign a copy",
       [](AnalyticsProperties& m) {
         const AnalyticsProperties other{{"Turn", int32_t{1}}};
         m = other;
       }},
      {"assign a moved map",
       [](AnalyticsProperties& m) {
         m = AnalyticsProperties{{"Turn", int32_t{2}}};
       }},
  };
  auto seen = map.Revision();
  for (const auto& [label, change] : changes) {
    const AnalyticsProperties before = map;
    change(map);
    EXPECT_NE(map.Revision(), seen) << label;
    EXPECT_EQ(before.Revision(), seen) << label;
    seen = map.Revision();
  }

  // A copy holds the same entries under the same number until either changes.
  AnalyticsProperties copy = map;
  EXPECT_EQ(copy.Revision(), map.Revision());
  copy.Set("Turn"_key, int32_t{3});
  EXPECT_NE(copy.Revision(), map.Revision());
  // Two maps built alike apart are not taken for one another.
  const AnalyticsProperties a{{"Turn", int32_t{7}}};
  const AnalyticsProperties b{{"Turn", int32_t{8}}};
  EXPECT_NE(a.Revision(), b.Revision());
  // A map moved from is empty and numbered apart from the one it went to.
  AnalyticsProperties source{{"Turn", int32_t{9}}};
  const auto sourceRevision = source.Revision();
  AnalyticsProperties target = std::move(source);
  EXPECT_EQ(target.Revision(), sourceRevision);
  EXPECT_TRUE(source.Empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_NE(source.Revision(), sourceRevision);
}

TEST(AnalyticsProperties, SetFindsKeysInAnyOrderAndAddRefusesATwinOfAnyLength) {
  AnalyticsProperties map;
  const std::vector<std::string> keys{"a", "bb", "Quest ID", "Level ID", "Battle Section ID", "x"};
  for (std::size_t i = 0; i < keys.size(); ++i) map.Set(keys[i], static_cast<int32_t>(i));
  // The refresh order is remembered; another order must still find every key.
  for (std::size_t i = keys.size(); i-- > 0;) EXPECT_FALSE(map.Set(keys[i], static_cast<int32_t>(i))) << keys[i];
  EXPECT_TRUE(map.Set("Level ID"_key, int32_t{40}));
  EXPECT_EQ(map.Size(), keys.size());
  EXPECT_EQ(std::get<int32_t>(*map.Find("Level ID")), 40);
  for (const auto& key : keys) EXPECT_FALSE(map.Add(key, int32_t{0})) << key;
  // Lengths 64 apart share a bit of the length mask: still told apart by their text.
  const std::string longKey(65, 'k');
  EXPECT_EQ(map.Find(longKey), nullptr);
  EXPECT_TRUE(map.Add(longKey, int32_t{1}));
  EXPECT_EQ(std::get<int32_t>(*map.Find("a")), 0);
  EXPECT_EQ(std::get<int32_t>(*map.Find(longKey)), 1);
}

// The refresh sets values of one kind without making a variant: it must tell a change
// exactly as the general form does, the kind included (3 is not 3.0f).
TEST(AnalyticsProperties, SettingAValueOfOneKindAgreesWithSettingItAsAVariant) {
  const std::vector<AnalyticsValue> values{int32_t{3},
                                           3.0f,
                                           3.0,
                                           true,
                                           std::string("3"),
                                           std::string("High"),
                                           AnalyticsEnum{"High", 2},
                                           AnalyticsEnum{"High", 3},
                                           std::monostate{},
                                           std::optional<int32_t>{3}};
  const auto typed = [](AnalyticsProperties& map, const AnalyticsValue& value) {
    return std::visit(
        [&](const auto& v) -> bool {
          using V = std::decay_t<decltype(v)>;
          if constexpr (IsPlainAlternative<V>) {
            V copy = v;
            return map.Set("Key"_key, std::move(copy));
          } else {
            return map.Set("Key"_key, AnalyticsValue(v));
          }
        },
        value);
  };
  for (const auto& held : values)
    for (const auto& next : values) {
      AnalyticsProperties general{{"Other", int32_t{1}}, {"Key", held}};
      AnalyticsProperties oneKind = general;
      const auto revision = oneKind.Revision();
      const bool changed = general.Set("Key"_key, AnalyticsValue(next));
      EXPECT_EQ(typed(oneKind, next), changed) << KindName(held) << " -> " << KindName(next);
      EXPECT_EQ(oneKind, general) << KindName(held) << " -> " << KindName(next);
      EXPECT_EQ(oneKind.Revision() != revision, changed) << KindName(held) << " -> " << KindName(next);
    }
  // A new key is appended either way, and a cleared map is empty under a new number.
  AnalyticsProperties map;
  EXPECT_TRUE(map.Set("Key"_key, std::string("a")));
  EXPECT_TRUE(map.Add("Next"_key, 2.5f));
  EXPECT_FALSE(map.Add("Key"_key, std::string("b")));
  EXPECT_EQ(map, (AnalyticsProperties{{"Key", std::string("a")}, {"Next", 2.5f}}));
  const auto before = map.Revision();
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(map.Find("Key"), nullptr);
  EXPECT_NE(map.Revision(), before);
}

}  // namespace
}  // namespace Quenzo::Analytics
