/*
 * Runs the page where three copies of one item and tier become one of the next tier. A pick is
 * checked, added to the selection and flown to a slot; its arrival fills the slot and refreshes
 * the grid and progress bar. A full bar reveals the result preview and the confirm button.
 * Confirming performs the fuse first and plays the effect afterwards, then opens the info popup
 * and resets the page. The selection list changes at the press and the slots at arrival, so the
 * two differ during a flight.
 */
#include "screens/equipment/EquipmentFuseViewModel.h"

#include <algorithm>

#include "combat/Character.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/EquipmentUpgradeRules.h"
#include "screens/Screens.h"
#include "screens/equipment/CharacterItemSlotContainer.h"
#include "screens/equipment/CharacterItemsScrollAreaController.h"
#include "screens/equipment/DummyEquipmentSlotController.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/equipment/EquippableDestinationContainer.h"
#include "screens/equipment/FuseRTEnvironment.h"
#include "screens/equipment/FusedItemInfoViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cFuseSlotSize = 170;
constexpr float cProgressSeconds = 1;
}  // namespace

void EquipmentFuseDestinations::SetAllToEmpty() const {
  for (auto* slot : {TopEquippableDestinationContainer.Get(), RightEquippableDestinationContainer.Get(),
                     LeftEquippableDestinationContainer.Get()})
    if (slot) slot->SetAsEmpty();
}

// Gives thirds: two filled slots return about 0.67 and three return exactly 1, which the progress
// code relies on when it tests for p < 1. A missing slot counts as not filled.
float EquipmentFuseDestinations::GetPercentOfDestinationsFull() const {
  int full = 0;
  for (auto* slot : {TopEquippableDestinationContainer.Get(), RightEquippableDestinationContainer.Get(),
                     LeftEquippableDestinationContainer.Get()})
    if (slot && !slot->IsEmpty()) ++full;
  return static_cast<float>(full) / 3.0f;
}

bool EquipmentFuseDestinations::GetIfDestinationsEmpty() const { return GetPercentOfDestinationsFull() == 0; }

// Searches top, right, left, the same order in which picks are given their slots.
EquippableDestinationContainer* EquipmentFuseDestinations::FirstEmpty() const {
  for (auto* slot : {TopEquippableDestinationContainer.Get(), RightEquippableDestinationContainer.Get(),
                     LeftEquippableDestinationContainer.Get()})
    if (slot && slot->IsEmpty()) return slot;
  return nullptr;
}

void EquipmentFuseViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  // The page may be added to an object without a rectangle, and everything below is placed
  // relative to one.
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.14f, 0.1f, 0.2f, 1};
  auto& t = transform();
  // The fuse room behind the slots, under a cover that lifts once the camera has swooped in.
  auto* room = UiKit::Rect(t, "FuseRoom", {0.5f, 1}, {0, -590}, {1080, 700});
  _fuseRoomImage = room->gameObject().AddComponent<RawImage>();
  _fuseRoomImage->color = Color{0.1f, 0.07f, 0.16f, 1};
  _fuseRoomImage->raycastTarget = false;
  auto* cover = UiKit::Panel(t, "FuseRoomCover", {0.5f, 1}, {0, -590}, {1080, 700}, Color{0.14f, 0.1f, 0.2f, 1});
  cover->raycastTarget = false;
  _destinationsCover = UiKit::Group(cover->gameObject());
  // The cover lies over the room image and must not catch presses, whatever its alpha.
  _destinationsCover->blocksRaycasts = false;
  _destinationsCover->alpha = 0;
  UiKit::Label(UiKit::Rect(t, "Title", {0.5f, 1}, {60, -190}, {760, 90})->transform(), "FUSE THREE INTO ONE", 50);
  UiKit::Label(UiKit::Rect(t, "Hint", {0.5f, 1}, {-180, -940}, {600, 70})->transform(),
               "Pick three of one item and tier", 32, TextAnchor::MiddleLeft, Color{0.8f, 0.8f, 0.85f, 1});
  auto fuseSlot = [&](const char* name, Vector2 position) {
    // Helmet is just the type the builder is given here; a fuse slot takes whatever item is later
    // put into it.
    return EquippableDestinationContainer::BuildFor(t, name, {0.5f, 1}, position, cFuseSlotSize, EquipmentType::Helmet,
                                                    false);
  };
  _equipmentFuseDestinations.TopEquippableDestinationContainer = fuseSlot("FuseSlotTop", {0, -360});
  _equipmentFuseDestinations.RightEquippableDestinationContainer = fuseSlot("FuseSlotRight", {260, -520});
  _equipmentFuseDestinations.LeftEquippableDestinationContainer = fuseSlot("FuseSlotLeft", {-260, -520});
  auto* bar = UiKit::Panel(t, "FuseProgress", {0.5f, 1}, {0, -660}, {640, 30}, Color{0.08f, 0.06f, 0.12f, 1});
  _progressFill =
      UiKit::Panel(bar->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {640, 30}, Color{0.65f, 0.35f, 0.95f, 1});
  // Filled lets fillAmount, from 0 to 1, decide how much of the bar is drawn, so progress never
  // resizes the panel.
  _progressFill->type = ImageType::Filled;
  _progressFill->fillAmount = 0;
  _equipmentFuseResultContainer = EquippableDestinationContainer::BuildFor(t, "FuseResultSlot", {0.5f, 1}, {0, -790},
                                                                           cFuseSlotSize, EquipmentType::Helmet, false);
  // The result slot is a preview, so pressing it does nothing.
  if (auto* button = _equipmentFuseResultContainer->EquipmentSlotContainerButton()) button->interactable = false;
  // The handlers below hold this Ref and test it, so one that runs after the page is gone does
  // nothing.
  Ref<EquipmentFuseViewModel> self(this);
  _confirmFuseButton = UiKit::MakeButton(t, "FuseConfirmButton", "FUSE", {0.5f, 1}, {330, -790}, {260, 110},
                                         Color{0.2f, 0.65f, 0.3f, 1});
  _confirmFuseButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedFuse();
  });
  auto* back =
      UiKit::MakeButton(t, "FuseBackButton", "BACK", {0, 1}, {130, -190}, {200, 90}, Color{0.55f, 0.2f, 0.2f, 1});
  back->onClick.Subscribe(*this, [self] {
    if (self) self->OnBackButtonPressed();
  });
  auto* sort =
      UiKit::MakeButton(t, "FuseSortButton", "TIER", {1, 1}, {-120, -960}, {200, 70}, Color{0.25f, 0.3f, 0.45f, 1});
  // Both are distances from the screen's edges on a 1920 high canvas: 1920 - 1010 - 185 leaves a
  // grid 725 high, centred 547.5 above the bottom. The empty notice uses the same centre.
  const float gridTop = 1010, gridBottom = 185;
  const Vector2 gridSize{1040, 1920 - gridTop - gridBottom};
  _characterItemsScrollerController =
      CharacterItemsScrollAreaController::Build(t, "FuseItemsScroller", {0.5f, 0}, {0, gridBottom + gridSize.y * 0.5f},
                                                gridSize, CharacterEquipmentMode::FuseScreen);
  _characterItemsScrollerController->_organizationButtonText = UiKit::LabelOf(*sort);
  _characterItemsScrollerController->OnOrganizationChanged = [self](CharacterEquipmentOrganizationType order) {
    if (!self) return;
    self->SetCurrentOrganizationType(order);
    // The equipment page, when it exists, is given the same order so both lists stay sorted alike.
    if (auto* page = FindScreen<EquipmentViewModel>()) page->SetCurrentOrganizationType(order);
  };
  sort->onClick.Subscribe(*this, [self] {
    if (self && self->_characterItemsScrollerController)
      self->_characterItemsScrollerController->OnPressedOrganizationButton();
  });
  auto* empty = UiKit::Rect(t, "EmptyFuseAreaPanel", {0.5f, 0}, {0, gridBottom + gridSize.y * 0.5f}, {900, 200});
  UiKit::Label(empty->transform(), "No items to fuse", 36);
  _emptyEquipmentAreaPanel = &empty->gameObject();
  _dummyEquipmentSlotController = DummyEquipmentSlotController::Build(t, cFuseSlotSize);
  // The page is built inactive and waits to be shown.
  gameObject().SetActive(false);
}

