/*
 * Compares the reader's tree with the one nlohmann's parser builds from the same text, then checks
 * that malformed or too deeply nested text throws JsonTreeError.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonTreeReader.h"

namespace {

// The preferences file is read with our own reader; it must build the tree the library's
// parser would, and refuse what the library refuses.
TEST(JsonTreeReader, BuildsTheLibrarysTreeForTheStoreFile) {
  for (const char* text :
       {R"({"sound": 1, "volume": 0.5, "name": "x\"y\\z\/\b\f\n\r\t", "part": "{\"a\":[1,{\"b\":null}]}"})",
        R"({"k": 1, "k": 2, "big": 18446744073709551616, "neg": -9223372036854775808, "e": 1e3})",
        "\xEF\xBB\xBF {\"bom\": [ ]}", R"({"u": "\u00e9\ud83d\ude00", "raw": "caf\u00E9 \u20ac"})", "  -0  ",
        "\"\xC3\xA9\xF0\x9F\x98\x80\"", "[true, false, null, {}, []]"}) {
    const auto ours = engine::ReadJsonTree<nlohmann::json>(text);
    const auto library = nlohmann::json::parse(text);
    EXPECT_EQ(ours, library) << text;
    // Equality treats 1 and 1.0 as the same number, so the dumps are compared too: they show a
    // value stored as the wrong kind.
    EXPECT_EQ(ours.dump(), library.dump()) << text;
  }
}

TEST(JsonTreeReader, RefusesBrokenTextBrokenUtf8HugeNumbersAndDeepNesting) {
  // The outer object is one level and the 63 arrays bring it to 64, which is still accepted; the
  // first refused text below has 64 arrays and so 65 levels.
  const std::string deepest = "{\"d\": " + std::string(63, '[') + std::string(63, ']') + "}";
  EXPECT_NO_THROW(engine::ReadJsonTree<nlohmann::json>(deepest));
  for (const std::string& text : {"{\"d\": " + std::string(64, '[') + std::string(64, ']') + "}", std::string(""),
                                  std::string("{\"a\": "), std::string("{\"a\" 1}"), std::string("[1,]"),
                                  std::string("1e400"), std::string("\"\xC3\""), std::string("\"\xED\xA0\x80\""),
                                  std::string("\"\\ud800\""), std::string("{} {}"), std::string("{\"a\": \"\x01\"}")})
    EXPECT_THROW(engine::ReadJsonTree<nlohmann::json>(text), engine::JsonTreeError) << text;
}

}  // namespace
