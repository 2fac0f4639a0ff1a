/*
 * Builds the equipment page in code and keeps it in step with the hero's equipment. Awake makes
 * the widgets once and leaves the page switched off; Show runs Init, picks the items tab, refills
 * slots and grid, and wakes the stage that renders the hero. Equip and unequip requests follow one
 * path: change the hero's equipment, commit, dress the stage again, refresh the page, then put the
 * grid's scroll position back. Two counts kept in PlayerPrefs record what was there at the last
 * visit, and the "since last viewed" questions compare against them.
 */
#include "screens/equipment/EquipmentViewModel.h"

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "config/EquipmentConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "loadout/CharacterEquipment.h"
#include "screens/Screens.h"
#include "screens/equipment/AbilitiesScrollAreaController.h"
#include "screens/equipment/CharacterItemSlotContainer.h"
#include "screens/equipment/CharacterItemsScrollAreaController.h"
#include "screens/equipment/CharacterItemsSlotScrollRow.h"
#include "screens/equipment/CharacterSelectUI.h"
#include "screens/equipment/CharacterStatsInfoViewModel.h"
#include "screens/equipment/DummyEquipmentSlotController.h"
#include "screens/equipment/EquipmentCharacterDisplay.h"
#include "screens/equipment/EquipmentFuseViewModel.h"
#include "screens/equipment/EquipmentRTEnviroment.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquippableDestinationContainer.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// SetActiveTab swaps these two colours between the tab buttons, so Awake's starting colours have
// to match the default view, Equipment.
constexpr Color cActiveTab{0.25f, 0.5f, 0.9f, 1};
constexpr Color cNormalTab{0.22f, 0.26f, 0.4f, 1};
constexpr float cWornSlotSize = 150;

// Adds a button anchored to the parent's top left corner, so a positive x goes right and a
// negative y goes down. The handler is tied to the owner component through Subscribe.
template <class F>
Button* PageButton(Component& owner, Transform& parent, const char* name, const char* label, Vector2 position,
                   Vector2 size, Color colour, F onPress) {
  auto* button = UiKit::MakeButton(parent, name, label, {0, 1}, position, size, colour);
  if (auto* text = UiKit::LabelOf(*button)) text->fontSize = 34;
  button->onClick.Subscribe(owner, std::move(onPress));
  return button;
}

// The save's general record, where the tutorial's flag is kept (null before a profile).
ClientServerShared::PlayerGeneralData* GeneralRecord() {
  // Each link of the chain may be missing, and the first null ends the walk with a null result, so
  // callers must check before reading or writing the flag.
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* data = info ? info->ClientPlayerData() : nullptr;
  return data ? data->PlayerGeneralData().get() : nullptr;
}

}  // namespace

// Maps an item type to its worn slot. The result is null for a type without a slot here and also
// when the slot's Ref is empty, which is why RefreshAllEquipmentUI tests it before use.
EquippableDestinationContainer* EquipmentDestinations::For(EquipmentType type) const {
  switch (type) {
    case EquipmentType::Helmet:
      return HelmetEquippableDestinationContainer.Get();
    case EquipmentType::Armour:
      return ArmourEquippableDestinationContainer.Get();
    case EquipmentType::BackPiece:
      return CapeEquippableDestinationContainer.Get();
  }
  return nullptr;
}

