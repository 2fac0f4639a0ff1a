/*
 * Checks how records become JSON and back, using small sample types that list their members in a
 * Members() table. The settings object passed in decides which members are written and in what
 * form, so the same sample is run through several settings and the results compared. Later tests
 * hold the writer and the parser against nlohmann::json, which serves as the reference for bytes,
 * number kinds and tree shape. The last one fixes what the parser refuses, including the nesting
 * limit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "data/JsonSerializer.h"

namespace Quenzo::ClientServerShared {
namespace {

enum class Colour { Red = 0, DeepBlue = 1 };
// These names are the text form of the enum. Reading also takes the number, and ignores case, so
// 1, "DeepBlue" and "deepblue" mean the same value.
QUENZO_ENUM_NAMES(Colour, {{Colour::Red, "Red"}, {Colour::DeepBlue, "DeepBlue"}})

struct Inner {
  int Count = 0;
  static constexpr auto Members() { return MemberTable(Field("Count", &Inner::Count)); }
};

struct BaseRecord {
  bool Flag = false;
  static constexpr auto Members() { return MemberTable(Field("Flag", &BaseRecord::Flag)); }
};

// Holds one member for each kind of value the serializer handles. Health and Tint start at values
// other than zero, so a test can tell a key that was absent from one that was read as 0.
struct Sample : BaseRecord {
  // Unlike the std::string below, a Text that was never set is written as null and not as "".
  Text Name;
  std::string Empty;
  int Zero = 0;
  float Health = 100.0f;
  Colour Tint = Colour::DeepBlue;
  std::vector<std::string> Items;
  TextSet Tags;
  TextMap<int> Counts;
  std::shared_ptr<Inner> Child;
  std::vector<std::string> Marked;
  RecordDateTime When;
  TimeSpan Left{};
  std::optional<std::vector<std::string>> Maybe;

  static int ItemCount(const Sample& s) { return static_cast<int>(s.Items.size()); }
  // The table, not the C++ layout, fixes the order of the keys: own members first, then the
  // base's. SaveOverwritable marks Marked as the one member that the modifyable-only settings let
  // through.
  static constexpr auto Members() {
    return OwnThenBase(
        MemberTable(Field("Name", &Sample::Name), Field("Empty", &Sample::Empty), Field("Zero", &Sample::Zero),
                    Field("Health", &Sample::Health), Field("Tint", &Sample::Tint), Field("Items", &Sample::Items),
                    Field("Tags", &Sample::Tags), Field("Counts", &Sample::Counts), Field("Child", &Sample::Child),
                    Computed("ItemCount", &Sample::ItemCount), Field("Marked", &Sample::Marked).SaveOverwritable(),
                    Field("When", &Sample::When), Field("Left", &Sample::Left), Field("Maybe", &Sample::Maybe)),
        BaseRecord::Members());
  }
};

TEST(JsonSerializer, WritesOwnMembersThenBaseInDeclaredOrderWithSaveForms) {
  Sample s;
  s.Items = {"a"};
  s.Counts["x"] = 2;
  s.Tags.Add("t");
  // ItemCount is in the member table but not in the expected text, since these settings leave
  // computed values out. The unset parts still appear, as null, [] or a zero value.
  const std::string text = RecordJson::Serialize(s, *SerializerSettings::GetJsonSerializerSettings());
  EXPECT_EQ(text,
            "{\n"
            "  \"Name\": null,\n"
            "  \"Empty\": \"\",\n"
            "  \"Zero\": 0,\n"
            "  \"Health\": 100.0,\n"
            "  \"Tint\": \"DeepBlue\",\n"
            "  \"Items\": [\n"
            "    \"a\"\n"
            "  ],\n"
            "  \"Tags\": [\n"
            "    \"t\"\n"
            "  ],\n"
            "  \"Counts\": {\n"
            "    \"x\": 2\n"
            "  },\n"
            "  \"Child\": null,\n"
            "  \"Marked\": [],\n"
            "  \"When\": \"0001-01-01T00:00:00\",\n"
            "  \"Left\": \"00:00:00\",\n"
            "  \"Maybe\": null,\n"
            "  \"Flag\": false\n"
            "}");
}

TEST(JsonSerializer, LibraryDefaultContractWritesComputedValuesAndEnumsAsNumbers) {
  Sample s;
  s.Items = {"a", "b"};
  // Settings built with no changes follow the library's default contract: the computed count is
  // written, and DeepBlue appears as its number 1.
  JsonSerializerSettings plain;
  auto tree = RecordJson::ToTree(s, plain);
  EXPECT_EQ(tree["ItemCount"], 2);
  EXPECT_EQ(tree["Tint"], 1);
  EXPECT_FALSE(RecordJson::ToTree(s, *SerializerSettings::GetJsonSerializerSettings()).contains("ItemCount"));
}

TEST(JsonSerializer, IgnoreNullSettingsDropEmptyCollectionsNullsAndZerosButKeepEmptyText) {
  Sample s;
  s.Tags.Add("one");
  // Values that are zero for their type are dropped, such as 0, false, null, an empty list or the
  // default date. Empty text is the exception and stays.
  auto tree = RecordJson::ToTree(s, *SerializerSettings::GetJsonSerializerSettingsIgnoreNull());
  EXPECT_FALSE(tree.contains("Items"));
  EXPECT_TRUE(tree.contains("Tags"));
  EXPECT_TRUE(tree.contains("Empty"));
  EXPECT_FALSE(tree.contains("Zero"));
  EXPECT_FALSE(tree.contains("Name"));
  EXPECT_FALSE(tree.contains("Child"));
  EXPECT_FALSE(tree.contains("Flag"));
  EXPECT_FALSE(tree.contains("When"));
}

TEST(JsonSerializer, ModifyableOnlySettingsKeepOnlyMarkedMembers) {
  Sample s;
  s.Marked = {"m"};
  auto tree = RecordJson::ToTree(s, *SerializerSettings::GetModifyableOnlyJsonSerializerSettings());
  EXPECT_EQ(tree.dump(), R"({"Marked":["m"]})");
  // Inner has no marked member, so nothing is left to write but the braces.
  EXPECT_EQ(RecordJson::Serialize(Inner{}, *SerializerSettings::GetModifyableOnlyJsonSerializerSettings()), "{}");
  // The filter works for reading as well: Zero is in the text with 5 but is not marked, so it
  // keeps its 0.
  Sample read;
  RecordJson::Populate(R"({"Marked":["x"],"Zero":5})", read,
                       *SerializerSettings::GetModifyableOnlyJsonSerializerSettings());
  EXPECT_EQ(read.Marked, std::vector<std::string>{"x"});
  EXPECT_EQ(read.Zero, 0);
}

TEST(JsonSerializer, CachedFactoriesReturnOneObjectAndFreshOnesShareTheirRule) {
  EXPECT_EQ(SerializerSettings::GetJsonSerializerSettings(), SerializerSettings::GetJsonSerializerSettings());
  EXPECT_EQ(SerializerSettings::GetModifyableOnlyJsonSerializerSettings(),
            SerializerSettings::GetModifyableOnlyJsonSerializerSettings());
  // The plain and modifyable-only getters return a shared object, while this one builds a new
  // object at each call. The resolver inside is still the same one for both.
  auto a = SerializerSettings::GetJsonSerializerSettingsIgnoreNull();
  auto b = SerializerSettings::GetJsonSerializerSettingsIgnoreNull();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->ContractResolver, b->ContractResolver);
}

TEST(JsonSerializer, ReadsLeniently) {
  struct Case {
    const char* json;
    std::function<void(const Sample&)> check;
  };
  // Reading is forgiving about the case of keys, enum names or numbers, unknown keys and keys of
  // computed values, which are skipped. A missing key leaves the member's default, so {} keeps
  // Health at 100.
  const Case cases[] = {
      {R"({})", [](const Sample& s) { EXPECT_EQ(s.Health, 100.0f); }},
      {R"({"Tint":0})", [](const Sample& s) { EXPECT_EQ(s.Tint, Colour::Red); }},
      {R"({"Tint":"deepblue"})", [](const Sample& s) { EXPECT_EQ(s.Tint, Colour::DeepBlue); }},
      {R"({"tint":"Red","HEALTH":3})",
       [](const Sample& s) {
         EXPECT_EQ(s.Tint, Colour::Red);
         EXPECT_EQ(s.Health, 3.0f);
       }},
      {R"({"Unknown":{"a":[1]},"Zero":4})", [](const Sample& s) { EXPECT_EQ(s.Zero, 4); }},
      {R"({"ItemCount":9,"Items":["q"]})", [](const Sample& s) { EXPECT_EQ(s.Items.size(), 1u); }},
      {R"({"Child":{"Count":3}})",
       [](const Sample& s) {
         ASSERT_TRUE(s.Child);
         EXPECT_EQ(s.Child->Count, 3);
       }},
      {R"({"Maybe":[]})",
       [](const Sample& s) {
         // An empty list is a value and differs from an absent one: the optional must be set and
         // hold nothing.
         ASSERT_TRUE(s.Maybe);
         EXPECT_TRUE(s.Maybe->empty());
       }},
      {R"({"When":"2026-12-27T19:50:00.1234567Z"})",
       [](const Sample& s) {
         EXPECT_EQ(s.When.Kind, DateTimeKind::Utc);
         EXPECT_EQ(s.When.ToIso(), "2026-12-27T19:50:00.1234567Z");
       }},
      {R"({"When":"2026-12-27T19:50:00+02:00"})",
       [](const Sample& s) {
         // A time with an offset is not converted to UTC; it keeps the offset and writes the same
         // text again.
         EXPECT_EQ(s.When.Kind, DateTimeKind::Local);
         EXPECT_EQ(s.When.ToIso(), "2026-12-27T19:50:00+02:00");
       }},
      {R"({"Left":"1.02:03:04.5000000"})",
       [](const Sample& s) { EXPECT_EQ(TimeSpanText(s.Left), "1.02:03:04.5000000"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    c.check(RecordJson::Deserialize<Sample>(c.json));
  }
}

TEST(JsonSerializer, BadTextOrWrongTypesThrowUnlessFaultsAreTaken) {
  EXPECT_THROW(RecordJson::Deserialize<Sample>("{\"Zero\": "), JsonReadError);
  EXPECT_THROW(RecordJson::Deserialize<Sample>(R"({"Zero":"five"})"), JsonReadError);
  EXPECT_THROW(RecordJson::Deserialize<Sample>(R"({"Tint":"Green"})"), JsonReadError);
  // 5000000000 is above 2147483647, the largest 32-bit int. It must be refused and not wrapped,
  // just as 1e300 must not become an infinite float.
  EXPECT_THROW(RecordJson::Deserialize<Sample>(R"({"Zero":5000000000})"), JsonReadError);
  EXPECT_THROW(RecordJson::Deserialize<Sample>(R"({"Zero":1e300})"), JsonReadError);
  EXPECT_THROW(RecordJson::Deserialize<Sample>(R"({"Health":1e300})"), JsonReadError);
  // A number with a decimal point is accepted for an integer when its value is whole.
  EXPECT_EQ(RecordJson::Deserialize<Sample>(R"({"Zero":7.0})").Zero, 7);

  std::vector<std::string> faults;
  JsonSerializerSettings lenient;
  // With a handler set, a fault is reported and no longer thrown. The member at fault keeps its
  // default and reading goes on, which is why Health, placed after both faults, still becomes 2.
  lenient.Error = [&](std::string_view path, std::string_view message) {
    faults.push_back(std::string(path) + ": " + std::string(message));
  };
  auto s = RecordJson::Deserialize<Sample>(R"({"Zero":"five","Child":{"Count":true},"Health":2})", lenient);
  EXPECT_EQ(s.Zero, 0);
  EXPECT_EQ(s.Health, 2.0f);
  ASSERT_EQ(faults.size(), 2u);
  // Faults arrive in the order of the text, and the path joins nested members with a dot.
  EXPECT_EQ(faults[1], "Child.Count: expected an integer, found boolean");
}

struct Gated {
  int Level = 0;
  int Bonus = 0;
  static int GetDoubled(const Gated& g) { return g.Level * 2; }
  // The setter changes Level and stores nothing of its own: reading 10 gives Level 5, and writing
  // Level 3 gives 6.
  static void SetDoubled(Gated& g, int v) { g.Level = v / 2; }
  static constexpr auto Members() {
    return MemberTable(Field("Level", &Gated::Level),
                       Field("Bonus", &Gated::Bonus).When([](const Gated& g) { return g.Bonus > 0; }),
                       Property("Doubled", &Gated::GetDoubled, &Gated::SetDoubled));
  }
};

TEST(JsonSerializer, ConditionalKeysAreWrittenOnlyWhileTheirConditionHoldsAndPropertiesGoThroughTheirSetter) {
  const auto& settings = *SerializerSettings::GetJsonSerializerSettings();
  // Bonus is 0 here, so its condition fails and the key is left out entirely, not written as 0.
  EXPECT_EQ(RecordJson::ToTree(Gated{3, 0}, settings).dump(), R"({"Level":3,"Doubled":6})");
  EXPECT_EQ(RecordJson::ToTree(Gated{3, 1}, settings).dump(), R"({"Level":3,"Bonus":1,"Doubled":6})");
  EXPECT_EQ(RecordJson::Deserialize<Gated>(R"({"Doubled":10})", settings).Level, 5);
}

TEST(JsonSerializer, FloatsUseTheirShortestExactForm) {
  struct Case {
    float value;
    const char* text;
  };
  // One third is the telling case: widened to double before printing, it would show the digits
  // 0.3333333432674408 and not the eight that are enough for a float. Whole values keep ".0" so
  // that they read back as floats.
  for (const Case& c : {Case{100.0f, "100.0"}, Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"}, Case{0.0f, "0.0"},
                        Case{1.0f / 3.0f, "0.33333334"}}) {
    EXPECT_EQ(FloatJson(c.value).dump(), c.text);
  }
}

TEST(JsonSerializer, DateTimesAndSpansRoundTripTheirTextForms) {
  // These cover no zone, UTC and a negative offset with half an hour, and reach from the first to
  // the last year of the range. A fraction comes back with the digits it had.
  for (const char* text :
       {"0001-01-01T00:00:00", "2038-01-19T03:14:08Z", "2026-02-03T04:05:06.5-03:30", "9999-12-31T23:59:59.9999999Z"}) {
    auto d = RecordDateTime::ParseIso(text);
    ASSERT_TRUE(d) << text;
    EXPECT_EQ(d->ToIso(), text);
  }
  for (const char* bad : {"", "2026-13-01T00:00:00", "2026-01-01T00:00:00Q", "yesterday"})
    EXPECT_FALSE(RecordDateTime::ParseIso(bad)) << bad;
  // A fraction of a span has seven digits, days stand before a dot, and the sign applies to the
  // whole span.
  for (const char* text : {"00:00:00", "00:00:01.5000000", "3.00:00:00", "-00:10:00"}) {
    auto t = ParseTimeSpan(text);
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(TimeSpanText(*t), text);
  }
}

struct Blob {
  // An ordered tree keeps its keys as inserted; the byte comparison below depends on that order.
  TextMap<ordered_json> Trees;  // as the saved level sections are kept
  float Ratio = 0.0f;
  static constexpr auto Members() { return MemberTable(Field("Trees", &Blob::Trees), Field("Ratio", &Blob::Ratio)); }
};

TEST(JsonSerializer, WrittenTextIsTheLibrarysOwnDumpByteForByte) {
  // Checkpoints are written by our own writer; it must match the library's bytes.
  Blob blob;
  // The values sit at the edges where writers tend to differ: the limits of signed and unsigned
  // 64-bit integers, negative zero, the change to exponent form, the smallest double, control
  // characters and a surrogate pair.
  blob.Trees["t"] = ordered_json::parse(R"({"z":1,"a":[],"o":{},"n":null,"t":true,"f":false,
      "ints":[0,-1,9223372036854775807,-9223372036854775808,18446744073709551615],
      "floats":[0.0,-0.0,12.5,0.1,1e15,1e16,1e-5,123456789.125,-3.4028234663852886e38,5e-324],
      "texts":["", "q\"b\\s/", "\u0001\u001f\u007f\t\n", "\u00e9\u20ac\ud83c\udfae"],
      "nested":{"k":[{"x":[1,[2,{"y":"z"}]]}]}})");
  // JSON has no way to spell infinity, so it is added after parsing. The library dumps it as null,
  // and the writer must do the same.
  blob.Trees["t"]["inf"] = std::numeric_limits<double>::infinity();
  blob.Ratio = 1.0f / 3.0f;
  const auto enumNames = SerializerSettings::EnumNamesOnly();
  const JsonSerializerSettings* const all[] = {&SerializerSettings::LibraryDefaults(), enumNames.get()};
  for (const JsonSerializerSettings* settings : all) {
    const ordered_json tree = RecordJson::ToTree(blob, *settings);
    // An indent of -1 is the library's compact form, which Formatting::None has to match; Indented
    // below stands for an indent of 2.
    EXPECT_EQ(RecordJson::Serialize(blob, *settings, Formatting::None),
              tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    EXPECT_EQ(RecordJson::Serialize(blob, *settings, Formatting::Indented),
              tree.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  }
}

// The records' own reader builds the tree the library would, number kinds included.
TEST(JsonSerializer, StoredTextReadsIntoTheLibrarysTree) {
  // 18446744073709551615 is the largest unsigned 64-bit integer, and the value one higher has to
  // become a floating-point number. The byte order mark, the repeated key and "-0" also have to
  // end up as the library has them.
  for (const char* text :
       {R"({"a": 1, "b": -2, "c": 1.5, "d": 1e3, "e": 18446744073709551615, "f": 18446744073709551616})",
        R"([true, false, null, "", "x\"y\\z\/\b\f\n\r\t", "\u00e9\ud83d\ude00", "caf\u00E9"])",
        "\xEF\xBB\xBF {\"bom\": [ ]}", R"({"k": 1, "k": 2, "j": {}})", "  -0  ", "\"\xC3\xA9\xF0\x9F\x98\x80\"",
        R"([[[[[[]]]]]])", "0.000001", "-9223372036854775808"}) {
    const auto expected = nlohmann::ordered_json::parse(text);
    // Comparing the dumps also catches a wrong number kind, since 1 and 1.0 are written
    // differently.
    EXPECT_EQ(detail::Parse(text).dump(), expected.dump()) << text;
  }
}

TEST(JsonSerializer, StoredTextThatIsNotJsonOrNestedPastTheLimitIsRefused) {
  // The limit is inclusive: 64 nested arrays are read and 65 are refused.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  const std::string deepest = std::string(64, '[') + std::string(64, ']');
  EXPECT_NO_THROW(detail::Parse(deepest));
  // Besides cut-off text and bad punctuation, these hold a leading zero, a number too large for a
  // double, a raw control character, broken UTF-8, a surrogate without its partner, an unknown
  // escape and a second value after the first.
  for (const std::string& text :
       {deep, std::string(""), std::string("{"), std::string("[1,]"), std::string("{\"a\" 1}"), std::string("01"),
        std::string("1."), std::string("-"), std::string("1e400"), std::string("tru"), std::string("\"\x01\""),
        std::string("\"\xC3\""), std::string("\"\xED\xA0\x80\""), std::string("\"\\ud800\""), std::string("\"\\x\""),
        std::string("[1] 2"), std::string("\"abc")})
    EXPECT_THROW(detail::Parse(text), JsonReadError) << text;
}

}  // namespace
}  // namespace Quenzo::ClientServerShared
