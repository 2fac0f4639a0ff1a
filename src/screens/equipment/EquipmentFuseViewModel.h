/*
 * Declares a screen that collects items to fuse, tracks the item that drives the fuse and runs the
 * fuse itself as a routine. Picked items gather in one list, and the active item is held beside it
 * as an optional. Two separate states matter to callers: a selection has begun once the list is
 * non-empty, while the fuse animation and result are tracked by their own flag and routine handle.
 * The accessors hand out live references and pointers into this state, not snapshots.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "loadout/EquipmentGridRules.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
struct Texture;
}  // namespace engine

namespace Quenzo {

class CharacterItemSlotContainer;
class CharacterItemsScrollAreaController;
class DummyEquipmentSlotController;
class EquippableDestinationContainer;

// The three fuse slots, filled top, right, left.
struct EquipmentFuseDestinations {
  engine::Ref<EquippableDestinationContainer> TopEquippableDestinationContainer;
  engine::Ref<EquippableDestinationContainer> RightEquippableDestinationContainer;
  engine::Ref<EquippableDestinationContainer> LeftEquippableDestinationContainer;
  // This can be const because it changes the containers behind the references, not the references
  // held here.
  void SetAllToEmpty() const;
  float GetPercentOfDestinationsFull() const;
  bool GetIfDestinationsEmpty() const;
  // The first empty slot in fill order, or none.
  EquippableDestinationContainer* FirstEmpty() const;
};

// Fuses three copies of one item and tier into one item of the next tier: the grid in fuse
// mode, three fuse slots with a progress bar, the predicted result and a confirm button.
class EquipmentFuseViewModel : public ViewModel {
 public:
  using Data = ClientServerShared::CharacterEquipmentData;

  void Awake() override;
  void Show() override;
  void Hide() override;
  void SelectedEquipmentToFuse(const Data& item);
  void CancelledFuseOnItem(const Data& item);
  void RefreshFuseProgress();
  void RefreshAllEquipmentUI();
  void OnPressedFuse();
  void OnBackButtonPressed();
  void ResetFuseScreen();
  void SetDummyOrigin(CharacterItemSlotContainer* slot);
  // The fuse room's picture, and an empty progress bar while its camera swoops in.
  void SwitchRenderTexture(const std::shared_ptr<engine::Texture>& texture);
  void ResetFuseProgress();
  engine::RawImage* FuseRoomImage() const { return _fuseRoomImage.Get(); }
  engine::CanvasGroup* DestinationsCover() const { return _destinationsCover.Get(); }
  // Only stores the order. The grid is not redrawn by this call, so a caller that wants to see the
  // new order has to refresh it.
  void SetCurrentOrganizationType(CharacterEquipmentOrganizationType order) { _currentActiveOrganizationType = order; }

  // Refers to the live list. Picking or cancelling an item can invalidate iterators into it, so
  // copy it before looping over code that changes the selection.
  const std::vector<Data>& EquipmentSelectedForFuse() const { return _equipmentDataSelectedForFuse; }
  const std::optional<Data>& CurrentActiveFuseData() const { return _currentActiveFuseData; }
  // True from the first picked item, well before a fuse runs. Use Fusing() to ask about the
  // running one.
  bool HasBeganFusing() const { return !_equipmentDataSelectedForFuse.empty(); }
  bool FuseSelectionFull() const;
  bool ConfirmShown() const;
  bool Fusing() const { return _fusing; }
  float Progress() const;
  CharacterItemsScrollAreaController* ItemsController() const { return _characterItemsScrollerController.Get(); }
  const EquipmentFuseDestinations& Destinations() const { return _equipmentFuseDestinations; }
  EquippableDestinationContainer* ResultSlot() const { return _equipmentFuseResultContainer.Get(); }
  bool Flying() const;

 private:
  // Both items are taken by value, so the routine keeps its own copies even if the selection is
  // cleared while it runs.
  engine::Routine FuseRoutine(Data before, Data after);

  EquipmentFuseDestinations _equipmentFuseDestinations;
  engine::Ref<engine::RawImage> _fuseRoomImage;
  engine::Ref<engine::CanvasGroup> _destinationsCover;
  engine::Ref<EquippableDestinationContainer> _equipmentFuseResultContainer;
  engine::Ref<engine::Button> _confirmFuseButton;
  engine::Ref<engine::Image> _progressFill;
  engine::Ref<CharacterItemsScrollAreaController> _characterItemsScrollerController;
  engine::Ref<DummyEquipmentSlotController> _dummyEquipmentSlotController;
  engine::Ref<engine::GameObject> _emptyEquipmentAreaPanel;
  std::vector<Data> _equipmentDataSelectedForFuse;
  // Empty while no item drives the fuse, so test it before reading.
  std::optional<Data> _currentActiveFuseData;
  CharacterEquipmentOrganizationType _currentActiveOrganizationType = CharacterEquipmentOrganizationType::ByTier;
  float _lastScrollPositionBeforeRefresh = 0;
  bool _fusing = false;
  engine::RoutineHandle _fuseRoutine;
};

}  // namespace Quenzo
