// The program players get: a release build of the game carries no developer tools at all,
// not even unreachable ones.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/devtools/DevTools.h"

namespace server_test {
namespace {

TEST(ReleaseGame, TheProgramHoldsNoneOfTheDeveloperToolsTexts) {
  if (Quenzo::DevToolsBuilt()) GTEST_SKIP() << "a developer build holds the tools";
  std::ifstream in(QUENZO_GAME_BIN, std::ios::binary | std::ios::ate);
  ASSERT_TRUE(in) << QUENZO_GAME_BIN;
  // Read whole: a character at a time, a sanitizer build's program took 85 s.
  std::string program(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  ASSERT_TRUE(in.read(program.data(), static_cast<std::streamsize>(program.size()))) << QUENZO_GAME_BIN;
  ASSERT_GT(program.size(), 1000u);
  EXPECT_NE(program.find("[LoadingController]"), std::string::npos) << "the search reads the program's texts";
  // The hidden trigger, the panel, the progress wipe, the clock skips and the shortcuts.
  for (const char* text : {"Times Pressed On Debug Button", "DevToolsCanvas", "Restting progress",
                           "Skipping time by one day", "DEVShortcut: Gained equipment"})
    EXPECT_EQ(program.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace server_test
