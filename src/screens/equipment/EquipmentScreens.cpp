/*
 * Connects the equipment screens to the rest of the program: it attaches them to the main view
 * stack, registers openers for them by name, and gives them shared lookups and the lesson pointer.
 * The openers depend on the home check stored by RegisterEquipmentScreenKinds, and most go through
 * the equipment page before placing their own screen on top. The lookups pass null along at each
 * step, so callers test one result instead of the whole chain. Openers answer false when something
 * they need is absent.
 */
#include "screens/equipment/EquipmentScreens.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "loadout/CharacterEquipment.h"
#include "screens/Screens.h"
#include "screens/equipment/CharacterStatsInfoViewModel.h"
#include "screens/equipment/EquipmentFuseViewModel.h"
#include "screens/equipment/EquipmentInfoViewModel.h"
#include "screens/equipment/EquipmentRTEnviroment.h"
#include "screens/equipment/EquipmentRecycleViewModel.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/equipment/FuseRTEnvironment.h"
#include "screens/equipment/FusedItemInfoViewModel.h"
#include "screens/gacha/GachaEnvironmentScene.h"
#include "screens/menu/MainTabMenuView.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

using namespace engine;
using Data = ClientServerShared::CharacterEquipmentData;

namespace {

// Empty until RegisterEquipmentScreenKinds fills it. Calling an empty std::function throws, so the
// openers test it before they call it.
std::function<bool()>& HomeUp() {
  static std::function<bool()> up;
  return up;
}

// Goes through the home's tab button as a player would, and reports success only if the page then
// says it is being viewed. A tab button that is not visible counts as failure.
bool OpenEquipmentPage() {
  if (!HomeUp() || !HomeUp()()) return false;
  auto* home = Service<MainTabMenuView>::Get();
  if (home && home->FindVisibleTabButton(MainTabMenuType::Equipment)) {
    home->OnPressed(MainTabMenuType::Equipment);
    return FindScreen<EquipmentViewModel>() && FindScreen<EquipmentViewModel>()->ViewingEquipmentScreen();
  }
  return false;
}

// The item an information screen shows: the first owned one, else a catalogue item to look at.
Data ShownItem(int level) {
  // Picks the owned item with the highest level. The comparison is strict, so on a tie the earlier
  // one stays: levels 2, 5, 5 give the second item. `level` is not used on this path.
  if (auto* equipment = HeroEquipment(); equipment && !equipment->OwnedEquipment().empty()) {
    Data owned = equipment->OwnedEquipment().front();
    for (const auto& item : equipment->OwnedEquipment())
      if (item.ItemLevel > owned.ItemLevel) owned = item;
    return owned;
  }
  // With nothing owned, an item is put together from the catalogue's first entry at the requested
  // level. If the catalogue is absent or empty, only the level is filled in.
  Data look;
  const auto* catalogue = EquipmentCatalogue();
  if (catalogue && !catalogue->AllEquipmentConfigs.empty() && catalogue->AllEquipmentConfigs.front()) {
    const auto& config = *catalogue->AllEquipmentConfigs.front();
    look.EquipmentID = config.EquipmentID;
    look.ItemUniqueID = config.UniqueID;
    look.ItemTier = config.ItemTier;
    look.EquipmentType = config.EquipmentType;
  }
  look.ItemLevel = level;
  return look;
}

bool OpenItemInfo() {
  if (!OpenEquipmentPage()) return false;
  auto* info = EnsureScreenOnTop<EquipmentInfoViewModel>("EquipmentInfoViewModel");
  if (!info) return false;
  info->ShowEquipmentInfoWithResultStats(ShownItem(1), true);
  return true;
}

bool OpenFuse() {
  if (!OpenEquipmentPage()) return false;
  // The page opens the fuse screen itself, so success is judged by whether that screen can be
  // found afterwards.
  if (auto* page = FindScreen<EquipmentViewModel>()) page->OnPressOpenFuse();
  return FindScreen<EquipmentFuseViewModel>() != nullptr;
}

bool OpenRecycle() {
  if (!OpenEquipmentPage()) return false;
  auto* recycle = EnsureScreenOnTop<EquipmentRecycleViewModel>("EquipmentRecycleViewModel");
  if (!recycle) return false;
  Data item = ShownItem(3);
  // An item at level 1 has no upgrades to refund, so the copy is raised to level 3 to give the
  // popup something to show. `item` is a local copy; the owned item keeps its level.
  if (item.ItemLevel < 2) item.ItemLevel = 3;
  recycle->Show(item, nullptr);
  return true;
}

bool OpenStats() {
  if (!OpenEquipmentPage()) return false;
  if (auto* page = FindScreen<EquipmentViewModel>()) page->OnPressShowAllAttributeInfo();
  return true;
}

// A gold chest opened in the gacha scene over the catalogue's first piece, to look at: nothing
// is granted.
bool OpenGacha() {
  // Needs the home to be up but not the equipment page, as the sequence plays in its own scene.
  if (!HomeUp() || !HomeUp()()) return false;
  auto* gacha = GachaEnvironmentScene::Current();
  const auto* catalogue = EquipmentCatalogue();
  if (!gacha || !catalogue || catalogue->AllEquipmentConfigs.empty()) return false;
  gacha->ShowChestGachaSequence(std::shared_ptr<ItemConfig>(catalogue->AllEquipmentConfigs.back()), true);
  return true;
}

}  // namespace

