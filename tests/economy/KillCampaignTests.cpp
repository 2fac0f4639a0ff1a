#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "config/AllQuestsConfig.h"
#include "economy/EconomyRun.h"
#include "economy/GrantCommit.h"
#include "economy/LevelRewardTrack.h"
#include "progression/QuestProgression.h"

namespace Quenzo::economy_test {
namespace {

using engine::PlayerPrefs;

constexpr int cGems = 40000;  // what the player starts with
constexpr int cStars = 600;
constexpr const char* cSeededKey = "kill-campaign-seeded";

QuestConfig* FirstQuest() { return ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromIndex(0); }

// One step of a player's session, chosen by what the save holds, so that a session killed
// anywhere goes on where the disk says it is: claim, open, buy packs, a chest, runes.
bool PlayOneStep(EconomyRun& run) {
  auto& general = *run.data.PlayerGeneralData();
  auto* quest = run.progression->QuestProgression();
  if (!PlayerPrefs::HasKey(cSeededKey)) {
    GrantCommits::Batch batch;
    run.currency->AwardCurrencyInstant(CurrencyType::HC, cGems);
    run.currency->AwardCurrencyInstant(CurrencyType::STARC, cStars);
    quest->SetCanClaimRewardForLevel(FirstQuest(), 1);
    PlayerPrefs::SetInt(cSeededKey, 1);
    GrantCommits::Request();
    return true;
  }
  if (quest->CanClaimRewardForLevel(FirstQuest(), 1)) return LevelRewardTrack().ClaimAll() == 1;
  if (general.MidCardBoosterPacksStillToOpen > 0) {
    run.packs->OpenCardPack(KelvaPackTier::Mid, false, nullptr);
    return true;
  }
  auto buy = [&](const char* id) { run.store->UserSelectedItemToPurchase(*run.Item(id)); };
  if (run.currency->StarCurrency() >= 30) return buy("cardpack_mid_2"), true;
  if (run.currency->SoftCurrency() >= 500) return buy("chest-common"), true;
  if (run.currency->HardCurrency() >= 10) return buy("rune"), true;
  return false;
}

// What the disk holds must add up: every balance equals what was delivered for it.
struct Audit {
  bool seeded = false;
  int gems = 0, runes = 0, stars = 0, equipment = 0, chestRolls = 0, midPacksLeft = 0, boosters = 0, claimed = 0;

  static Audit Read(const std::filesystem::path& file) {
    PlayerPrefs::ResetInMemory();
    EXPECT_TRUE(PlayerPrefs::Open(file));
    Audit a;
    a.seeded = PlayerPrefs::HasKey(cSeededKey);
    ClientPlayerData data;
    data.LoadDataFromStorage();
    a.gems = data.PlayerCurrencyData()->HardCurrency;
    a.runes = data.PlayerCurrencyData()->SoftCurrency;
    a.stars = data.PlayerCurrencyData()->StarCurrency;
    a.equipment = static_cast<int>(data.PlayerEquipmentData()->OwnedEquipment.size());
    a.chestRolls = data.PlayerGeneralData()->StoreChestOpenedCount;
    a.midPacksLeft = data.PlayerGeneralData()->MidCardBoosterPacksStillToOpen;
    for (const auto& card : data.PlayerEquipmentData()->AllAvailablePlayerCardsData)
      a.boosters += card->BoosterQuantityForLevelOwned;
    a.claimed = static_cast<int>(data.PlayerGeneralData()->ClaimedLevelRewards.size());
    PlayerPrefs::ResetInMemory();
    return a;
  }
  void Check(int kill) const {
    SCOPED_TRACE("after kill " + std::to_string(kill));
    if (!seeded) {
      EXPECT_EQ(gems + runes + stars + equipment + boosters + claimed, 0);
      return;
    }
    // Runes come from gems (100 for 10) and the level reward (200); chests cost 500.
    EXPECT_EQ(10 * gems + runes + 500 * equipment - 200 * claimed, 10 * cGems);
    EXPECT_EQ(equipment, chestRolls) << "one roll, one item";
    // Two Mid packs for 30 stars; each opened pack brought 50 copies.
    EXPECT_EQ(boosters % 50, 0);
    EXPECT_EQ(stars + 15 * midPacksLeft + 15 * (boosters / 50), cStars);
    EXPECT_LE(claimed, 1);
  }
};

// A session in a child process that dies by SIGKILL at its `killAt`-th write of the store:
// before the rename (odd) or just after it (even). Returns whether it was killed.
bool KilledSession(const std::filesystem::path& file, int killAt) {
  PlayerPrefs::ResetInMemory();
  const pid_t child = ::fork();
  if (child == 0) {
    {
      // The harness starts the store empty: the file is opened after it.
      engine::Harness harness;
      if (!PlayerPrefs::Open(file)) ::_exit(3);
      EconomyRun run;
      int writes = 0;
      PlayerPrefs::SetBeforeRenameHook([&] {
        ++writes;
        if (writes == (killAt + 1) / 2 && killAt % 2 == 1) ::raise(SIGKILL);
        return true;
      });
      while (PlayOneStep(run))
        if (killAt % 2 == 0 && writes >= killAt / 2) ::raise(SIGKILL);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KillCampaign, TwoHundredKillsNeverLoseNorDoubleAGrant) {
  engine::Application::SetPlaying(true);
  const auto file =
      std::filesystem::temp_directory_path() / ("quenzo-kill-campaign-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  std::mt19937 moments(38);
  std::uniform_int_distribution<int> killAt(1, 40);
  int kills = 0;
  for (int round = 0; round < 200; ++round) {
    kills += KilledSession(file, killAt(moments)) ? 1 : 0;
    Audit::Read(file).Check(round + 1);
    if (HasFatalFailure() || HasFailure()) break;
  }
  const Audit last = Audit::Read(file);
  EXPECT_EQ(kills, 200) << "every session was killed before the script ran out";
  EXPECT_GT(last.equipment, 0);
  EXPECT_GT(last.boosters, 0);
  EXPECT_EQ(last.claimed, 1);
  std::cout << "[ kills ] " << kills << " kills; on the disk: " << last.gems << " gems, " << last.runes << " runes, "
            << last.stars << " stars, " << last.equipment << " equipment, " << last.boosters << " boosters, "
            << last.claimed << " level reward claimed\n";
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace Quenzo::economy_test
