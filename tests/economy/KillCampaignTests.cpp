#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "config/AllQuestsConfig.h"
#include "data/ClientInventory.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "economy/EconomyConfig.h"
#include "economy/EconomyRun.h"
#include "economy/GrantCommit.h"
#include "economy/LevelRewardTrack.h"
#include "economy/PinataManager.h"
#include "progression/QuestProgression.h"

namespace Quenzo::economy_test {
namespace {

using engine::PlayerPrefs;

constexpr int cGems = 40000;  // what the player starts with
constexpr int cStars = 600;
constexpr const char* cSeededKey = "kill-campaign-seeded";
constexpr const char* cPinata = "pinata-tier1";  // pays 200 runes and 5 gems
constexpr int cPinatas = 100;
constexpr int cPurchasesPerPinata = 6;

// The uses left of the pinata in an inventory list.
int PinatasIn(const ItemInstanceList& list) {
  int left = 0;
  for (const auto& instance : list)
    if (instance && instance->ItemId == cPinata) left += instance->RemainingUses.value_or(0);
  return left;
}

// The player's inventory beside the economy run, as the boot chain makes it, and the pinata
// opening the store's pinata row starts.
struct PinataShelf {
  PinataShelf() {
    holder = engine::GameObject::Create("Profile");
    profile = holder->AddComponent<ProfileService>();
    profile->SetItemCatalogue([](const std::string& itemId) -> const CatalogBaseConfig* {
      const EconomyConfig* economy = FindEconomyConfig();
      return economy ? economy->FindItemConfig(itemId) : nullptr;
    });
    profile->Init();
    profile->ClientPlayerInfo()->LoadDataFromLocalStorage();
  }
  ~PinataShelf() { engine::DestroyImmediate(holder); }
  PinataShelf(const PinataShelf&) = delete;
  PinataShelf& operator=(const PinataShelf&) = delete;
  ClientInventory& Inventory() const { return *profile->ClientPlayerInfo()->ClientInventory(); }
  int Left() const {
    const InventoryItem* item = Inventory().ContainersInventory().Get(cPinata);
    return item && item->Instance ? item->Instance->RemainingUses.value_or(0) : 0;
  }
  bool Open() { return PinataManager(profile, nullptr).UnlockPinata(InventoryItem{cPinata, nullptr, nullptr}); }