// Creates the whole widget tree by hand. The order matters where one widget feeds another: the
// sort button must exist before the grid controller borrows its label, and the fuse button before
// its alert is placed on it.
void EquipmentViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  // The page may sit on an object that has no RectTransform yet; everything below is laid out
  // against this one, stretched over its parent.
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.12f, 0.13f, 0.2f, 1};
  auto& t = transform();
  auto* frame = UiKit::Panel(t, "CharacterRenderFrame", {0, 1}, {390, -560}, {460, 520}, Color{0.08f, 0.09f, 0.14f, 1});
  _characterRenderImage =
      UiKit::Fill(frame->transform(), "CharacterRenderImage")->gameObject().AddComponent<RawImage>();
  _characterRenderImage->color = Color{0.2f, 0.24f, 0.36f, 1};
  const struct {
    EquipmentType type;
    const char* name;
    // Slot centres are 180 apart and each slot is 150 high, which leaves a gap of 30: the helmet
    // slot covers -305 to -455 and the armour slot starts at -485.
    float y;
  } worn[] = {{EquipmentType::Helmet, "WornHelmetSlot", -380},
              {EquipmentType::Armour, "WornArmourSlot", -560},
              {EquipmentType::BackPiece, "WornCapeSlot", -740}};
  for (const auto& w : worn) {
    auto* slot = EquippableDestinationContainer::BuildFor(t, w.name, {0, 1}, {95, w.y}, cWornSlotSize, w.type, true);
    switch (w.type) {
      case EquipmentType::Helmet:
        _equipmentDestinations.HelmetEquippableDestinationContainer = slot;
        break;
      case EquipmentType::Armour:
        _equipmentDestinations.ArmourEquippableDestinationContainer = slot;
        break;
      case EquipmentType::BackPiece:
        _equipmentDestinations.CapeEquippableDestinationContainer = slot;
        break;
    }
  }
  _equipmentCharacterDisplay = EquipmentCharacterDisplay::Build(t);
  // The playable characters under the hero's numbers.
  _characterSelectUI = CharacterSelectUI::Build(t, {1, 1}, {-250, -745}, {470, 150});
  // The handlers below capture this Ref and not the bare pointer, and test it first, so a press
  // that arrives after the page is destroyed does nothing.
  Ref<EquipmentViewModel> self(this);
  _equipmentButton = PageButton(*this, t, "EquipmentTabButton", "ITEMS", {145, -890}, {250, 90}, cActiveTab, [self] {
    if (self) self->OnPressEquipment();
  });
  _abilitiesButton =
      PageButton(*this, t, "AbilitiesTabButton", "ABILITIES", {405, -890}, {250, 90}, cNormalTab, [self] {
        if (self) self->OnPressAbilities();
      });
  PageButton(*this, t, "EquipmentStatsButton", "STATS", {665, -890}, {250, 90}, Color{0.3f, 0.35f, 0.5f, 1}, [self] {
    if (self) self->OnPressShowAllAttributeInfo();
  });
  auto* fuse =
      PageButton(*this, t, "EquipmentFuseButton", "FUSE", {925, -890}, {250, 90}, Color{0.5f, 0.3f, 0.75f, 1}, [self] {
        if (self) self->OnPressOpenFuse();
      });
  auto* alert =
      UiKit::Panel(fuse->transform(), "FuseAvailableAlert", {1, 1}, {-10, -10}, {36, 36}, Color{0.95f, 0.3f, 0.25f, 1});
  // The badge overlaps the button's corner; without this it would take the taps that land on it
  // instead of letting them reach FUSE.
  alert->raycastTarget = false;
  UiKit::Label(alert->transform(), "!", 28);
  _fuseAvailableAlert = &alert->gameObject();
  _fuseAvailableAlert->SetActive(false);
  _sortButton =
      PageButton(*this, t, "EquipmentSortButton", "TIER", {960, -985}, {200, 70}, Color{0.25f, 0.3f, 0.45f, 1}, [self] {
        if (self && self->_characterItemsScrollerController)
          self->_characterItemsScrollerController->OnPressedOrganizationButton();
      });
  UiKit::Label(UiKit::Rect(t, "GridTitle", {0, 1}, {200, -985}, {360, 70})->transform(), "YOUR ITEMS", 38,
               TextAnchor::MiddleLeft);
  // The grid fills the page between its title and the home's tab bar.
  const float gridTop = 1030, gridBottom = 185;
  // The grid's height is what is left of a 1920 high layout: 1920 - 1030 - 185 = 705. Its centre
  // then lies at 185 + 352.5 = 537.5 above the bottom edge. The abilities list takes the same
  // rectangle, as only one of the two is shown at a time.
  const Vector2 gridSize{1040, 1920 - gridTop - gridBottom};
  _characterItemsScrollerController = CharacterItemsScrollAreaController::Build(
      t, "CharacterItemsScroller", {0.5f, 0}, {0, gridBottom + gridSize.y * 0.5f}, gridSize,
      CharacterEquipmentMode::EquipmentScreen);
  // The grid gets the sort button's label, so the text on that button is in the grid controller's
  // hands from here on.
  _characterItemsScrollerController->_organizationButtonText = UiKit::LabelOf(*_sortButton);
  // Both pages have to agree on the sort order. This page stores it for its next refill, and the
  // fuse page is told too if it already exists; if it does not, OnPressOpenFuse hands the order
  // over later.
  _characterItemsScrollerController->OnOrganizationChanged = [self](CharacterEquipmentOrganizationType order) {
    if (!self) return;
    self->SetCurrentOrganizationType(order);
    if (auto* fusePage = FindScreen<EquipmentFuseViewModel>()) fusePage->SetCurrentOrganizationType(order);
  };
  _abilitiesScrollerController = AbilitiesScrollAreaController::Build(t, "AbilityScroller", {0.5f, 0},
                                                                      {0, gridBottom + gridSize.y * 0.5f}, gridSize);
  _abilitiesScrollerController->gameObject().SetActive(false);
  auto* empty = UiKit::Rect(t, "EmptyEquipmentAreaPanel", {0.5f, 0}, {0, gridBottom + gridSize.y * 0.5f}, {900, 200});
  UiKit::Label(empty->transform(), "Nothing here yet: items from chests show up here", 36);
  _emptyEquipmentAreaPanel = &empty->gameObject();
  _emptyEquipmentAreaPanel->SetActive(false);
  _dummyEquipmentSlotController = DummyEquipmentSlotController::Build(t, cWornSlotSize);
  // Switched off last, once all children are in place; Show brings the page up.
  gameObject().SetActive(false);
}

