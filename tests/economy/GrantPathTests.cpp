#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game's sources, beside the content folder the build names.
fs::path SourceRoot() { return fs::path(QUENZO_CONTENT_DIR).parent_path() / "src"; }

// Files (relative to src/) whose text matches `pattern`, outside the economy's own folder.
std::set<std::string> FilesMatching(const std::regex& pattern) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    const std::string rel = fs::relative(entry.path(), SourceRoot()).generic_string();
    if (rel.rfind("economy/", 0) == 0) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    if (std::regex_search(text.str(), pattern)) files.insert(rel);
  }
  return files;
}

// Every grant of the game takes the store's one path; these are its callers outside the
// economy. A new caller is added here on purpose, never by accident.
TEST(GrantPath, TheCallersOfTheStoresGrantPathAreTheseAndNoOthers) {
  const std::set<std::string> expected = {
      "level/objects/Dropper.cpp",                                     // resources sold at the level's end
      "level/objects/PlayerResources.cpp",                             // battle loot: currency pickups
      "level/objects/placed/ItemSelectionChest.cpp",                   // the item chosen from a chest
      "progression/CutsceneOverworldBossComplete.cpp",                 // the boss reward of the overworld
      "progression/encounters/DevilTraderOfferEncounter.cpp",          // the devil's item
      "progression/encounters/WheelOfFortuneTraderEncounter.cpp",      // the prize wheel's prize
      "screens/cards/ArmoryViewModel.cpp",                             // the bought packs opened on the armory's show
      "screens/encounters/MarketTraderExchangeResourceViewModel.cpp",  // the coins the trader pays for the bag
      "screens/equipment/EquipmentRecycleViewModel.cpp",               // the runes and scrolls of a recycle
      "screens/level/LevelCompleteNewMetaViewModel.cpp",               // a level's coin reward
      "screens/rewards/AwardStoreItemViewModel.cpp",                   // a gift box's store items, on the claim
      "screens/store/StoreUIItem.cpp",                                 // a tile's purchase, key and video grant
      "screens/store/SpecialOfferStoreItem.cpp",                       // a shop offer's purchase
      "screens/store/StoreUIPackItem.cpp",                             // a pack tile's purchase
      "shell/autoplay/EconomyRound.cpp",                               // the bot's claims, packs and purchases
      "shell/autoplay/EconomyTour.cpp",                                // the packs the bot opens at home
  };
  EXPECT_EQ(
      FilesMatching(std::regex(R"(ProcessItems?\(|UserSelectedItemToPurchase\(|ClaimAll\(|OpenRemainingCardPacks\()")),
      expected);
}

// Outside the economy a balance changes only through the store's path; the wallet stays as
// the fallback of code that runs without a store (a battle opened alone).
TEST(GrantPath, NoCodeOutsideTheEconomyChangesABalanceOrGrantsCardsDirectly) {
  const std::set<std::string> fallbacks = {
      "level/objects/Dropper.cpp",
      "level/objects/PlayerResources.cpp",
      "screens/level/LevelCompleteNewMetaViewModel.cpp",
  };
  EXPECT_EQ(FilesMatching(std::regex(R"(AwardCurrency\()")), fallbacks);
  EXPECT_EQ(FilesMatching(std::regex(R"(AddSoftCurrency\(|AddHardCurrency\(|AwardCurrencyInstant\()")),
            std::set<std::string>{});
  EXPECT_EQ(FilesMatching(std::regex(R"(GrantCardToPlayer\(|GiveCardQuantityToPlayer\(|OwnedEquipment\.push_back)")),
            std::set<std::string>{});
}

}  // namespace
