/*
 * Tests how loading a card catalogue reports references that can't be followed. The fixture writes
 * two good cards of different kinds, and the tests add a catalogue that points at broken, missing
 * or wrongly typed assets, then read the captured log. The catalogue itself must still load, with
 * the bad reference reported under its file and field.
 */
#include <gtest/gtest.h>

#include "ConfigTestContent.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigAssets.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogLevel;
using testing::ConfigTestContent;

// Counts lines, not occurrences, and only those at error level, so a fragment repeated within one
// message still counts once.
int ErrorsNaming(const engine::LogCapture& log, const std::string& fragment) {
  int n = 0;
  for (const auto& line : log.Lines())
    if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

class CardReferences : public ::testing::Test {
 protected:
  // The $type value decides which config class an asset becomes, which lets a skill card be
  // offered where a ball card is expected.
  void SetUp() override {
    content.Write("cards/ball", R"({"$type": "BallCardConfig", "UniqueID": "ball"})");
    content.Write("cards/skill", R"({"$type": "SkillCardConfig", "UniqueID": "skill"})");
  }
  std::shared_ptr<AllCardsConfig> Load(const std::string& text) {
    content.Write("cards/All", text);
    return LoadConfigAsset<AllCardsConfig>("cards/All");
  }
  ConfigTestContent content;
  engine::LogCapture log;
};

TEST_F(CardReferences, ABrokenAssetThatManyFieldsReferenceIsReportedOnce) {
  // The text ends inside a string, so parsing fails. Three list entries and the default field
  // refer to it, yet one error is expected instead of four.
  content.Write("cards/broken", R"({"$type": "BallCardConfig", "UniqueID": "bro)");
  auto all = Load(R"({"AllBallCards": ["cards/ball", "cards/broken", "cards/broken", "cards/broken"],
                      "DefaultBallCardConfig": "cards/broken"})");
  ASSERT_NE(all, nullptr) << log.Dump();
  EXPECT_EQ(ErrorsNaming(log, "cards/broken"), 1) << log.Dump();
  // Failed references keep their place as null, so the list still has 4 entries and later
  // positions don't shift. Code that walks it must expect nulls.
  ASSERT_EQ(all->AllBallCards().size(), 4u);
  EXPECT_NE(all->AllBallCards()[0], nullptr);
  EXPECT_EQ(all->AllBallCards()[1], nullptr);

  // Mended, it is read again.
  content.Write("cards/broken", R"({"$type": "BallCardConfig", "UniqueID": "broken-no-more"})");
  EXPECT_NE(LoadConfigAsset<BallCardConfig>("cards/broken"), nullptr) << log.Dump();
}

TEST_F(CardReferences, AReferenceToAMissingAssetNamesTheFileAndTheField) {
  auto all = Load(R"({"AllBallCards": ["cards/ball", "cards/nope"]})");
  ASSERT_NE(all, nullptr) << log.Dump();
  EXPECT_TRUE(
      log.Has(LogLevel::Error, "[ConfigAssets] 'cards/All' field 'AllBallCards[1]': No asset named 'cards/nope'"))
      << log.Dump();
  // The total of one shows that the loader adds no second report when the reference has already
  // named the file and field.
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
}

TEST_F(CardReferences, AReferenceToAnAssetOfTheWrongKindNamesTheFileAndTheField) {
  auto all = Load(R"({"AllBallCards": ["cards/skill"], "DefaultSkillCardConfig": "cards/ball"})");
  ASSERT_NE(all, nullptr) << log.Dump();
  EXPECT_TRUE(log.Has(LogLevel::Error,
                      "[ConfigAssets] 'cards/All' field 'AllBallCards[0]': Asset 'cards/skill' is a SkillCardConfig, "
                      "not a BallCardConfig"))
      << log.Dump();
  // A single field is named without an index, unlike the list entry above.
  EXPECT_TRUE(log.Contains("'cards/All' field 'DefaultSkillCardConfig': Asset 'cards/ball' is a BallCardConfig"))
      << log.Dump();
}

TEST_F(CardReferences, AMissingAssetAskedForOutsideAnyAssetIsTheLoadersReport) {
  EXPECT_EQ(LoadConfigAsset<BallCardConfig>("cards/nope"), nullptr);
  // No catalogue is being read here, so there is no file or field to name and the message carries
  // the loader's own prefix.
  EXPECT_TRUE(log.Contains("[Resources] No asset named 'cards/nope'")) << log.Dump();
  EXPECT_EQ(detail::ReadingWhere(), "");
}

}  // namespace
}  // namespace Quenzo