// Runs its body once, however often it is called. Show and the badge questions all call it, so it
// may run before the page was ever opened. Until it has run, SetActiveTab returns without doing
// anything.
void EquipmentViewModel::Init() {
  if (_initiated) return;
  _initiated = true;
  // The dark placeholder tint from Awake would darken the rendered hero, because an image's colour
  // multiplies its texture.
  if (_characterRenderImage) _characterRenderImage->color = Color::white;
  if (_characterSelectUI) _characterSelectUI->Init(_equipmentCharacterDisplay.Get());
}

CharacterItemsScrollAreaController* EquipmentViewModel::ItemsController() const {
  return _characterItemsScrollerController.Get();
}
AbilitiesScrollAreaController* EquipmentViewModel::AbilitiesController() const {
  return _abilitiesScrollerController.Get();
}
EquipmentCharacterDisplay* EquipmentViewModel::CharacterDisplay() const { return _equipmentCharacterDisplay.Get(); }
bool EquipmentViewModel::EmptyPanelShown() const { return ObjectShown(_emptyEquipmentAreaPanel.Get()); }
bool EquipmentViewModel::FuseAlertShown() const { return ObjectShown(_fuseAvailableAlert.Get()); }
// True while the icon of an item being equipped is still on its way to the slot.
bool EquipmentViewModel::Flying() const {
  return _dummyEquipmentSlotController && _dummyEquipmentSlotController->Travelling();
}

