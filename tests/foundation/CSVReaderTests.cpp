/*
 * Pins how CSV text becomes a list of rows, each a map from header name to a typed cell value. The
 * first line supplies the names, and each later line is matched to them by position. A cell is
 * kept as an int if it reads as one, else as a float, else as text. Absent text gives nullopt and
 * an error, while empty text is valid and gives an empty list.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/CSVReader.h"

namespace Quenzo {
namespace {

using Value = CSVReader::Value;

TEST(CSVReader, NoTextLogsAndGivesNothing) {
  engine::LogCapture log;
  EXPECT_EQ(CSVReader::ReadCSVAndReturnDictionaryList(std::nullopt), std::nullopt);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[CSVReader] No CSV provided..")) << log.Dump();
}

TEST(CSVReader, HeaderAloneOrNothingGivesNoRows) {
  for (std::string_view text : {"", "name,hp", "name,hp\n"}) {
    auto rows = CSVReader::ReadCSVAndReturnDictionaryList(text);
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->empty()) << text;
  }
}

TEST(CSVReader, CellsBecomeWholeNumbersNumbersOrTexts) {
  // The lines end in a mix of CR LF, LF, LF CR and lone CR, and each pair must count as one break.
  // Quotes around 20 and spaces around -7 do not stop them from becoming ints.
  const std::string text =
      "name,hp,speed,note\r\n"
      "Goblin,10,1.5,\"fast, small\"\n"
      "Orc,\"20\", -7 ,big\\guy\r\n"
      ",5,5,skipped because the first field is empty\n\r"
      "Troll,x1,3e2,\xEF\xBF\xBDok\r"
      "Imp,1,2\n";
  auto rows = CSVReader::ReadCSVAndReturnDictionaryList(text);
  ASSERT_TRUE(rows.has_value());
  // Five data lines give four rows, because the one with an empty first field is skipped.
  ASSERT_EQ(rows->size(), 4u);

  const auto& goblin = (*rows)[0];
  EXPECT_EQ(goblin.at("name"), Value(std::string("Goblin")));
  EXPECT_EQ(goblin.at("hp"), Value(10));
  EXPECT_EQ(goblin.at("speed"), Value(1.5f));
  EXPECT_EQ(goblin.at("note"), Value(std::string("fast, small")));

  const auto& orc = (*rows)[1];
  EXPECT_EQ(orc.at("hp"), Value(20));
  EXPECT_EQ(orc.at("speed"), Value(-7));
  // The backslash is removed from the text, so big\guy becomes bigguy.
  EXPECT_EQ(orc.at("note"), Value(std::string("bigguy")));

  const auto& troll = (*rows)[2];
  EXPECT_EQ(troll.at("hp"), Value(std::string("x1")));
  // The exponent form 3e2 is not taken as an int, so it arrives as the float 300.
  EXPECT_EQ(troll.at("speed"), Value(300.0f));
  // The three bytes before "ok" are U+FFFD, the Unicode replacement character, which the reader
  // turns into an apostrophe.
  EXPECT_EQ(troll.at("note"), Value(std::string("'ok")));

  const auto& imp = (*rows)[3];
  EXPECT_EQ(imp.size(), 3u);  // a short line fills only its own columns
  EXPECT_FALSE(imp.contains("note"));
}

// Both columns named "a" write to the same key, so 2 replaces 1; 4 and 5 have no header and
// vanish.
TEST(CSVReader, ExtraFieldsAreDroppedAndRepeatedNamesKeepTheLast) {
  auto rows = CSVReader::ReadCSVAndReturnDictionaryList("a,a,b\n1,2,3,4,5\n");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].size(), 2u);
  EXPECT_EQ((*rows)[0].at("a"), Value(2));
  EXPECT_EQ((*rows)[0].at("b"), Value(3));
}

TEST(CSVReader, EmptyCellsStayEmptyTexts) {
  auto rows = CSVReader::ReadCSVAndReturnDictionaryList("id,value\nx,\n");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].at("value"), Value(std::string()));
}

struct QuotedCase {
  const char* name;
  std::string text;
  std::string expectedNote;
  int expectedRows;
};

class CSVReaderQuoting : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(CSVReaderQuoting, QuotedFieldsKeepLineBreaksAndDoubledQuotes) {
  const auto& c = GetParam();
  auto rows = CSVReader::ReadCSVAndReturnDictionaryList(c.text);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), static_cast<size_t>(c.expectedRows));
  EXPECT_EQ((*rows)[0].at("note"), Value(c.expectedNote));
  EXPECT_EQ((*rows)[0].at("hp"), Value(15));
  // Finding "Last" in the final row proves that the quoted field closed where it should and did
  // not swallow the next line.
  EXPECT_EQ(rows->back().at("name"), Value(std::string("Last")));
}

// In OnlyQuotes the outer two of six quotes delimit the field and the inner four are two doubled
// quotes, which leaves two characters.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CSVReaderQuoting,
    ::testing::Values(QuotedCase{"LineBreak", "name,note,hp\nA,\"two\nlines\",15\nLast,x,1\n", "two\nlines", 2},
                      QuotedCase{"CrLfBreak", "name,note,hp\r\nA,\"two\r\nlines\",15\r\nLast,x,1\r\n", "two\r\nlines",
                                 2},
                      QuotedCase{"DoubledQuotes", "name,note,hp\nA,\"say \"\"hi\"\"\",15\nLast,x,1\n", "say \"hi\"", 2},
                      QuotedCase{"OnlyQuotes", "name,note,hp\nA,\"\"\"\"\"\",15\nLast,x,1\n", "\"\"", 2},
                      QuotedCase{"ByteOrderMark", "\xEF\xBB\xBFname,note,hp\nA,n,15\nLast,x,1\n", "n", 2},
                      QuotedCase{"PaddedNumbers", "name,note,hp\nA,n,\" 15 \"\nLast,x,1\n", "n", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quenzo
