/*
 * Checks swapping, shuffling and random names through properties that hold whatever the random
 * outcome. Numbers builds 0 to n-1, and IsPermutationOfRange compares a sorted copy with that
 * list, so a lost or doubled item shows up. Only the seeded case compares exact orders, using two
 * engines started from one seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "foundation/GeneralUtils.h"
#include "foundation/ListExtensions.h"

namespace Quenzo {
namespace {

std::vector<int> Numbers(int n) {
  std::vector<int> v(n);
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// Takes the list by value because sorting would destroy the order under test. {2, 0, 1} sorts to
// {0, 1, 2} and passes; {0, 0, 2} fails.
bool IsPermutationOfRange(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v == Numbers(static_cast<int>(v.size()));
}

TEST(ListExtensions, SwapExchangesTwoItems) {
  std::vector<std::string> v{"a", "b", "c"};
  ListExtensions::Swap(v, 0, 2);
  EXPECT_EQ(v, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(ListExtensions, UnseededShufflesKeepEveryItemAndDoMove) {
  auto list = Numbers(20);
  ListExtensions::Shuffle(list);
  EXPECT_TRUE(IsPermutationOfRange(list));

  std::mt19937 random(1234);
  auto seeded = Numbers(20);
  ListExtensions::Shuffle(seeded, random);
  EXPECT_TRUE(IsPermutationOfRange(seeded));
  EXPECT_NE(seeded, Numbers(20));  // 1 in 20! to stay put

  auto again = Numbers(20);
  std::mt19937 sameRandom(1234);
  ListExtensions::Shuffle(again, sameRandom);
  EXPECT_EQ(again, seeded);
}

TEST(GeneralUtils, ShuffleListKeepsEveryItem) {
  auto list = Numbers(30);
  GeneralUtils::ShuffleList(list);
  EXPECT_TRUE(IsPermutationOfRange(list));
  EXPECT_NE(list, Numbers(30));
  std::vector<int> one{5}, none;
  GeneralUtils::ShuffleList(one);
  GeneralUtils::ShuffleList(none);
  EXPECT_EQ(one, std::vector<int>{5});
  EXPECT_TRUE(none.empty());
}

TEST(GeneralUtils, RandomStringIsAFileStyleName) {
  // The requested length has no effect on the result: even 0 and 40 must give eight characters, a
  // dot and three more.
  for (int length : {0, 3, 10, 40}) {
    const std::string name = GeneralUtils::RandomString(length);
    ASSERT_EQ(name.size(), 12u) << name;
    EXPECT_EQ(name[8], '.');
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (i == 8) continue;
      EXPECT_TRUE((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9')) << name;
    }
  }
  EXPECT_NE(GeneralUtils::RandomString(10), GeneralUtils::RandomString(10));
}

}  // namespace
}  // namespace Quenzo