// The steps depend on each other: Init unlocks SetActiveTab, the refresh fills the slots, and the
// stage is switched on before it is dressed and its texture taken.
void EquipmentViewModel::Show() {
  ViewModel::Show();
  // Without hero equipment there is nothing to fill in. The method stops before Init, the stage
  // and the viewing flag, so ViewingEquipmentScreen is not set by such a call.
  if (!HeroEquipment()) return;
  Init();
  if (auto* hud = FindScreen<InGameViewModel>()) hud->Hide();
  SetActiveTab(CurrentEquipmentView::Equipment);
  RefreshAllEquipmentUI();
  // Storing both counts marks the present state as seen. With 5 owned items stored here,
  // HasNewEquipmentSinceLastViewed answers false until the hero owns at least 6.
  PlayerPrefs::SetInt(cUpgradesAvailable, EquipmentUpgradesAvaiable());
  PlayerPrefs::SetInt(cEquipmentCountLastViewed, static_cast<int>(HeroEquipment()->OwnedEquipment().size()));
  if (auto* stage = EquipmentRTEnviroment::Current()) {
    stage->ToggleEquipmentRTEnvironmentActiveState(true);
    if (_characterSelectUI) _characterSelectUI->Refresh();
    // The default character is shown just on the first visit, and only if the display has none
    // yet; later visits keep the character chosen before.
    if (!_characterShown && _equipmentCharacterDisplay && !_equipmentCharacterDisplay->ActiveCharacterConfig())
      _equipmentCharacterDisplay->ShowCharacter();
    _characterShown = true;
    // Comes after ShowCharacter so that the worn items go onto the character now standing on the
    // stage.
    DressStage();
    if (auto texture = stage->TargetTexture()) SwitchRenderTexture(texture);
  }
  _viewingEquipmentScreen = true;
}

// Turns the stage off together with the page, so the hero's camera does not go on rendering for a
// picture nobody sees.
void EquipmentViewModel::Hide() {
  ViewModel::Hide();
  _viewingEquipmentScreen = false;
  if (auto* stage = EquipmentRTEnviroment::Current()) stage->ToggleEquipmentRTEnvironmentActiveState(false);
}

// Passes the currently worn items to the stage. It does nothing while either the stage or the
// hero's equipment is missing, so it can be called after each change without checks.
void EquipmentViewModel::DressStage() {
  auto* stage = EquipmentRTEnviroment::Current();
  auto* equipment = HeroEquipment();
  if (stage && equipment) stage->RefreshEquipment(equipment->CurrentlyEquippedItems());
}

void EquipmentViewModel::SetDetaultView() {
  SetActiveTab(CurrentEquipmentView::Equipment);
  RefreshAllEquipmentUI();
}

// Shows one list and hides the other, then fills the visible one. The sort button goes with the
// items tab, since the order applies to items and not to abilities.
void EquipmentViewModel::SetActiveTab(CurrentEquipmentView view) {
  if (!_initiated) return;
  const bool equipment = view == CurrentEquipmentView::Equipment;
  if (_equipmentButton) _equipmentButton->GetComponent<Image>()->color = equipment ? cActiveTab : cNormalTab;
  if (_abilitiesButton) _abilitiesButton->GetComponent<Image>()->color = equipment ? cNormalTab : cActiveTab;
  UiKit::SetActive(_characterItemsScrollerController.Get(), equipment);
  UiKit::SetActive(_abilitiesScrollerController.Get(), !equipment);
  UiKit::SetActive(_sortButton.Get(), equipment);
  // Must be stored here because RefreshAllEquipmentUI reads it to decide whether the item grid
  // needs refilling.
  _currentEquipmentView = view;
  // Stays false when the chosen controller is missing, so the empty notice appears in that case as
  // well as for an empty list.
  bool hasRows = false;
  if (equipment) {
    if (auto* grid = _characterItemsScrollerController.Get()) {
      // GenerateData comes before PopulateEquipmentData, and HasActiveRows is asked last, when the
      // rows reflect the current equipment and sort order. RefreshAllEquipmentUI keeps the same
      // order.
      grid->GenerateData();
      grid->PopulateEquipmentData(CharacterEquipmentDisplayType::UnEquippedEquipmentAndResource,
                                  _currentActiveOrganizationType);
      hasRows = grid->HasActiveRows();
    }
  } else if (auto* abilities = _abilitiesScrollerController.Get()) {
    abilities->GenerateData();
    abilities->PopulateAbilitiesData();
    hasRows = abilities->GetNumberOfCells() > 0;
  }
  UiKit::SetActive(_emptyEquipmentAreaPanel.Get(), !hasRows);
}