bool EquipmentFuseViewModel::FuseSelectionFull() const { return !_equipmentFuseDestinations.GetIfDestinationsEmpty(); }
bool EquipmentFuseViewModel::ConfirmShown() const { return UiKit::IsActive(_confirmFuseButton.Get()); }
float EquipmentFuseViewModel::Progress() const { return _progressFill ? _progressFill->fillAmount : 0; }
bool EquipmentFuseViewModel::Flying() const {
  return _dummyEquipmentSlotController && _dummyEquipmentSlotController->Travelling();
}

void EquipmentFuseViewModel::Show() {
  ViewModel::Show();
  transform().SetAsLastSibling();
  // Each visit starts with no picks. This also restores the input and the fusing flag if an
  // earlier fuse was cut short.
  ResetFuseScreen();
  if (auto* room = FuseRTEnvironment::Current()) {
    // The room gets the cover before the entrance starts, so the sequence has it from its first
    // step. Without a room the page still works on its plain background.
    room->SetDestinationsCanvasGroup(_destinationsCover.Get());
    room->ToggleFuseRTEnvironmentActiveState(true);
    if (auto texture = room->TargetTexture()) SwitchRenderTexture(texture);
    room->StartFuseEntranceSequence(nullptr);
  }
}

void EquipmentFuseViewModel::Hide() {
  ViewModel::Hide();
  if (auto* room = FuseRTEnvironment::Current()) room->ToggleFuseRTEnvironmentActiveState(false);
}

void EquipmentFuseViewModel::SwitchRenderTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture) {
    Log::Error("NULL rendertexture passed into EquipmentFuseViewModel");
    return;
  }
  if (auto* image = _fuseRoomImage.Get()) {
    image->texture = texture;
    // White replaces the dark colour set in Awake now that there is a texture to draw. A null
    // texture leaves the current picture in place.
    image->color = Color::white;
  }
}

void EquipmentFuseViewModel::ResetFuseProgress() {
  if (auto* fill = _progressFill.Get()) {
    Tween::KillTweensOf(fill);
    fill->fillAmount = 0;
  }
}

// Slots, selection and fuse data are cleared together, before the refresh, because the refresh
// reads the slots for the progress bar. Input is enabled again here, which undoes the lock set
// when a fuse starts.
void EquipmentFuseViewModel::ResetFuseScreen() {
  _equipmentFuseDestinations.SetAllToEmpty();
  _currentActiveFuseData.reset();
  _equipmentDataSelectedForFuse.clear();
  _fusing = false;
  if (auto* group = UiKit::Group(gameObject())) group->interactable = true;
  RefreshAllEquipmentUI();
}

void EquipmentFuseViewModel::RefreshAllEquipmentUI() {
  if (auto* grid = _characterItemsScrollerController.Get()) {
    // The data is generated before the rows are filled from it, and the empty notice is decided
    // last because it depends on the resulting rows.
    grid->GenerateData();
    grid->PopulateEquipmentData(CharacterEquipmentDisplayType::EquipmentNotSelectedForFuse,
                                _currentActiveOrganizationType);
    UiKit::SetActive(_emptyEquipmentAreaPanel.Get(), !grid->HasActiveRows());
  }
  RefreshFuseProgress();
}

// Progress follows the filled slots, not the selection list, so the bar moves when an item lands
// rather than when it is pressed.
void EquipmentFuseViewModel::RefreshFuseProgress() {
  const float p = _equipmentFuseDestinations.GetPercentOfDestinationsFull();
  if (auto* fill = _progressFill.Get()) {
    // Refreshes can come less than a second apart, so the previous fill is stopped before a new
    // one starts on the same image.
    Tween::KillTweensOf(fill);
    Ref<EquipmentFuseViewModel> self(this);
    UiKit::Fill(*fill, p, cProgressSeconds).OnComplete([self, p] {
      // The fill lasts a second and the page may be reset or destroyed meanwhile, so its state is
      // tested again here. `p` is the share captured when this fill began: at 0.67 the bar stops
      // and nothing is revealed.
      if (!self || p < 1 || !self->_currentActiveFuseData) return;
      auto* equipment = HeroEquipment();
      auto result = equipment ? equipment->GetNextTierCharacterEquipmentDataWithInvestmentFromFusedItems(
                                    self->_equipmentDataSelectedForFuse, *self->_currentActiveFuseData)
                              : std::nullopt;
      // Without a next tier there is nothing to fuse into: no result, no confirm.
      if (!result) return;
      UiKit::SetActive(self->_equipmentFuseResultContainer.Get(), true);
      UiKit::SetActive(self->_confirmFuseButton.Get(), true);
      CharacterItemsData entry;
      entry.CharacterEquipmentData = *result;
      if (auto* slot = self->_equipmentFuseResultContainer.Get()) {
        slot->InitCharacterItem(&entry, CharacterEquipmentMode::FuseScreen);
        // The preview is marked as not selectable until FuseRoutine takes the mark away.
        slot->SetCannotSelectContainerActiveState(true);
        slot->SetFuseAlertContainerActiveState(false);
      }
    });
  }
  // Hiding happens at once, while showing waits for the full bar, so confirm is not offered while
  // a slot is still empty.
  if (p < 1) {
    UiKit::SetActive(_equipmentFuseResultContainer.Get(), false);
    UiKit::SetActive(_confirmFuseButton.Get(), false);
  }
}

