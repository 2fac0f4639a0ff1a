#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Prefs.h"

using namespace engine;

namespace {

// Raises `signal` in its third frame, as a terminal's Ctrl-C or a service manager would,
// and notes what the game sees after it.
class Interrupter : public Component {
 public:
  int signal = SIGINT;
  int updates = 0;
  bool quitHookRan = false;
  void Update() override {
    if (++updates == 3) {
      PlayerPrefs::SetString("progress", "kept");
      std::raise(signal);
    }
  }
  void OnApplicationQuit() override { quitHookRan = true; }
};

bool HandlerIsDefault(int signal) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler == SIG_DFL;
}

// Ctrl-C and SIGTERM each end the loop after the frame they came in, run the quit hooks and
// write the preferences store, then give the signal back its default action.
TEST(MainLoop, ASignalToStopEndsTheGameCleanlyAfterTheFrameItCameIn) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
    const auto prefs = std::filesystem::temp_directory_path() /
                       ("quenzo-main-loop-" + std::to_string(::getpid()) + "-" + std::to_string(signal) + ".json");
    std::filesystem::remove(prefs);
    Harness h;
    ASSERT_TRUE(PlayerPrefs::Open(prefs));
    auto* stopper = GameObject::Create("Interrupter")->AddComponent<Interrupter>();
    stopper->signal = signal;
    LoopOptions options;
    options.maxFrames = 100;
    const std::int64_t ran = RunMainLoop(h.world(), options, nullptr);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(stopper->updates, 3);
    EXPECT_TRUE(stopper->quitHookRan);
    EXPECT_TRUE(HandlerIsDefault(signal));
    std::ifstream in(prefs);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("kept"), std::string::npos) << text.str();
    PlayerPrefs::ResetInMemory();
    std::filesystem::remove(prefs);
  }
}

}  // namespace