// Rebuilds what the page shows from the hero's equipment and changes no equipment itself. With the
// abilities tab open the grid is left alone; SetActiveTab fills it when the player goes back.
void EquipmentViewModel::RefreshAllEquipmentUI() {
  auto* equipment = HeroEquipment();
  // All three slots are emptied first. The loop below visits just worn items, so a slot whose item
  // was taken off would otherwise keep showing it.
  for (auto type : {EquipmentType::Helmet, EquipmentType::Armour, EquipmentType::BackPiece})
    if (auto* slot = _equipmentDestinations.For(type))
      slot->InitCharacterItem(nullptr, CharacterEquipmentMode::EquipmentScreen);
  if (equipment)
    for (const auto& worn : equipment->CurrentlyEquippedItems()) {
      auto config = EquipmentConfigOf(worn);
      if (!config) {
        // An item without a configuration has no known type and so no slot. It is logged and
        // skipped, and the remaining worn items are still shown.
        Log::Warning("[EquipmentViewModel] A worn item has no configuration: " + worn.EquipmentID.value_or(""));
        continue;
      }
      if (auto* slot = _equipmentDestinations.For(config->EquipmentType)) {
        CharacterItemsData entry;
        entry.CharacterEquipmentData = worn;
        slot->InitCharacterItem(&entry, CharacterEquipmentMode::EquipmentScreen);
      }
    }
  if (_currentEquipmentView == CurrentEquipmentView::Equipment)
    if (auto* grid = _characterItemsScrollerController.Get()) {
      grid->GenerateData();
      grid->PopulateEquipmentData(CharacterEquipmentDisplayType::UnEquippedEquipmentAndResource,
                                  _currentActiveOrganizationType);
      UiKit::SetActive(_emptyEquipmentAreaPanel.Get(), !grid->HasActiveRows());
    }
  RefreshCharacterCoreStats();
  // The alert is off when there is no equipment; otherwise one fusable item is enough to turn it
  // on.
  UiKit::SetActive(_fuseAvailableAlert.Get(), equipment && equipment->CheckIfEquipmentFuseAvailableForAnyItem());
}

void EquipmentViewModel::RefreshCharacterCoreStats() {
  Character* hero = PlayerHero();
  CharacterProperties* properties = hero ? hero->CharacterProperties() : nullptr;
  auto* display = _equipmentCharacterDisplay.Get();
  // Both the hero's properties and the display are needed; if one is missing the old numbers stay
  // on screen.
  if (!properties || !display) return;
  // Looking at the page changes no health: it can be opened in a level.
  display->UpdateCharacterHealthUI(properties->CharacterMaxHealth());
  display->UpdateCharacterAttackUI(properties->CharacterMaxAttack());
  display->UpdateCharacterLevelText(properties->CharacterLevel());
}

// Sets where the next flight starts. It belongs before SelectedEquipmentToEquip, which sets the
// end point and launches the icon.
void EquipmentViewModel::SetDummyOrigin(CharacterItemSlotContainer* slot) {
  if (_dummyEquipmentSlotController) _dummyEquipmentSlotController->SetOrigin(slot);
}

void EquipmentViewModel::SelectedEquipmentToEquip(const Data& item) {
  // Kept as a copy because the equip itself happens on arrival, when the caller's reference may no
  // longer be valid.
  _directEquipItemData = item;
  auto config = EquipmentConfigOf(item);
  if (!config)
    Log::Error("Unknown equipment type..");
  else if (_dummyEquipmentSlotController)
    _dummyEquipmentSlotController->SetDestination(_equipmentDestinations.For(config->EquipmentType));
  EquipItemUsingDummy();
}