void EquipmentFuseViewModel::SetDummyOrigin(CharacterItemSlotContainer* slot) {
  if (_dummyEquipmentSlotController) _dummyEquipmentSlotController->SetOrigin(slot);
}

void EquipmentFuseViewModel::SelectedEquipmentToFuse(const Data& item) {
  if (_fusing) return;
  // The fuse takes one item kind of one tier below Epic, whatever the grid greys out.
  if (item.ItemTier == ItemTier::Epic) return;
  // The first pick fixes the kind and tier, and later picks must match both. Only identifying
  // fields are copied, not the seed, since this record describes the kind and not one copy. Once
  // fusing has begun, a fourth pick is refused at size 3, which keeps the slot index below within
  // 0 to 2.
  if (!HasBeganFusing()) {
    Data f;
    f.ItemTier = item.ItemTier;
    f.EquipmentType = item.EquipmentType;
    f.ItemUniqueID = item.ItemUniqueID;
    f.EquipmentID = item.EquipmentID;
    _currentActiveFuseData = f;
  } else if (!_currentActiveFuseData || item.EquipmentID != _currentActiveFuseData->EquipmentID ||
             item.ItemTier != _currentActiveFuseData->ItemTier || _equipmentDataSelectedForFuse.size() >= 3) {
    return;
  }
  // Copies of one item share kind and tier, so the seed tells them apart and stops one copy being
  // counted twice.
  for (const auto& picked : _equipmentDataSelectedForFuse)
    if (picked.EquipmentItemSeed == item.EquipmentItemSeed) {
      Log::Error("Equipment already selected for fuse");
      return;
    }
  // The slot is chosen at the press: presses during a flight take the next one.
  EquippableDestinationContainer* order[] = {_equipmentFuseDestinations.TopEquippableDestinationContainer.Get(),
                                             _equipmentFuseDestinations.RightEquippableDestinationContainer.Get(),
                                             _equipmentFuseDestinations.LeftEquippableDestinationContainer.Get()};
  EquippableDestinationContainer* destination = order[_equipmentDataSelectedForFuse.size()];
  // Added after the index is taken and before the flight starts: the first pick uses index 0, and
  // a second press during that flight finds size 1 and takes the right slot.
  _equipmentDataSelectedForFuse.push_back(item);
  auto* grid = _characterItemsScrollerController.Get();
  // The refresh on arrival rebuilds the rows, so the scroll position is kept here and put back
  // afterwards.
  if (grid) _lastScrollPositionBeforeRefresh = grid->ScrollPosition();
  Ref<EquipmentFuseViewModel> self(this);
  Ref<EquippableDestinationContainer> target(destination);
  const Data picked = item;
  // The target is captured for each pick and the callback's arguments are ignored, because a
  // second press overwrites the destination held by the flying slot. The slot is filled before the
  // refresh so that this item counts towards progress. This may also run at once, when there is no
  // origin to fly from.
  auto arrive = [self, target, picked](CharacterItemSlotContainer*, EquippableDestinationContainer*) {
    if (!self) return;
    CharacterItemsData entry;
    entry.CharacterEquipmentData = picked;
    if (auto* slot = target.Get()) slot->InitCharacterItem(&entry, CharacterEquipmentMode::FuseScreen);
    self->RefreshAllEquipmentUI();
    if (auto* list = self->_characterItemsScrollerController.Get()) {
      list->SetScrollPosition(self->_lastScrollPositionBeforeRefresh);
      list->RefreshActiveCellViews();
    }
    if (auto* slot = target.Get()) {
      slot->SetCannotSelectContainerActiveState(false);
      slot->SetFuseAlertContainerActiveState(false);
    }
  };
  if (auto* dummy = _dummyEquipmentSlotController.Get()) {
    dummy->SetDestination(destination);
    dummy->TravelToDestination(arrive);
  } else {
    arrive(nullptr, nullptr);
  }
}

