/*
 * Hooks the armory, card info, card unlocked and pack opening screens into the home's view stack
 * and gives them short names that open them on request. AttachCardScreens has to run first, since
 * the openers look for screens that it adds. The openers act through the same presses and services
 * as play does, and report whether the screen came up. Packs take a separate path:
 * CardPackPresentation listens to the pack service and passes on what it hears to the opening
 * screen.
 */
#include "screens/cards/CardScreens.h"

#include "combat/CardData.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/cards/AbilityAssignCardPack.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardInfoViewModel.h"
#include "screens/cards/CardUI.h"
#include "screens/cards/CardUnlockedViewModel.h"
#include "screens/cards/OpenKelvaPackViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

using namespace engine;

namespace {

// The Armory tab where the meta has one, else the screen over the home.
bool OpenArmory() {
  if (!HomeScreenUp()) return false;
  auto* menu = Service<MainTabMenuView>::Get();
  // The press can leave the armory inactive, so success is read from the screen itself; if it is
  // not showing, control falls through to the plain push below.
  if (menu && menu->FindVisibleTabButton(MainTabMenuType::Armory)) {
    menu->OnPressed(MainTabMenuType::Armory);
    if (auto* armory = FindScreen<ArmoryViewModel>(); armory && armory->gameObject().activeSelf()) return true;
  }
  if (!ShowScreenOnTop<ArmoryViewModel>()) return false;
  // The home's bar stays over the page.
  if (menu) menu->transform().SetAsLastSibling();
  return true;
}

// The armory's first card pressed, as the player presses it.
bool OpenCardInfo() {
  if (!OpenArmory()) return false;
  auto* armory = FindScreen<ArmoryViewModel>();
  // The list is tested before front(), which is undefined on an empty container.
  if (!armory || armory->ActiveCardUIs().empty()) return false;
  armory->ActiveCardUIs().front()->OnPressedCardUI();
  auto* info = FindScreen<CardInfoViewModel>();
  return info && info->gameObject().activeSelf();
}

// A free pack, as the armory's video gives one.
bool OpenPack() {
  if (!HomeScreenUp()) return false;
  auto* packs = Service<CardPackService>::Get();
  if (!packs) return false;
  // Nothing here shows the pack screen. It appears through the OnCardPackOpened subscription that
  // CardPackPresentation::Update makes, so that link has to exist before this can succeed.
  packs->OpenCardPack(KelvaPackTier::Free, false, nullptr, false);
  auto* screen = FindScreen<OpenKelvaPackViewModel>();
  return screen && screen->gameObject().activeSelf();
}

// Uses the cards already owned as the list to present, so the screen can be seen without unlocking
// anything.
bool OpenCardUnlocked() {
  if (!HomeScreenUp()) return false;
  auto* cards = Service<CardService>::Get();
  auto* screen = PushScreenToTop<CardUnlockedViewModel>();
  if (!cards || !screen) return false;
  screen->Show(cards->OwnedCardData(), nullptr);
  return true;
}

}  // namespace

void AttachCardScreens(ViewStack& stack) {
  AddStackedScreen<ArmoryViewModel>(stack, "ArmoryViewModel");
  AddStackedScreen<CardInfoViewModel>(stack, "CardInfoViewModel");
  AddStackedScreen<CardUnlockedViewModel>(stack, "CardUnlockedViewModel");
  AddStackedScreen<OpenKelvaPackViewModel>(stack, "OpenKelvaPackViewModel");
  GameObject::Create("CardPackPresentation", &stack.transform())->AddComponent<CardPackPresentation>();
  GameObject::Create("AbilityCardPackPresentation", &stack.transform())->AddComponent<AbilityCardPackPresentation>();
}

// The openers capture nothing, which lets them be passed as plain function pointers.
void RegisterCardScreenKinds(const std::function<void(const char*, bool (*)())>& add) {
  add("armory", OpenArmory);
  add("card-info", OpenCardInfo);
  add("pack-opening", OpenPack);
  add("card-unlocked", OpenCardUnlocked);
}

// Tries again on each update until the pack service is registered, so the component may be created
// before the service.
void CardPackPresentation::Update() {
  if (_linked) return;
  auto* packs = Service<CardPackService>::Get();
  if (!packs) return;
  // Without this flag a new handler would be added on each update, and one opened pack would be
  // shown many times over.
  _linked = true;
  // The screen is looked up when the event comes rather than kept, so no pointer to it can go
  // stale here.
  packs->OnCardPackOpened.Subscribe(*this, [](KelvaPackTier tier, const CardPackData& pack, bool hasMoreToOpen) {
    if (auto* screen = PushScreenToTop<OpenKelvaPackViewModel>()) screen->Show(tier, pack, hasMoreToOpen, nullptr);
  });
}

}  // namespace Quenzo