void EquipmentViewModel::EquipItemUsingDummy() {
  // Read before the flight, since the refresh on arrival fills the grid anew; the arrival handler
  // puts this position back.
  if (_characterItemsScrollerController)
    _lastScrollPositionBeforeRefresh = _characterItemsScrollerController->ScrollPosition();
  // Equipping an item is what completes the lesson. It is marked at the start of the first flight,
  // not on arrival, and later equips skip it because the flag is then set.
  if (!HasViewedEquipmentTutorial()) EquipmentTutorialCompleted();
  Ref<EquipmentViewModel> self(this);
  // Runs when the icon lands, possibly some time after this method has returned, so it checks that
  // the page still exists and that an item is waiting.
  auto arrive = [self](CharacterItemSlotContainer* origin, EquippableDestinationContainer* destination) {
    if (!self || !self->_directEquipItemData) return;
    // A local copy keeps the record steady through the calls below, even if one of them stores
    // another selection in the member.
    const Data item = *self->_directEquipItemData;
    // Shows the item in its slot straight away from the data of the cell it came from. The full
    // refresh below then fills the slot again from the hero's equipment.
    if (destination && origin && origin->GetCharacterItemsData())
      destination->InitCharacterItem(&*origin->GetCharacterItemsData(), CharacterEquipmentMode::EquipmentScreen);
    if (auto* equipment = HeroEquipment()) equipment->EquipItemFromData(&item, true);
    CommitEquipmentChange();
    // Dressing and refreshing follow the equip because both read CurrentlyEquippedItems; done
    // earlier they would show the old outfit.
    self->DressStage();
    self->RefreshAllEquipmentUI();
    if (auto* grid = self->_characterItemsScrollerController.Get()) {
      grid->SetScrollPosition(self->_lastScrollPositionBeforeRefresh);
      grid->RefreshActiveCellViews();
    }
  };
  if (_dummyEquipmentSlotController)
    _dummyEquipmentSlotController->TravelToDestination(arrive);
  else
    arrive(nullptr, nullptr);
}

// The same sequence as equipping, but with no flight: the item is removed, committed, and the page
// refreshed within this call.
void EquipmentViewModel::SelectedItemToUnEquip(const Data& item) {
  auto* grid = _characterItemsScrollerController.Get();
  if (grid) _lastScrollPositionBeforeRefresh = grid->ScrollPosition();
  if (auto* equipment = HeroEquipment()) equipment->UnEquipItem(item, true);
  CommitEquipmentChange();
  DressStage();
  RefreshAllEquipmentUI();
  if (grid) grid->SetScrollPosition(_lastScrollPositionBeforeRefresh);
}

// Starts the lesson only if it was not completed before, the hero owns at least one item and wears
// none. In the other cases it clears the pointer, so calling it on each visit is harmless to a
// player who is past the lesson.
void EquipmentViewModel::ShowTutorial() {
  auto* equipment = HeroEquipment();
  if (HasViewedEquipmentTutorial() || !equipment || equipment->OwnedEquipment().empty() ||
      !equipment->CurrentlyEquippedItems().empty()) {
    // Nothing to teach: a pointer the tab bar put up goes.
    EndEquipmentLessonPointer();
    return;
  }
  AnalyticsService::TrackStartedEquipmentTutorial();
  CharacterItemSlotContainer* target = nullptr;
  if (auto* grid = _characterItemsScrollerController.Get())
    for (const auto& row : grid->ActiveEquipmentSlotRows()) {
      // Rows that are not active are passed over, as the pointer must rest on a cell the player
      // can see.
      if (!row || !row->gameObject().activeInHierarchy()) continue;
      // The first item: rows of resources come before the items.
      for (const auto& slot : row->_equipmentRowCellViews)
        if (slot && slot->gameObject().activeInHierarchy() && slot->GetCharacterItemsData() &&
            slot->GetCharacterItemsData()->CharacterEquipmentData) {
          target = slot.Get();
          break;
        }
      // The inner break leaves just the row's loop; this one ends the search so that the first
      // match is kept.
      if (target) break;
    }
  if (!target || !target->EquipmentSlotContainerButton()) {
    Log::Error("[EquipmentViewModel] No equipment cell view found! (Shouldn't be possible) Tutorial will not run...");
    EndEquipmentLessonPointer();
    return;
  }
  Ref<Button> button = target->EquipmentSlotContainerButton();
  // The item cannot be pressed until the pointer's callback switches it back on. The callback
  // holds a Ref, so it does nothing if the button is gone by then.
  button->interactable = false;
  Log::Info("[EquipmentViewModel] The equipment lesson points at the first item");
  PointEquipmentLessonAt(target->RectTransform(), 1.1f, 0, [button] {
    if (button) button->interactable = true;
  });
}

