/*
 * Pins the exact number stream of QuenzoRandom for fixed seeds, along with the seeded shuffle and
 * the text hash. Many tests run two generators from one seed and compare their next draw, which
 * reveals how many samples an operation consumed. The table test replays one script of mixed calls
 * per seed, and since the calls share one state, a single extra or missing sample disturbs the
 * values after it. Floats in that table are compared bit for bit, so even a change in rounding is
 * a failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/HashUtils.h"
#include "foundation/ListExtensions.h"
#include "foundation/QuenzoRandom.h"

using Quenzo::HashUtils;
using Quenzo::QuenzoRandom;

namespace {

// Builds a fresh generator on each call, so results depend on the arguments alone and two calls
// can be compared directly.
std::vector<int> Draws(int seed, int count, int min = 0, int max = 100) {
  QuenzoRandom rand(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(rand.Range(min, max));
  return out;
}

TEST(QuenzoRandom, SeedZeroGivesTheKnownStream) {
  EXPECT_EQ(Draws(0, 8), (std::vector<int>{72, 81, 76, 55, 20, 55, 90, 44}));
}

TEST(QuenzoRandom, SeedsOneAndMinusOneShareAStreamButNotAHash) {
  const std::vector<int> expected{24, 11, 46, 77, 65, 43, 35, 94};
  EXPECT_EQ(Draws(1, 8), expected);
  EXPECT_EQ(Draws(-1, 8), expected);
  // The hash is made from the seed as written, sign included, so equal streams do not imply equal
  // hashes.
  EXPECT_NE(QuenzoRandom(1).GetHash(), QuenzoRandom(-1).GetHash());
}

// INT32_MIN has no positive counterpart in 32 bits, so its sign cannot simply be dropped as for
// -1. It has to be mapped to INT32_MAX instead.
TEST(QuenzoRandom, SmallestSeedCountsAsTheLargest) {
  EXPECT_EQ(Draws(INT32_MIN, 200, -1000, 1000), Draws(INT32_MAX, 200, -1000, 1000));
  QuenzoRandom smallest(INT32_MIN), largest(INT32_MAX);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(smallest.Value(), largest.Value()) << "draw " << i;
}

// The hashed text holds the seed between quotes, then a space and a newline. Changing any
// character of it changes every hash.
TEST(QuenzoRandom, HashNamesTheSeedLineOnly) {
  EXPECT_EQ(QuenzoRandom(0).GetHash(), HashUtils::HashString("rand log - seed = '0' \n"));
  EXPECT_EQ(QuenzoRandom(-42).GetHash(), HashUtils::HashString("rand log - seed = '-42' \n"));
  QuenzoRandom drawn(7);
  const std::string before = drawn.GetHash();
  // Drawing must leave the hash alone: it identifies the starting seed, not the current state.
  for (int i = 0; i < 10; ++i) drawn.Range(0, 10);
  EXPECT_EQ(drawn.GetHash(), before);
}

// Each seed runs this script; its results were computed once by an independent model of
// the generator, written from the algorithm's description, and checked by hand against
// the known first draws of seeds 0 and 1.
enum class Step { Int, Float, Value, Gauss };
// Bounds are doubles because a double holds every 32-bit int exactly, INT32_MAX included, which a
// float cannot. The test casts them to the type each call needs, and Value steps ignore them.
struct ScriptStep {
  Step kind;
  double min, max;
};
// The int ranges cover both sides of a limit: 0 to INT32_MAX has a width that fits a signed 32-bit
// int, while INT32_MIN to 0 is one wider and does not. The steps run in order on one generator, so
// inserting or moving one invalidates the expected values from that point on.
constexpr ScriptStep cScript[] = {
    {Step::Int, 0, 100},
    {Step::Int, -50, 50},
    {Step::Int, 0, 1},
    {Step::Int, INT32_MIN, INT32_MAX},
    {Step::Int, -5, 2000000000},
    {Step::Int, 3, 4000},
    {Step::Float, 0.0, 1.0},
    {Step::Float, -3.5, 12.25},
    {Step::Float, 5.0, -5.0},
    {Step::Value, 0, 0},
    {Step::Gauss, 0.0, 1.0},
    {Step::Gauss, -10.0, 10.0},
    {Step::Int, INT32_MIN, 0},
    {Step::Int, 0, INT32_MAX},
    {Step::Float, -1000.5, 0.125},
    {Step::Value, 0, 0},
    {Step::Int, 10, 20},
    {Step::Gauss, 2.0, 2.0},
};
constexpr std::size_t cSteps = std::size(cScript);

struct StreamRow {
  int seed;
  // 64 bits hold both negative ints and unsigned 32-bit patterns without one turning into the
  // other: 0xBD9FB41A stays positive here, while -39 stays negative.
  std::array<int64_t, cSteps> expected;  // ints as they are, floats as their bit patterns
};

// Column i belongs to script step i. For seed 0 the second draw is 81 in the range 0 to 100, so
// the range -50 to 50 gives 31. The last column is 0x40000000, the bits of 2.0f, because that step
// has equal bounds. The rows for seeds 0 and 2147483647 look alike but differ in two places, for
// example 1117769587 against 1117769585, so neither is a copy of the other.
const StreamRow cStreamTable[] = {
    {0,
     {72, 31, 0, 1198642030, 1117769587, 3624, 0x3EE26523u, 0x413E57B1u, 0x4010D443u, 0x3E9574BEu, 0x3ED17ECCu,
      0xBD9FB41Au, -1041135517, 2137491580, 0xC3A172A3u, 0x3EA1122Du, 18, 0x40000000u}},
    {1,
     {24, -39, 0, -1657007236, 865565199, 1418, 0x3F71A0F5u, 0xBFF3D8CAu, 0xBFB657D6u, 0x3CEA97C0u, 0x3E9FD547u,
      0x40444591u, -1734465000, 1507096884, 0xC2488303u, 0x3DBF4276u, 11, 0x40000000u}},
    {-1,
     {24, -39, 0, -1657007236, 865565199, 1418, 0x3F71A0F5u, 0xBFF3D8CAu, 0xBFB657D6u, 0x3CEA97C0u, 0x3E9FD547u,
      0x40444591u, -1734465000, 1507096884, 0xC2488303u, 0x3DBF4276u, 11, 0x40000000u}},
    {INT32_MIN,
     {72, 31, 0, 1198642030, 1117769585, 3624, 0x3EE26523u, 0x413E57B1u, 0x4010D443u, 0x3E9574BEu, 0x3ED17ECCu,
      0xBD9FB41Au, -1041135517, 2137491580, 0xC3A172A3u, 0x3EA1122Cu, 18, 0x40000000u}},
    {2147483647,
     {72, 31, 0, 1198642030, 1117769585, 3624, 0x3EE26523u, 0x413E57B1u, 0x4010D443u, 0x3E9574BEu, 0x3ED17ECCu,
      0xBD9FB41Au, -1041135517, 2137491580, 0xC3A172A3u, 0x3EA1122Cu, 18, 0x40000000u}},
    {42,
     {66, -36, 0, -1122627736, 525185346, 2898, 0x3F034EE8u, 0xBF43D6A7u, 0xC027334Bu, 0x3E7037F5u, 0x3E5DEC54u,
      0xC0A3238Eu, -794306276, 75846583, 0xC339DA92u, 0x3F13C32Cu, 13, 0x40000000u}},
    {7,
     {38, 37, 0, 112231157, 1352338881, 172, 0x3F74374Bu, 0x411C942Cu, 0xC0632CFFu, 0x3EE5E5F2u, 0x3F1F5F7Cu,
      0xBFAE475Bu, -1433812954, 53742861, 0xC37D080Du, 0x3F10BE9Fu, 11, 0x40000000u}},
    {2023,
     {59, -10, 0, 758512195, 908295424, 1300, 0x3EB30F20u, 0x3F09F1D6u, 0x401B6873u, 0x3F32A0AFu, 0x3F2809C2u,
      0xBFAA632Bu, -801026743, 1353062649, 0xC3C10E05u, 0x3E2821ABu, 18, 0x40000000u}},
    {99991,
     {55, -47, 0, -1997660932, 948945581, 2174, 0x3EBC0EB6u, 0x409D34FDu, 0x408B4B0Eu, 0x3F36D0F1u, 0x3F2A6A64u,
      0xBFA7B091u, -1609869998, 747450071, 0xC404016Fu, 0x3EA2CF59u, 16, 0x40000000u}},
    {123456789,
     {50, -33, 0, 865414784, 1372116820, 323, 0x3F67B401u, 0x40A865DDu, 0xC0127530u, 0x3F213CEDu, 0x3EFB28CEu,
      0x3ED6B146u, -971065007, 1677713511, 0xC3357B27u, 0x3F40674Fu, 18, 0x40000000u}},
    {-987654321,
     {68, -16, 0, 510627242, 882707972, 1330, 0x3F291F8Au, 0x40FB910Cu, 0x402A8709u, 0x3F203C29u, 0x3F3FA95Cu,
      0xC01DE910u, -1942829576, 810817411, 0xC389A1AFu, 0x3F085D25u, 10, 0x40000000u}},
    {161803398,
     {76, -33, 0, -12808403, 369745502, 292, 0x3F0A8E38u, 0x4088EC16u, 0xC0789B4Du, 0x3DFC4140u, 0x3F0593B8u,
      0x40479AFCu, -888354599, 1869250442, 0xC44EBD0Eu, 0x3C1E5126u, 13, 0x40000000u}},
    {-161803398,
     {76, -33, 0, -12808403, 369745502, 292, 0x3F0A8E38u, 0x4088EC16u, 0xC0789B4Du, 0x3DFC4140u, 0x3F0593B8u,
      0x40479AFCu, -888354599, 1869250442, 0xC44EBD0Eu, 0x3C1E5126u, 13, 0x40000000u}},
    {1000000007,
     {57, -4, 0, 1369465447, 717491550, 2524, 0x3F44D5D8u, 0x3F0EC407u, 0x3CE59B6Bu, 0x3EC7EF51u, 0x3EC8AA90u,
      0xC0ADC846u, -326977224, 836636688, 0xC444754Bu, 0x3EDB6338u, 19, 0x40000000u}},
    {2147483646,
     {20, 2, 0, 740276827, 1369973972, 1833, 0x3F70C42Eu, 0x411F2A7Au, 0xC08195C7u, 0x3F0E2000u, 0x3F062F1Cu,
      0x3E69B467u, -1509515751, 806053164, 0xC3AEFDD0u, 0x3F6D693Au, 16, 0x40000000u}},
    {-2147483647,
     {72, 31, 0, 1198642030, 1117769585, 3624, 0x3EE26523u, 0x413E57B1u, 0x4010D443u, 0x3E9574BEu, 0x3ED17ECCu,
      0xBD9FB41Au, -1041135517, 2137491580, 0xC3A172A3u, 0x3EA1122Cu, 18, 0x40000000u}},
    {55,
     {45, 45, 0, 638924431, 1246528322, 2197, 0x3D0E9F72u, 0x410D0E56u, 0xBF0CD685u, 0x3F4FE4D3u, 0x3E1A1100u,
      0xC035B4D4u, -666776185, 204676815, 0xC4509601u, 0x3F1C6158u, 11, 0x40000000u}},
    {31337,
     {96, 17, 0, -470893661, 1788905612, 2636, 0x3F39EF61u, 0x4127B926u, 0xC0512F50u, 0x3E5DA7CBu, 0x3F2AD9A0u,
      0x4086658Cu, -2055419930, 330694594, 0xC3D1961Cu, 0x3F76D212u, 11, 0x40000000u}},
};

TEST(QuenzoRandom, StreamMatchesTheTableForManySeedsAndRanges) {
  for (const StreamRow& row : cStreamTable) {
    QuenzoRandom rand(row.seed);
    for (std::size_t i = 0; i < cSteps; ++i) {
      const ScriptStep& step = cScript[i];
      const auto lo = static_cast<float>(step.min), hi = static_cast<float>(step.max);
      int64_t got = 0;
      switch (step.kind) {
        case Step::Int:
          got = rand.Range(static_cast<int>(step.min), static_cast<int>(step.max));
          break;
        case Step::Float:
          // Comparing bits rather than values also tells 0.0 from -0.0 and leaves no tolerance for
          // rounding.
          got = std::bit_cast<uint32_t>(rand.Range(lo, hi));
          break;
        case Step::Value:
          got = std::bit_cast<uint32_t>(rand.Value());
          break;
        case Step::Gauss:
          got = std::bit_cast<uint32_t>(rand.GaussianRange(lo, hi));
          break;
      }
      // Stops at the first mismatch, since later steps continue from the same generator state and
      // would only repeat the failure.
      ASSERT_EQ(got, row.expected[i]) << "seed " << row.seed << ", step " << i;
    }
  }
}

TEST(QuenzoRandom, EmptyAndReversedIntRangesDrawNothing) {
  engine::LogCapture log;
  // The second generator is the control: it makes no call until the end, so equal results there
  // prove that neither odd range advanced the first.
  QuenzoRandom rand(3), fresh(3);
  EXPECT_EQ(rand.Range(5, 5), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // A reversed range returns min and logs an error, whereas the equal bounds above return min
  // silently.
  EXPECT_EQ(rand.Range(5, 3), 5);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "The min '5' is greater than the max 3!")) << log.Dump();
  EXPECT_EQ(rand.Range(0, 1000), fresh.Range(0, 1000));
}

TEST(QuenzoRandom, WideIntRangeTakesTwoSamples) {
  QuenzoRandom wide(11), plain(11);
  const int value = wide.Range(INT32_MIN, INT32_MAX);
  EXPECT_GE(value, INT32_MIN);
  // Two plain draws bring the control to the same place. The final comparison uses a range of 2^30
  // values, so a match by luck is very unlikely.
  plain.Value();
  plain.Value();
  EXPECT_EQ(wide.Range(0, 1 << 30), plain.Range(0, 1 << 30));
}

TEST(QuenzoRandom, IntRangeStaysBelowMax) {
  QuenzoRandom rand(99);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = rand.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  // Seven values, -3 to 3. The seed is fixed, so this cannot fail now and then by chance.
  EXPECT_EQ(seen.size(), 7u);
}

TEST(QuenzoRandom, EqualFloatBoundsDrawNothing) {
  QuenzoRandom rand(8), fresh(8);
  EXPECT_EQ(rand.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(rand.Value(), fresh.Value());
}

TEST(QuenzoRandom, ValueCanBeExactlyOne) {
  // Seed 20844's draw 204 is the integer sample 2147483636, which rounds to 1.0 in single
  // precision.
  QuenzoRandom rand(20844);
  // Consumes draws 0 to 203 and shows that each stays below 1, which leaves draw 204 as the next
  // one.
  for (int i = 0; i < 204; ++i) ASSERT_LT(rand.Value(), 1.0f);
  // Callers must allow for this value: scaling it by a count and truncating would give an index
  // one past the end.
  EXPECT_EQ(rand.Value(), 1.0f);
}

TEST(QuenzoRandom, GaussianStaysInsideItsBoundsAndCentresOnTheMiddle) {
  QuenzoRandom rand(5);
  double sum = 0;
  constexpr int cCount = 20000;
  for (int i = 0; i < cCount; ++i) {
    const float g = rand.GaussianRange(10.0f, 20.0f);
    // The bounds themselves are allowed at both ends, unlike the int range, which excludes its
    // max.
    ASSERT_GE(g, 10.0f);
    ASSERT_LE(g, 20.0f);
    sum += g;
  }
  // The middle of 10 and 20 is 15. The average of 20000 draws settles close to it, and the fixed
  // seed makes the outcome repeatable.
  EXPECT_NEAR(sum / cCount, 15.0, 0.05);
}

TEST(QuenzoRandom, GaussianWithEqualBoundsReturnsTheBound) {
  QuenzoRandom rand(21);
  // Compared for exact equality, so scaling and shifting must not introduce a rounding error when
  // the width is zero.
  for (float bound : {4.0f, -0.5f, 0.0f}) EXPECT_EQ(rand.GaussianRange(bound, bound), bound);
}

TEST(SeededShuffle, MatchesTheReferenceAndTakesOneDrawPerItem) {
  struct Case {
    int seed;
    std::vector<int> shuffled;
    // Guards the number of draws as well as the order. A loop that stopped one item early could
    // still give the same list, yet everything drawn afterwards from the same generator would
    // change.
    int nextDraw;  // Range(0, 1000) right after the shuffle
  };
  const Case cases[] = {
      {0, {7, 8, 1, 6, 5, 0, 9, 2, 3, 4}, 291},
      {5, {3, 0, 4, 7, 6, 9, 2, 5, 1, 8}, 975},
      {-77, {9, 4, 6, 0, 3, 1, 7, 2, 5, 8}, 20},
  };
  for (const Case& c : cases) {
    QuenzoRandom rand(c.seed);
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Quenzo::ListExtensions::Shuffle(list, rand);
    EXPECT_EQ(list, c.shuffled) << "seed " << c.seed;
    EXPECT_EQ(rand.Range(0, 1000), c.nextDraw) << "seed " << c.seed;
  }
}

TEST(SeededShuffle, EmptyListTakesNoDraw) {
  QuenzoRandom rand(4), fresh(4);
  std::vector<int> empty;
  Quenzo::ListExtensions::Shuffle(empty, rand);
  EXPECT_EQ(rand.Value(), fresh.Value());
}

// The digest is taken over the bytes of the string, not over its characters: the second text is
// one letter but two bytes.
TEST(HashUtils, KnownDigestsInUpperCaseHex) {
  EXPECT_EQ(HashUtils::HashString("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  // UTF-8 bytes of "é" (C3 A9).
  EXPECT_EQ(HashUtils::HashString("\xC3\xA9"), "4A99557E4033C3539DE2EB65472017CAD5F9557F7A0625A09F1C3F6E2BA69C4C");
}

TEST(HashUtils, EmptyTextGivesEmptyText) { EXPECT_EQ(HashUtils::HashString(""), ""); }

TEST(HashUtils, AnyTextGivesSixtyFourHexDigits) {
  // From one character to 4096, the result keeps the same length: 32 digest bytes at two hex
  // digits each. Lower-case digits would fail the check.
  for (const std::string& text : {std::string("x"), std::string("level 12 part hash"), std::string(4096, 'q')}) {
    const std::string hash = HashUtils::HashString(text);
    ASSERT_EQ(hash.size(), 64u);
    for (char c : hash) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << hash;
  }
}

}  // namespace
