/*
 * Runs a bar of tab buttons, each tied to a feature gate, two badges and, where there is one, a
 * page. Awake builds the buttons hidden; Init reads the gates, has MainTabMenuRules arrange them
 * and fills `_visible` and `_live`, which the later methods work from. Presses and the GoTo
 * methods end in SetTabActive, which swaps pages and moves `_activeTab`. `_initiated` keeps
 * refreshes from running before the first Init, and `_shown` marks the span from ShowHome to
 * HideHome, within which Hide and Show put the bar away and bring it back.
 */
#include "screens/menu/MainTabMenuView.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/AllCardsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "economy/CardService.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
#include "foundation/Service.h"
#include "loadout/CharacterEquipment.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/MainTabMenuRules.h"
#include "screens/menu/QuestLootSummaryViewModel.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/store/StoreViewModel.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIPlayerRecords.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
using FS = ClientServerShared::TDFeatureState;

namespace {

// `term` is a localization key, not text. Awake keeps it as `labelTerm` and ApplyLook translates
// it again on each call, which is how Relabel picks up a new language.
struct TabSpec {
  MainTabMenuType type;
  const char* term;
};
// The bar's buttons in scene order.
constexpr TabSpec cTabs[] = {
    {MainTabMenuType::Shop, "tab-shop"},           {MainTabMenuType::Equipment, "tab-equipment"},
    {MainTabMenuType::Play, "tab-play"},           {MainTabMenuType::Armory, "tab-armory"},
    {MainTabMenuType::Store, "tab-store"},         {MainTabMenuType::Social, "tab-social"},
    {MainTabMenuType::Events, "tab-events"},       {MainTabMenuType::Settings, "tab-settings"},
    {MainTabMenuType::CharacterLevel, "tab-level"}};

bool NewMeta() {
  const GameConfig* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

}  // namespace

MainTabMenuView::~MainTabMenuView() { OnDestroy(); }

void MainTabMenuView::Awake() {
  Service<HomeScreen>::Register(this, true);
  Service<MainTabMenuView>::Register(this, true);
  if (auto* ui = Service<UIService>::Get()) ui->_mainTabMenu = this;
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _bar = UiKit::Rect(transform(), "TabBar", {0.5f, 0}, {0, cBarHeight * 0.5f}, {1080, cBarHeight});
  _bar->gameObject().AddComponent<Image>()->color = Color{0.1f, 0.11f, 0.17f, 1};
  // Centred at -85 + 6 = -79, half its own height of 12 above the bar's lower edge. It is made
  // before the buttons and so takes sibling index 0, which Init counts on.
  _tabFocusIndicator = UiKit::Panel(_bar->transform(), "TabFocusIndicator", {0, 0.5f}, {0, -cBarHeight * 0.5f + 6},
                                    {200, 12}, Color{1, 0.8f, 0.25f, 1})
                           ->GetComponent<RectTransform>();
  Ref<MainTabMenuView> self(this);
  for (const TabSpec& spec : cTabs) {
    TabButton tab;
    tab.type = spec.type;
    tab.labelTerm = spec.term;
    tab.button = UiKit::MakeButton(_bar->transform(), "TabButton-" + EnumName(spec.type), Tr(spec.term), {0, 0.5f},
                                   {0, 0}, {200, 130}, Color{0.22f, 0.26f, 0.4f, 1});
    tab.label = UiKit::LabelOf(*tab.button);
    tab.label->fontSize = 38;
    const MainTabMenuType type = spec.type;
    tab.button->onClick.Subscribe(*this, [self, type] {
      if (self) self->OnPressed(type);
    });
    // Badges sit on the button's top corners, over the label, never catching a press.
    auto badge = [&](const char* name, Vector2 position, Color colour, const char* mark) {
      Image* icon = UiKit::Panel(tab.button->transform(), name, {1, 1}, position, {44, 44}, colour);
      icon->raycastTarget = false;
      UiKit::Label(icon->transform(), mark, 34);
      icon->gameObject().SetActive(false);
      return &icon->gameObject();
    };
    tab.newAlertIcon = badge("NewAlertIcon", {-26, -26}, Color{0.95f, 0.3f, 0.25f, 1}, "!");
    tab.upgradeIcon = badge("UpgradeIcon", {-26, -26}, Color{0.3f, 0.8f, 0.35f, 1}, "^");
    tab.button->gameObject().SetActive(false);
    _allTabButtons.push_back(std::move(tab));
  }
  gameObject().SetActive(false);
}

void MainTabMenuView::OnDestroy() {
  Service<HomeScreen>::Unregister(this);
  Service<MainTabMenuView>::Unregister(this);
  if (auto* ui = Service<UIService>::Get(); ui && ui->_mainTabMenu.Get() == this) ui->_mainTabMenu = nullptr;
}

// The pointer leads into `_allTabButtons`, which grows only in Awake; later calls such as Init
// change the entries in place, so it stays valid across them. Null when no button has that type.
MainTabMenuView::TabButton* MainTabMenuView::Find(MainTabMenuType type) {
  for (auto& tab : _allTabButtons)
    if (tab.type == type) return &tab;
  return nullptr;
}

const MainTabMenuView::TabButton* MainTabMenuView::Find(MainTabMenuType type) const {
  for (const auto& tab : _allTabButtons)
    if (tab.type == type) return &tab;
  return nullptr;
}

// Runs again on ShowHome, an unlock and a relabel. Gates are read first, then pages, then the
// order, and the buttons are laid out from the result. While the home is shown it also opens the
// default tab, so a caller that wants another tab must select it afterwards, as Relabel does.
void MainTabMenuView::Init() {
  auto* ui = Service<UIService>::Get();
  const GameConfig* game = ConfigFinder::Game();
  // The bar's own flags go into the title data, so every later reader sees them.
  if (const auto& title = TitleDataService::QuenzoTitleData();
      title && title->Features && title->Features->MajorFeatures) {
    auto& major = *title->Features->MajorFeatures;
    // Must come before the loop below, which reads the gates and settles from them which tabs look
    // for a page.
    MainTabMenuRules::ApplyMenuFlags(major.Settings.get(), major.CharacterLevel.get(), major.Events.get(), NewMeta(),
                                     game && game->CharacterManualLevelUpTab);
  }
  std::vector<MainTabMenuType> scene;
  for (auto& tab : _allTabButtons) {
    // A copy marked unlocked by a banner keeps its mark.
    if (!tab.state || !tab.state->Unlocked)
      tab.state = ui ? ui->GetFeatureStateForMenuType(tab.type) : std::make_shared<FS>();
    // Only a tab that owns a page looks for it; this build has no page for some of them.
    tab.page =
        ui && tab.state && MainTabMenuRules::OwnsPage(*tab.state) ? ui->GetViewModelFromType(tab.type, false) : nullptr;

    scene.push_back(tab.type);
  }
  const auto layout = MainTabMenuRules::Arrange(
      scene,
      [this](MainTabMenuType type) -> const FS* {
        const TabButton* tab = Find(type);
        return tab && tab->state ? tab->state.get() : nullptr;
      },
      _defaultTab);
  _visible = layout.visible;
  _live = layout.live;
  if (layout.defaultTabIndex < 0)
    Log::Error(fmt::format(
        "NEEDS FIX: The defualt tab is set to {0} but it could not be located in the tabs being shown in game",
        EnumName(_defaultTab)));
  // All go off first, so a tab that was visible in the last arrangement but not in this one
  // disappears.
  for (auto& tab : _allTabButtons) tab.button->gameObject().SetActive(false);
  // The 1080 units are split evenly: four tabs give 270 each, centred at 135, 405, 675 and 945
  // with buttons 258 wide. The minimum of 1 avoids dividing by zero when no tab is visible.
  const float width = 1080.0f / static_cast<float>(std::max<std::size_t>(1, _visible.size()));
  for (std::size_t i = 0; i < _visible.size(); ++i) {
    TabButton* tab = Find(_visible[i]);
    auto* rt = tab->button->GetComponent<RectTransform>();
    rt->anchoredPosition = {width * (static_cast<float>(i) + 0.5f), 0};
    rt->sizeDelta = {width - 12, 130};
    tab->button->gameObject().SetActive(true);
    // Index 0 belongs to the focus indicator, so the buttons start at 1 and follow in bar order.
    tab->button->transform().SetSiblingIndex(static_cast<int>(i) + 1);
    ApplyLook(*tab);
  }
  // Set before the last two calls, since the refresh returns at once without it. The default tab
  // opens before the refresh, so that its page already counts as open and the tab gets no badge.
  _initiated = true;
  if (_shown) GoToDefaultTab();
  RefreshMenuTabButtonsState();
}

// Redraws only the look: place and visibility stay as Init left them. `tab.page` must be settled
// first, because a page-owning tab without one gets the coming-soon look, set on a local copy of
// the gate.
void MainTabMenuView::ApplyLook(TabButton& tab) {
  if (!tab.state) return;
  // A tab whose page this build does not have is shown, dimmed, like one coming soon.
  FS shownState = *tab.state;
  if (MainTabMenuRules::OwnsPage(shownState) && !tab.page) shownState.State = FS::FeatureState::ComingSoon;
  const auto* cards = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllCardsConfig() : nullptr;
  const auto* store = Service<StoreService>::Get();
  const auto look = MainTabMenuRules::Look(shownState, Tr(tab.labelTerm), cards ? cards->ArmoryUnlockAtLevel() : 0,
                                           store && store->Config() ? store->Config()->ShopUnlockedAtLevel() : 0);
  tab.label->text = look.label;
  if (auto* group = UiKit::Group(tab.button->gameObject())) group->alpha = look.alpha;
  tab.button->interactable = !look.pressShakes;
}

void MainTabMenuView::SetTabMenuUnLockedState(TabButton& tab, bool unlocked) {
  if (!tab.state) return;
  // A copy: the title data's own gate is never changed.
  auto copy = std::make_shared<FS>(*tab.state);
  copy->Unlocked = unlocked;
  tab.state = std::move(copy);
  ApplyLook(tab);
}

// Reads the save and the current gates, not the mark in `tab.state`: that copy may carry an
// earlier mark, which would then confirm itself on the next refresh. Without player records the
// armory and the shop count as neither viewed nor reached.
bool MainTabMenuView::MarkedUnlockedNow(const TabButton& tab) {
  auto* records = Service<UIPlayerRecords>::Get();
  const auto* general = records ? records->GeneralData() : nullptr;
  switch (tab.type) {
    case MainTabMenuType::Armory: {
      const auto* cards = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllCardsConfig() : nullptr;
      const bool accessible =
          records && cards && cards->CheckIfShouldHaveAccessToArmory(records->CurrentOverallLevelNewMetaAB());
      // `false` stands in the gate's place, since for the armory and the shop viewing or access
      // decides. An armory not yet viewed but open at the player's level is marked unlocked.
      return MainTabMenuRules::MarkedUnlockedOnRefresh(tab.type, false, general && general->ArmoryUnlockedViewed,
                                                       accessible);
    }
    case MainTabMenuType::Shop:
      return MainTabMenuRules::MarkedUnlockedOnRefresh(tab.type, false, general && general->ShopUnlockedViewed,
                                                       records && records->CheckIfShouldHaveAccessToShop());
    default: {
      auto* ui = Service<UIService>::Get();
      const auto current = ui ? ui->GetFeatureStateForMenuType(tab.type) : nullptr;
      return MainTabMenuRules::MarkedUnlockedOnRefresh(tab.type, current && current->Unlocked, false, false);
    }
  }
}

void MainTabMenuView::HideBadges(TabButton& tab) {
  if (tab.newAlertIcon) tab.newAlertIcon->SetActive(false);
  if (tab.upgradeIcon) tab.upgradeIcon->SetActive(false);
}

// Settles the lock mark first and the badge second, for tabs in `_live` only; a tab that is merely
// visible keeps the look Init gave it.
void MainTabMenuView::RefreshMenuTabButtonsState() {
  if (!_initiated) return;
  for (MainTabMenuType type : _live) {
    TabButton* tab = Find(type);
    if (!tab) continue;
    if (const bool unlocked = MarkedUnlockedNow(*tab); !tab->state || tab->state->Unlocked != unlocked) {
      SetTabMenuUnLockedState(*tab, unlocked);
      if (!unlocked) Log::Info(fmt::format("[MainTabMenu] The {0} tab is locked again until it opens", EnumName(type)));
    }
    // Hidden before the open page is skipped, so a badge lit earlier does not stay on the active
    // tab.
    HideBadges(*tab);
    // The open page's counts were just stored: it has nothing new to point at.
    if (type == _activeTab && tab->page && tab->page->gameObject().activeSelf()) continue;
    const auto badge = BadgeFor(type);
    if (tab->newAlertIcon) tab->newAlertIcon->SetActive(badge == MainTabMenuRules::Badge::Alert);
    if (tab->upgradeIcon) tab->upgradeIcon->SetActive(badge == MainTabMenuRules::Badge::Upgrade);
  }
}

// Gathers the inputs and leaves the verdict to MainTabMenuRules. A missing page, hero or player
// config gives no badge, and a tab type without a case here has none either.
MainTabMenuRules::Badge MainTabMenuView::BadgeFor(MainTabMenuType type) {
  using Rules = MainTabMenuRules;
  auto* quests = CurrentQuestProgression();
  const int furthestQuest = quests ? quests->FurthestQuestCompleteNumber() : 0;
  switch (type) {
    case MainTabMenuType::Equipment: {
      auto* page = FindScreen<EquipmentViewModel>();
      auto* equipment = HeroEquipment();
      if (!page || !equipment) return Rules::Badge::None;
      return Rules::EquipmentBadge(page->HasNewEquipmentSinceLastViewed(),
                                   page->CanAffordEquipmentUpgradeSinceLastViewed(), page->HasViewedEquipmentTutorial(),
                                   equipment->CurrentlyEquippedItems().empty());
    }
    case MainTabMenuType::Store: {
      auto* store = FindScreen<StoreViewModel>();
      if (!store) return Rules::Badge::None;
      return Rules::StoreBadge(store->CanAffordEquipmentChestWithKeySinceLastViewed(),
                               store->HasViewedEquipmentChestKeyTutorial(), furthestQuest);
    }
    case MainTabMenuType::CharacterLevel: {
      Character* hero = PlayerCharacter();
      const auto* properties = hero ? hero->CharacterProperties() : nullptr;
      const auto* player = ConfigFinder::Player();
      if (!properties || !player) return Rules::Badge::None;
      const int level = properties->CharacterLevel();
      // Asks for progress toward the level above the current one: at level 4 it reads the value
      // for 5.
      return Rules::CharacterLevelBadge(properties->GetXPProgressForLevel(level + 1), level,
                                        player->GetMaxLevelForCharacter());
    }
    case MainTabMenuType::Armory: {
      auto* progression = Service<ProgressionService>::Get();
      auto* data = progression ? progression->PlayerData() : nullptr;
      const bool viewed = data && data->PlayerGeneralData() && data->PlayerGeneralData()->ArmoryUnlockedViewed;
      const auto* cards = Service<CardService>::Get();
      return Rules::ArmoryBadge(viewed, ArmoryViewModel::HasNewCardsSinceLastViewed(),
                                cards && cards->HasEnoughBoosterCardsForAnyCardUpgrade());
    }
    default:
      return Rules::Badge::None;
  }
}

void MainTabMenuView::Update() {
  if (!_shown || !_initiated) return;
  const float now = Time::unscaledTime();
  // At most four checks a second, as each may search for screens and cast a ray.
  // `_lessonCheckedAt` starts at -1, so the first one is not held back.
  if (now - _lessonCheckedAt < 0.25f) return;
  _lessonCheckedAt = now;
  TabButton* tab = Find(MainTabMenuType::Equipment);
  if (!tab || !tab->page || std::find(_live.begin(), _live.end(), MainTabMenuType::Equipment) == _live.end()) return;
  // The pointer waits until nothing covers the tab, so its hole leads to the tab itself.
  if (EquipmentLessonDue() && !EquipmentLessonPointerShown() && Reachable(*tab)) StartMenuTabButtonTutorial(*tab);
}

// Casts a ray at the middle of the button and climbs from whatever it hits through the parents, so
// a hit on the label or another child counts as the button. A screen lying on top gives a hit
// outside this chain and answers false, as does no hit at all.
bool MainTabMenuView::Reachable(const TabButton& tab) {
  auto* ui = World::Current().Find<UiSystem>();
  auto* rect = tab.button ? tab.button->GetComponent<RectTransform>() : nullptr;
  if (!ui || !rect) return false;
  for (GameObject* hit = ui->Raycast(rect->screenRect().center()); hit;
       hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
    if (hit == &tab.button->gameObject()) return true;
  return false;
}

// Shared by Update, which then places the pointer, and OnPressed, which then refuses the other
// tabs. It is false without the page or the hero's equipment, so their absence does not block the
// bar.
bool MainTabMenuView::EquipmentLessonDue() {
  auto* page = FindScreen<EquipmentViewModel>();
  auto* equipment = HeroEquipment();
  return page && equipment &&
         MainTabMenuRules::EquipmentTabTutorialDue(page->HasNewEquipmentSinceLastViewed(),
                                                   page->HasViewedEquipmentTutorial(),
                                                   equipment->CurrentlyEquippedItems().empty());
}

void MainTabMenuView::StartMenuTabButtonTutorial(TabButton& tab) {
  Button* button = tab.button.Get();
  if (!button) return;
  button->interactable = false;
  _pagingEnabled = false;
  Ref<Button> ref(button);
  Log::Info(fmt::format("[MainTabMenu] The lesson points at the {0} tab", EnumName(tab.type)));
  PointEquipmentLessonAt(button->GetComponent<RectTransform>(), 0, 10, [ref] {
    if (ref) ref->interactable = true;
  });
}

bool MainTabMenuView::AlertShown(MainTabMenuType type) const {
  const TabButton* tab = Find(type);
  return tab && tab->newAlertIcon && tab->newAlertIcon->activeSelf();
}

bool MainTabMenuView::UpgradeShown(MainTabMenuType type) const {
  const TabButton* tab = Find(type);
  return tab && tab->upgradeIcon && tab->upgradeIcon->activeSelf();
}

std::string MainTabMenuView::TabLabel(MainTabMenuType type) const {
  const TabButton* tab = Find(type);
  return tab && tab->label ? tab->label->text : std::string();
}

bool MainTabMenuView::TabPressable(MainTabMenuType type) const {
  const TabButton* tab = Find(type);
  return tab && tab->button && tab->button->interactable;
}

void MainTabMenuView::Relabel() {
  // The labels the gates set (a locked tab's "Level 3") come back with the arrangement.
  if (_initiated) {
    // Remembered because Init moves `_activeTab` to the default tab while the home is shown. The
    // old tab is taken up again only if it still has a page after the arrangement.
    const MainTabMenuType active = _activeTab;
    Init();
    if (active != _activeTab && Find(active) && Find(active)->page) SetTabActive(active);
  }
}

// May be a page that is hidden at the moment, so OnPressed checks `activeSelf` too. Null when the
// active tab has no page.
ViewModel* MainTabMenuView::ActivePage() const {
  const TabButton* tab = Find(_activeTab);
  return tab ? tab->page.Get() : nullptr;
}

// The one place that changes `_activeTab`. A tab without a page leaves everything as it was, with
// the previous page still open.
void MainTabMenuView::SetTabActive(MainTabMenuType type) {
  TabButton* tab = Find(type);
  if (!tab || !tab->page) return;
  if (TabButton* previous = Find(_activeTab); previous && previous != tab) {
    if (previous->page) previous->page->Hide();
    auto* rt = previous->button->GetComponent<RectTransform>();
    rt->anchoredPosition = {rt->anchoredPosition.x, 0};
  }
  _activeTab = type;
  HideBadges(*tab);
  tab->page->Show();
  tab->page->transform().SetAsLastSibling();
  auto* rt = tab->button->GetComponent<RectTransform>();
  rt->anchoredPosition = {rt->anchoredPosition.x, cSelectedYMovement};
  // The indicator takes the button's x and is 8 narrower: with four tabs, 258 - 8 = 250. Its own
  // height and y stay.
  _tabFocusIndicator->anchoredPosition = {rt->anchoredPosition.x, _tabFocusIndicator->anchoredPosition.y};
  _tabFocusIndicator->sizeDelta = {rt->sizeDelta.x - 8, _tabFocusIndicator->sizeDelta.y};
  // The header and the bar stay over the page they opened, so "=" keeps its press.
  if (auto* header = FindScreen<MainMenuViewModel>(); header && header->gameObject().activeSelf())
    header->transform().SetAsLastSibling();
  transform().SetAsLastSibling();
}

void MainTabMenuView::OnPressed(MainTabMenuType type) {
  // The vibration comes before the checks, so a refused press is still felt; the click sound waits
  // until the press has passed them.
  if (auto* vibration = Service<VibrationController>::Get()) vibration->MediumVibration();
  auto* ui = Service<UIService>::Get();
  if (ui && !ui->AllowMenuControl()) return;
  // While the equipment lesson is due only its tab is taken.
  if (type != MainTabMenuType::Equipment && EquipmentLessonDue()) return;
  if (type == _activeTab && ActivePage() && ActivePage()->gameObject().activeSelf()) return;
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericClick");
  SetTabActive(type);
  if (auto* page = FindScreen<EquipmentViewModel>();
      type == MainTabMenuType::Equipment && page && !page->HasViewedEquipmentTutorial())
    page->ShowTutorial();
  // Keys from a quest past the first are taught on the chest they open, once.
  if (auto* store = FindScreen<StoreViewModel>(); type == MainTabMenuType::Store && store) {
    auto* progression = Service<ProgressionService>::Get();
    auto* quests = progression ? progression->QuestProgression() : nullptr;
    // A furthest quest of 1 is not enough, 2 is. `StartedStoreTutorial` keeps a lesson already
    // begun from being started again before it is marked as viewed.
    if (quests && quests->FurthestQuestCompleteNumber() > 1 && store->EquipmentChestKeysOwned() > 0 &&
        !store->HasViewedEquipmentChestKeyTutorial() && !store->StartedStoreTutorial())
      store->ShowTutorial();
  }
}

void MainTabMenuView::GoToDefaultTab() { SetTabActive(_defaultTab); }

// Selects the play tab by its page alone, without asking the gate as GoToTab does. Under the new
// meta mode the quest-complete display is skipped.
void MainTabMenuView::GoToQuestTab(bool questComplete) {
  SetTabActive(MainTabMenuType::Play);
  if (questComplete && !NewMeta())
    if (auto* quests = FindScreen<QuestSelectViewModel>()) quests->ShowQuestComplete();
}

void MainTabMenuView::GoToTab(MainTabMenuType type) {
  const TabButton* tab = Find(type);
  if (tab && tab->state && tab->state->Unlocked) SetTabActive(type);
}

Component* MainTabMenuView::FindVisibleTabButton(MainTabMenuType menuType) const {
  for (MainTabMenuType type : _visible)
    if (type == menuType)
      if (const TabButton* tab = Find(type)) return tab->button.Get();
  return nullptr;
}

// Finds the tab by its button, such as FindVisibleTabButton hands out. Init keeps the marked copy,
// but the refresh at its end asks MarkedUnlockedNow again, so a live tab ends unlocked only if
// that agrees.
void MainTabMenuView::UnlockTabMenuSequence(Component* tabButton) {
  for (auto& tab : _allTabButtons)
    if (tab.button.Get() == tabButton && tab.state) {
      auto unlocked = std::make_shared<FS>(*tab.state);
      unlocked->Unlocked = true;
      tab.state = unlocked;
      Log::Info(fmt::format("[MainTabMenu] The {0} tab is unlocked", EnumName(tab.type)));
      Init();
      return;
    }
}

void MainTabMenuView::ShowHome(bool questComplete) {
  // Set before Init, which opens the default tab only while the home is shown; Hide, Show and
  // Update also depend on it.
  _shown = true;
  gameObject().SetActive(true);
  Init();
  // The battle's HUD has no place over the home.
  if (auto* hud = FindScreen<InGameViewModel>()) hud->Hide();
  if (auto* header = FindScreen<MainMenuViewModel>()) header->Show();
  GoToQuestTab(questComplete);
  // Repeated here because SetTabActive stops before raising anything when the play tab has no
  // page.
  if (auto* header = FindScreen<MainMenuViewModel>()) header->transform().SetAsLastSibling();
  transform().SetAsLastSibling();
  // Back from a quest, what it brought in is listed over the home, once.
  if (auto* loot = FindScreen<QuestLootSummaryViewModel>(); loot && loot->HasResourceToShow())
    ShowScreenOnTop<QuestLootSummaryViewModel>();
  Log::Info(questComplete ? "[MainTabMenu] Home shows the quest just completed" : "[MainTabMenu] Home shows");
}

// `_shown` stays true, which lets Show bring the bar back; after HideHome both do nothing until
// the next ShowHome.
void MainTabMenuView::Hide() {
  if (!_shown) return;
  if (ViewModel* page = ActivePage()) page->Hide();
  gameObject().SetActive(false);
}

void MainTabMenuView::Show(bool goToDefaultTab) {
  if (!_shown) return;
  gameObject().SetActive(true);
  if (goToDefaultTab) {
    GoToDefaultTab();
  } else if (ViewModel* page = ActivePage()) {
    page->Show();
    transform().SetAsLastSibling();
  }
  RefreshMenuTabButtonsState();
}

// Hides the pages of all tabs, not just the active one, and clears `_shown`, so Update no longer
// looks for the lesson.
void MainTabMenuView::HideHome() {
  _shown = false;
  for (auto& tab : _allTabButtons)
    if (tab.page) tab.page->Hide();
  if (auto* header = FindScreen<MainMenuViewModel>()) header->Hide();
  gameObject().SetActive(false);
}

}  // namespace Quenzo