// Closes the lesson: the flag keeps ShowTutorial from starting again, paging between the home's
// tabs is allowed again, and the pointer is removed. Without a profile the flag has nowhere to go,
// but the other steps still run.
void EquipmentViewModel::EquipmentTutorialCompleted() {
  if (auto* general = GeneralRecord()) general->EquipmentTutorialViewed = true;
  AnalyticsService::TrackCompletedEquipmentTutorial();
  if (auto* ui = Service<UIService>::Get(); ui && ui->MainTabMenu()) ui->MainTabMenu()->SetPagingEnabled(true);
  EndEquipmentLessonPointer();
}

// No general record counts as not viewed, so the answer is false before a profile is loaded.
bool EquipmentViewModel::HasViewedEquipmentTutorial() const {
  const auto* general = GeneralRecord();
  return general && general->EquipmentTutorialViewed;
}

// Puts the stage's rendered picture into the frame. A null texture is logged and the picture
// already there stays.
void EquipmentViewModel::SwitchRenderTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture) {
    Log::Error("NULL rendertexture passed into EquipmentViewModel");
    return;
  }
  if (_characterRenderImage) {
    _characterRenderImage->texture = texture;
    _characterRenderImage->color = Color::white;
  }
}

void EquipmentViewModel::OnPressGoToOverworld() {
  if (auto* home = Service<MainTabMenuView>::Get()) home->GoToDefaultTab();
}

void EquipmentViewModel::OnPressShowAllAttributeInfo() {
  if (auto* stats = EnsureScreenOnTop<CharacterStatsInfoViewModel>("CharacterStatsInfoViewModel")) stats->Show();
}

void EquipmentViewModel::OnPressOpenFuse() {
  // The hero's stage goes off before the fuse page opens, because that page has a room of its own
  // and the two are not meant to be on together.
  if (auto* stage = EquipmentRTEnviroment::Current()) stage->ToggleEquipmentRTEnvironmentActiveState(false);
  if (auto* fuse = EnsureScreenOnTop<EquipmentFuseViewModel>("EquipmentFuseViewModel")) {
    // Handed over before Show so the fuse page can fill its list in the order chosen here.
    fuse->SetCurrentOrganizationType(_currentActiveOrganizationType);
    fuse->Show();
  }
}

// Undoes what Show did to the HUD: the page and its stage are hidden first, then the HUD is
// brought to the top and shown.
void EquipmentViewModel::OnBackPressed() {
  Hide();
  if (auto* hud = PushScreenToTop<InGameViewModel>()) hud->Show();
}

// Counts the worn items whose next level the player can pay for. A worn item of level 3 is asked
// about level 4. Each item is asked about separately, so the count does not promise that all the
// upgrades can be bought together.
int EquipmentViewModel::EquipmentUpgradesAvaiable() {
  Init();
  auto* equipment = HeroEquipment();
  if (!equipment) return 0;
  int count = 0;
  for (const auto& worn : equipment->CurrentlyEquippedItems())
    if (equipment->CheckIfPlayerCanAffordUpgradeForLevel(worn, worn.ItemLevel + 1)) ++count;
  return count;
}

// Compares the owned count with the one stored by the last Show. Nothing stored reads as 0, so the
// first item owned already counts as new.
bool EquipmentViewModel::HasNewEquipmentSinceLastViewed() {
  Init();
  auto* equipment = HeroEquipment();
  return equipment && LastViewedEquipmentCount() < static_cast<int>(equipment->OwnedEquipment().size());
}

// True only when the number has grown: with 1 stored and 2 now it is true, with 2 and 2 it is
// false. Show stores the new number and so clears it.
bool EquipmentViewModel::CanAffordEquipmentUpgradeSinceLastViewed() {
  Init();
  return LastViewedEquipmentUpgradesAvailable() < EquipmentUpgradesAvaiable();
}

int EquipmentViewModel::LastViewedEquipmentCount() { return PlayerPrefs::GetInt(cEquipmentCountLastViewed, 0); }

int EquipmentViewModel::LastViewedEquipmentUpgradesAvailable() { return PlayerPrefs::GetInt(cUpgradesAvailable, 0); }

}  // namespace Quenzo
