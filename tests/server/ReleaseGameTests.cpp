// The program players get: a release build of the game carries no developer tools at all,
// not even unreachable ones.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "shell/devtools/DevTools.h"

namespace server_test {
namespace {

TEST(ReleaseGame, TheProgramHoldsNoneOfTheDeveloperToolsTexts) {
  if (Quenzo::DevToolsBuilt()) GTEST_SKIP() << "a developer build holds the tools";
  std::ifstream in(QUENZO_GAME_BIN, std::ios::binary);
  ASSERT_TRUE(in) << QUENZO_GAME_BIN;
  const std::string program((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(program.size(), 1000u);
  EXPECT_NE(program.find("[LoadingController]"), std::string::npos) << "the search reads the program's texts";
  // The hidden trigger, the panel, the progress wipe, the clock skips and the shortcuts.
  for (const char* text : {"Times Pressed On Debug Button", "DevToolsCanvas", "Restting progress",
                           "Skipping time by one day", "DEVShortcut: Gained equipment"})
    EXPECT_EQ(program.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace server_test