// Finds the copy by its seed. Removing the last pick also clears the fuse data, so the next pick
// may be of another kind or tier. An unknown item is logged, but the page is refreshed all the
// same.
void EquipmentFuseViewModel::CancelledFuseOnItem(const Data& item) {
  auto it = std::find_if(_equipmentDataSelectedForFuse.begin(), _equipmentDataSelectedForFuse.end(),
                         [&](const Data& d) { return d.EquipmentItemSeed == item.EquipmentItemSeed; });
  if (it == _equipmentDataSelectedForFuse.end()) {
    Log::Error("Equipment data not found in list of equipment selected for fuse");
  } else {
    _equipmentDataSelectedForFuse.erase(it);
  }
  if (_equipmentDataSelectedForFuse.empty()) _currentActiveFuseData.reset();
  auto* grid = _characterItemsScrollerController.Get();
  if (grid) _lastScrollPositionBeforeRefresh = grid->ScrollPosition();
  RefreshAllEquipmentUI();
  if (grid) grid->SetScrollPosition(_lastScrollPositionBeforeRefresh);
}

void EquipmentFuseViewModel::OnPressedFuse() {
  auto* equipment = HeroEquipment();
  if (_fusing || !equipment || !_currentActiveFuseData) return;
  // The fuse takes effect before any animation, so leaving during the effect does not undo it. A
  // refused fuse returns with the page and the selection unchanged. The inner block ends the batch
  // before the visuals start, and a commit is requested only when there is a result.
  std::optional<Data> result;
  {
    GrantCommits::Batch batch;
    result = EquipmentUpgradeRules::Fuse(*equipment, _equipmentDataSelectedForFuse);
    if (result) GrantCommits::Request();
  }
  if (!result) return;
  UiKit::SetActive(_confirmFuseButton.Get(), false);
  // Input is locked and the flag set before the routine starts, so the reset at its end has the
  // last word on both.
  if (auto* group = UiKit::Group(gameObject())) group->interactable = false;
  _fusing = true;
  StopRoutine(_fuseRoutine);
  _fuseRoutine = StartRoutine(FuseRoutine(*_currentActiveFuseData, *result));
}

// Both items are taken by value, so they stay valid across the waits even if the page's own fuse
// data is cleared meanwhile.
Routine EquipmentFuseViewModel::FuseRoutine(Data before, Data after) {
  if (auto* slot = _equipmentFuseResultContainer.Get()) {
    slot->SetCannotSelectContainerActiveState(false);
    slot->SetFuseAlertContainerActiveState(false);
  }
  // The room bursts in the new tier's colour; without the room a short pause stands in.
  if (auto* room = FuseRTEnvironment::Current(); room && room->gameObject().activeInHierarchy())
    co_await room->PlayFuseVFX(after.ItemTier);
  else
    co_await WaitForSeconds(0.5f);
  if (auto* popup = EnsureScreenOnTop<FusedItemInfoViewModel>("FusedItemInfoViewModel")) popup->Show(before, after);
  // The reset comes only after the effect and the popup call, so the fused items stay in their
  // slots throughout the burst.
  ResetFuseScreen();
}

void EquipmentFuseViewModel::OnBackButtonPressed() {
  // The picks are dropped without being fused. The slots keep their pictures while hidden and are
  // emptied by the reset at the next Show.
  _equipmentDataSelectedForFuse.clear();
  _currentActiveFuseData.reset();
  Hide();
  if (auto* page = PushScreenToTop<EquipmentViewModel>()) page->Show();
}

}  // namespace Quenzo