Character* PlayerHero() {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

// Null when there is no player controller, no hero, or no equipment part on the hero.
CharacterEquipment* HeroEquipment() {
  Character* hero = PlayerHero();
  return hero ? hero->GetPart<CharacterEquipment>() : nullptr;
}

const AllEquipmentConfig* EquipmentCatalogue() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllEquipmentConfig() : nullptr;
}

// Looks up by ID and tier together, since the same ID can be asked for at different tiers. An item
// without an ID is looked up as an empty string.
std::shared_ptr<EquipmentConfig> EquipmentConfigOf(const Data& item) {
  const auto* catalogue = EquipmentCatalogue();
  return catalogue ? catalogue->GetEquipmentConfigFromID(item.EquipmentID.value_or(""), item.ItemTier) : nullptr;
}

std::string TypeIconOf(EquipmentType type) {
  const auto* catalogue = EquipmentCatalogue();
  if (!catalogue) return {};
  switch (type) {
    case EquipmentType::Helmet:
      return catalogue->HelmetIcon;
    case EquipmentType::Armour:
      return catalogue->ArmourIcon;
    case EquipmentType::BackPiece:
      return catalogue->BackPieceIcon;
  }
  // Reached for a type that has no case above; the caller gets an empty icon name, as it does
  // without a catalogue.
  return {};
}

void CommitEquipmentChange() { GrantCommits::Request(); }

// Shows the tutorial screen around `target` and runs `onInPosition` once the pointer has arrived.
// The callback also runs when the pointer cannot be shown.
void PointEquipmentLessonAt(RectTransform* target, float delay, float extraHeight, std::function<void()> onInPosition) {
  ViewStack* stack = MainViewStack();
  auto* highlight = stack ? stack->GetViewModelAndPushToTop<ScreenTutorialViewModel>() : nullptr;
  if (!highlight || !target) {
    Log::Error("[EquipmentViewModel] No lesson pointer to show; the lesson runs without it");
    // The lesson waits for this callback, so it is called here too; without it the lesson would
    // stop at this step.
    if (onInPosition) onInPosition();
    return;
  }
  // Its routine runs on it, so it is up before the routine starts.
  highlight->ViewModel::Show();
  highlight->transform().SetAsLastSibling();
  highlight->StartRoutine(highlight->TransitionInScreenSpaceTarget(
      target, delay, extraHeight, 0,
      [arrived = std::move(onInPosition)](RectTransform*) {
        if (arrived) arrived();
      },
      true));
}

void EndEquipmentLessonPointer() {
  ViewStack* stack = MainViewStack();
  // Asks whether the screen is on the stack before fetching it, so ending a lesson that never
  // showed a pointer does nothing.
  if (stack && stack->HasViewModel<ScreenTutorialViewModel>()) stack->GetViewModel<ScreenTutorialViewModel>()->Hide();
}

// Reads the screen's own switch only; a parent that is switched off does not count.
bool EquipmentLessonPointerShown() {
  ViewStack* stack = MainViewStack();
  return stack && stack->HasViewModel<ScreenTutorialViewModel>() &&
         stack->GetViewModel<ScreenTutorialViewModel>()->gameObject().activeSelf();
}

void AttachEquipmentScreens() {
  ViewStack* stack = MainViewStack();
  if (!stack) {
    Log::Error("[EquipmentScreens] No view stack for the equipment screens");
    return;
  }
  // Each stage is made only when none is registered, so an existing one is reused. They come
  // before the screens, which can then find them from the start.
  if (!EquipmentRTEnviroment::Current()) EquipmentRTEnviroment::Create();
  if (!FuseRTEnvironment::Current()) FuseRTEnvironment::Create();
  if (!GachaEnvironmentScene::Current()) GachaEnvironmentScene::Create();
  AddStackedScreen<EquipmentViewModel>(*stack, "EquipmentViewModel");
  AddStackedScreen<EquipmentFuseViewModel>(*stack, "EquipmentFuseViewModel");
  AddStackedScreen<EquipmentInfoViewModel>(*stack, "EquipmentInfoViewModel");
  AddStackedScreen<EquipmentRecycleViewModel>(*stack, "EquipmentRecycleViewModel");
  AddStackedScreen<FusedItemInfoViewModel>(*stack, "FusedItemInfoViewModel");
  AddStackedScreen<CharacterStatsInfoViewModel>(*stack, "CharacterStatsInfoViewModel");
}

void RegisterEquipmentScreenKinds(ScreenKindRegistry& screens, const std::function<bool()>& homeUp) {
  // Stored as a copy, because the openers run later, after the caller's argument may be gone.
  HomeUp() = homeUp;
  screens.Add("equipment", OpenEquipmentPage);
  screens.Add("item-info", OpenItemInfo);
  screens.Add("fuse", OpenFuse);
  screens.Add("recycle", OpenRecycle);
  screens.Add("stats", OpenStats);
  screens.Add("gacha", OpenGacha);
}

}  // namespace Quenzo
