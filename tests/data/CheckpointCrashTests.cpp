/*
 * Forks a child that commits numbered checkpoints without end, kills it with SIGKILL after a
 * random wait, then reopens the same prefs file in the parent to see what survived. The child
 * reports a number through a pipe only after its save succeeded, so the store may be at most one
 * ahead of the last report. The next child carries on from the file the killed one left, so the
 * numbering runs on through the rounds.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "data/ClientPlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Quenzo {
namespace {

using namespace ClientServerShared;
using engine::PlayerPrefs;

ClientPlayerData::QuestCatalogue NoQuests() {
  return {[](const std::string&) -> std::optional<int> { return std::nullopt; }, [] { return false; }};
}

// The counter a checkpoint carries in every one of its four parts, or -1 when they differ.
int CheckpointNumberInStore() {
  auto general = ClientPlayerData::GetPlayerGeneralDataFromStorage();
  auto equipment = ClientPlayerData::GetPlayerEquipmentDataFromStorage();
  auto active = ClientPlayerData::GetPlayerActiveQuestDataFromStorage();
  auto history = ClientPlayerData::GetPlayerQuestHistoryDataFromStorage();
  // With no part stored the answer is 0, the state before any commit. A store holding only some of
  // the parts is a mixture and gives -1.
  if (!general && !equipment && !active && !history) return 0;
  if (!general || !equipment || !active || !history || equipment->OwnedEquipment.size() != 1) return -1;
  const int n = general->TotalXPGained;
  // The history map gains one key per checkpoint, q1 to qn, so at checkpoint 3 it must hold 3
  // entries.
  const bool whole = equipment->OwnedEquipment[0].ItemLevel == n && active->BricksBrokenInQuest == n &&
                     history->QuestFurthestCheckpointReached.size() == static_cast<size_t>(n);
  return whole ? n : -1;
}

[[noreturn]] void CommitForever(const std::filesystem::path& file, int reportFd) {
  engine::Log::SetConsoleEnabled(false);
  PlayerPrefs::ResetInMemory();
  PlayerPrefs::Open(file);
  ClientPlayerData data(NoQuests());
  data.LoadDataFromStorage();
  for (;;) {
    const int n = data.PlayerGeneralData()->TotalXPGained + 1;
    data.PlayerGeneralData()->TotalXPGained = n;
    data.PlayerEquipmentData()->OwnedEquipment = {CharacterEquipmentData{"seed", "id", "eq", n}};
    data.PlayerActiveQuestData()->BricksBrokenInQuest = n;
    data.PlayerQuestHistoryData()->QuestFurthestCheckpointReached["q" + std::to_string(n)] = n;
    data.CreatePlayerGeneralDataCheckpoint();
    data.CreatePlayerEquipmentDataCheckpoint();
    data.CreatePlayerActiveQuestDataCheckpoint();
    data.CreatePlayerQuestHistoryDataCheckpoint();
    // The report follows the save, so a kill between the two leaves the store one ahead of the
    // pipe. _exit ends the forked child without running the exit handlers it inherited from the
    // test process.
    if (!data.SaveCheckpointsToDisk()) _exit(3);
    if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
  }
}

TEST(CheckpointCrash, AStoreKilledAtRandomMomentsHoldsThePreviousOrTheNewCheckpointWhole) {
  const auto dir = std::filesystem::temp_directory_path() / ("quenzo_crash_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "prefs.json";
  std::mt19937 rng(20261227);
  std::uniform_int_distribution<int> waitMicros(0, 4000);

  int committed = 0;  // the last checkpoint the child reported as written
  for (int kill = 0; kill < 200; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      CommitForever(file, fds[1]);
    }
    ::close(fds[1]);
    // The parent has closed its own write end by now. With that end still open, the draining loop
    // further down would block instead of ending once the child is dead.
    int n;
    // Every other child is let finish one checkpoint first, so the run gets on also where a
    // commit takes longer than the longest wait (a sanitizer build).
    if (kill % 2 == 1 && ::read(fds[0], &n, sizeof n) == sizeof n) committed = n;
    ::usleep(static_cast<useconds_t>(waitMicros(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that left through _exit(3) or _exit(4) was not killed by a signal, so a failed save
    // or report stops the test here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    while (::read(fds[0], &n, sizeof n) == sizeof n) committed = n;
    ::close(fds[0]);

    PlayerPrefs::ResetInMemory();
    PlayerPrefs::Open(file);
    const int inStore = CheckpointNumberInStore();
    ASSERT_TRUE(inStore == committed || inStore == committed + 1)
        << "kill " << kill << ": store holds " << inStore << ", last reported " << committed;
    // The store's number becomes the new baseline: when a child dies after saving 8 but before
    // reporting it, committed goes from 7 to 8 and the next child writes 9.
    committed = inStore;
    ASSERT_FALSE(std::filesystem::exists(dir / "prefs.json.corrupt")) << "kill " << kill;
  }
  EXPECT_GT(committed, 0);
  PlayerPrefs::ResetInMemory();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Quenzo