  engine::GameObject* holder = nullptr;
  ProfileService* profile = nullptr;
};

QuestConfig* FirstQuest() { return ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromIndex(0); }

// One step of a player's session, chosen by what the save holds, so that a session killed
// anywhere goes on where the disk says it is: claim, open, buy packs, a chest, runes.
// `onStep` hears of each step as it starts, and whether it opens a pinata.
bool PlayOneStep(EconomyRun& run, PinataShelf& shelf, const std::function<void(bool)>& onStep) {
  onStep(false);
  auto& general = *run.data.PlayerGeneralData();
  auto* quest = run.progression->QuestProgression();
  if (!PlayerPrefs::HasKey(cSeededKey)) {
    // The won pinatas reach the disk in the seeding's one write.
    ClientInventory::DeferredWrites once(shelf.Inventory());
    GrantCommits::Batch batch;
    run.currency->AwardCurrencyInstant(CurrencyType::HC, cGems);
    run.currency->AwardCurrencyInstant(CurrencyType::STARC, cStars);
    quest->SetCanClaimRewardForLevel(FirstQuest(), 1);
    shelf.Inventory().GrantItemLocally(cPinata, cPinatas);
    PlayerPrefs::SetInt(cSeededKey, 1);
    GrantCommits::Request();
    return true;
  }
  if (quest->CanClaimRewardForLevel(FirstQuest(), 1)) return LevelRewardTrack().ClaimAll() == 1;
  // A pinata after every few purchases while any are left, so the kills meet openings all
  // through the campaign.
  const int purchases = (cGems - run.currency->HardCurrency()) / 10 + (cStars - run.currency->StarCurrency()) / 30 +
                        general.StoreChestOpenedCount;
  if (shelf.Left() > 0 && purchases >= (cPinatas - shelf.Left()) * cPurchasesPerPinata) {
    onStep(true);
    return shelf.Open();
  }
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
  int gems = 0, runes = 0, stars = 0, equipment = 0, chestRolls = 0, midPacksLeft = 0, boosters = 0, claimed = 0,
      pinatasLeft = 0;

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
    a.pinatasLeft = PinatasIn(ClientInventory::FromJson(PlayerPrefs::GetString("inventory")));
    PlayerPrefs::ResetInMemory();
    return a;
  }
  void Check(int kill) const {
    SCOPED_TRACE("after kill " + std::to_string(kill));
    if (!seeded) {
      EXPECT_EQ(gems + runes + stars + equipment + boosters + claimed + pinatasLeft, 0);
      return;
    }
    // Runes come from gems (100 for 10), the level reward (200) and each pinata (200 runes
    // and 5 gems); chests cost 500.
    EXPECT_GE(pinatasLeft, 0);
    EXPECT_LE(pinatasLeft, cPinatas);
    EXPECT_EQ(10 * gems + runes + 500 * equipment - 200 * claimed - 250 * Opened(), 10 * cGems);
    EXPECT_EQ(equipment, chestRolls) << "one roll, one item";
    // Two Mid packs for 30 stars; each opened pack brought 50 copies.
    EXPECT_EQ(boosters % 50, 0);
    EXPECT_EQ(stars + 15 * midPacksLeft + 15 * (boosters / 50), cStars);
    EXPECT_LE(claimed, 1);
  }
  int Opened() const { return seeded ? cPinatas - pinatasLeft : 0; }
};

// How a session ended.
struct Session {
  bool killed = false;
  bool inPinata = false;     // killed in an opening's write, before its rename
  bool afterPinata = false;  // killed just after an opening's write
};

// A session in a child process that dies by SIGKILL at its `killAt`-th write of the store:
// before the rename (odd) or just after it (even). It tells the parent, through a pipe, of
// each step it starts: a pinata's opening ('P') or another ('o').
Session KilledSession(const std::filesystem::path& file, int killAt) {
  PlayerPrefs::ResetInMemory();
  int marks[2];
  if (::pipe(marks) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(marks[0]);
    {
      // The harness starts the store empty: the file is opened after it.
      engine::Harness harness;
      if (!PlayerPrefs::Open(file)) ::_exit(3);
      EconomyRun run;
      PinataShelf shelf;
      int writes = 0;
      PlayerPrefs::SetBeforeRenameHook([&] {
        ++writes;
        if (writes == (killAt + 1) / 2 && killAt % 2 == 1) ::raise(SIGKILL);
        return true;
      });
      auto mark = [&](bool pinata) {
        const char c = pinata ? 'P' : 'o';
        if (::write(marks[1], &c, 1) != 1) ::_exit(4);
      };
      while (PlayOneStep(run, shelf, mark))
        if (killAt % 2 == 0 && writes >= killAt / 2) ::raise(SIGKILL);
    }
    ::_exit(0);
  }
  ::close(marks[1]);
  char last = 0, c = 0;
  while (::read(marks[0], &c, 1) == 1) last = c;
  ::close(marks[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  Session session;
  session.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  session.inPinata = session.killed && last == 'P' && killAt % 2 == 1;
  session.afterPinata = session.killed && last == 'P' && killAt % 2 == 0;
  return session;
}

TEST(KillCampaign, TwoHundredKillsNeverLoseNorDoubleAGrant) {
  engine::Application::SetPlaying(true);
  const auto file =
      std::filesystem::temp_directory_path() / ("quenzo-kill-campaign-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  std::mt19937 moments(38);
  std::uniform_int_distribution<int> killAt(1, 40);
  int kills = 0, inPinata = 0, afterPinata = 0;
  int opened = 0;
  for (int round = 0; round < 200; ++round) {
    const Session session = KilledSession(file, killAt(moments));
    kills += session.killed ? 1 : 0;
    inPinata += session.inPinata ? 1 : 0;
    afterPinata += session.afterPinata ? 1 : 0;
    const Audit audit = Audit::Read(file);
    audit.Check(round + 1);
    EXPECT_GE(audit.Opened(), opened) << "an opening on the disk is never undone";
    opened = audit.Opened();
    if (HasFatalFailure() || HasFailure()) break;
  }
  const Audit last = Audit::Read(file);
  EXPECT_EQ(kills, 200) << "every session was killed before the script ran out";
  EXPECT_GT(last.equipment, 0);
  EXPECT_GT(last.boosters, 0);
  EXPECT_EQ(last.claimed, 1);
  EXPECT_GT(last.Opened(), 0);
  EXPECT_GT(inPinata, 0) << "some kills fell inside a pinata opening's write";
  EXPECT_GT(afterPinata, 0) << "and some just after its write";
  std::cout << "[ kills ] " << kills << " kills (" << inPinata << " inside a pinata opening's write, " << afterPinata
            << " just after it); on the disk: " << last.gems << " gems, " << last.runes << " runes, " << last.stars
            << " stars, " << last.equipment << " equipment, " << last.boosters << " boosters, " << last.claimed
            << " level reward claimed, " << last.Opened() << " pinatas opened, " << last.pinatasLeft << " left\n";
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace Quenzo::economy_test
