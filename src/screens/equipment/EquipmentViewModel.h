/*
 * Declares the equipment page, the set of worn slots it fills and the two views it can switch
 * between. Widgets are held through engine::Ref and most of their types are only forward declared,
 * so including this header does not pull in the screens behind them. Awake has to run before the
 * widgets exist and Init before tabs can be switched; Show takes care of the second. The inline
 * getters expose the page's state without changing it.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/SaveRecords.h"
#include "engine/core/Object.h"
#include "loadout/EquipmentGridRules.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
struct Texture;
}  // namespace engine

namespace Quenzo {

class AbilitiesScrollAreaController;
class CharacterItemSlotContainer;
class CharacterItemsScrollAreaController;
class CharacterSelectUI;
class DummyEquipmentSlotController;
class EquipmentCharacterDisplay;
class EquippableDestinationContainer;

// Which of the two lists fills the lower part of the page.
enum class CurrentEquipmentView { Equipment = 0, Abilities = 1 };

// The three worn-item slots of the equipment page.
struct EquipmentDestinations {
  engine::Ref<EquippableDestinationContainer> HelmetEquippableDestinationContainer;
  engine::Ref<EquippableDestinationContainer> ArmourEquippableDestinationContainer;
  // Serves EquipmentType::BackPiece; For makes the link between the two names.
  engine::Ref<EquippableDestinationContainer> CapeEquippableDestinationContainer;
  EquippableDestinationContainer* For(EquipmentType type) const;
};

// The equipment page of the home: the hero on its stage in what it wears, the worn slots,
// health, attack and level, and the grid of owned items and resources (a second tab lists
// the owned abilities). Equipping flies the item's icon onto its slot.
class EquipmentViewModel : public ViewModel {
 public:
  using Data = ClientServerShared::CharacterEquipmentData;
  // PlayerPrefs keys for the counts stored by Show. The exact spelling is part of the key: if the
  // text changes, values stored earlier are no longer found and the counts read as 0.
  static constexpr const char* cEquipmentCountLastViewed = "EquipmentCountLastViewed";
  static constexpr const char* cUpgradesAvailable = "CharcterEquipmentUpgradesAvailable";

  void Awake() override;
  // Safe to call repeatedly; only the first call has an effect.
  void Init();
  void Show() override;
  void Hide() override;
  // Goes back to the items tab and refreshes the page, without touching the stage or the stored
  // counts. Like SetActiveTab, it cannot switch the tab before Init.
  void SetDetaultView();
  void SetActiveTab(CurrentEquipmentView view);
  void RefreshAllEquipmentUI();
  void RefreshCharacterCoreStats();
  void SelectedEquipmentToEquip(const Data& item);
  void SelectedItemToUnEquip(const Data& item);
  void SetDummyOrigin(CharacterItemSlotContainer* slot);
  // Only stores the order. The grid takes it up the next time SetActiveTab or
  // RefreshAllEquipmentUI fills it.
  void SetCurrentOrganizationType(CharacterEquipmentOrganizationType order) { _currentActiveOrganizationType = order; }
  // The first visit with items but nothing worn: the lesson's pointer goes onto the first
  // item of the grid (its information screen then points at Equip).
  void ShowTutorial();
  void EquipmentTutorialCompleted();
  void SwitchRenderTexture(const std::shared_ptr<engine::Texture>& texture);
  void OnPressEquipment() { SetActiveTab(CurrentEquipmentView::Equipment); }
  void OnPressAbilities() { SetActiveTab(CurrentEquipmentView::Abilities); }
  void OnPressGoToOverworld();
  void OnPressShowAllAttributeInfo();
  void OnPressOpenFuse();
  void OnBackPressed();

  bool HasNewEquipmentSinceLastViewed();
  bool CanAffordEquipmentUpgradeSinceLastViewed();
  // Not a plain getter: it runs Init first, as do the two questions above that compare with the
  // last visit.
  int EquipmentUpgradesAvaiable();
  static int LastViewedEquipmentCount();
  static int LastViewedEquipmentUpgradesAvailable();
  bool HasViewedEquipmentTutorial() const;

  bool ViewingEquipmentScreen() const { return _viewingEquipmentScreen; }
  bool Initiated() const { return _initiated; }
  CurrentEquipmentView View() const { return _currentEquipmentView; }
  CharacterEquipmentOrganizationType OrganizationType() const { return _currentActiveOrganizationType; }
  CharacterItemsScrollAreaController* ItemsController() const;
  AbilitiesScrollAreaController* AbilitiesController() const;
  EquipmentCharacterDisplay* CharacterDisplay() const;
  CharacterSelectUI* CharacterSelect() const { return _characterSelectUI.Get(); }
  const EquipmentDestinations& Destinations() const { return _equipmentDestinations; }
  bool EmptyPanelShown() const;
  bool FuseAlertShown() const;
  engine::RawImage* CharacterRenderImage() const { return _characterRenderImage.Get(); }
  bool Flying() const;

 private:
  // Expects _directEquipItemData to be set, which SelectedEquipmentToEquip does just before
  // calling it.
  void EquipItemUsingDummy();
  void DressStage();

  engine::Ref<engine::RawImage> _characterRenderImage;
  engine::Ref<EquipmentCharacterDisplay> _equipmentCharacterDisplay;
  engine::Ref<CharacterSelectUI> _characterSelectUI;
  engine::Ref<CharacterItemsScrollAreaController> _characterItemsScrollerController;
  engine::Ref<AbilitiesScrollAreaController> _abilitiesScrollerController;
  engine::Ref<engine::Button> _equipmentButton, _abilitiesButton, _sortButton;
  EquipmentDestinations _equipmentDestinations;
  engine::Ref<DummyEquipmentSlotController> _dummyEquipmentSlotController;
  engine::Ref<engine::GameObject> _emptyEquipmentAreaPanel;
  engine::Ref<engine::GameObject> _fuseAvailableAlert;
  // Set at the very end of Show and cleared by Hide, so it is not yet true while Show is still
  // filling the page.
  bool _viewingEquipmentScreen = false;
  bool _initiated = false;
  // Stays true after the first visit that found a stage, so that reopening the page does not bring
  // back the default character.
  bool _characterShown = false;
  // The grid's scroll position from before an equip or unequip, put back after the refill so the
  // list does not jump.
  float _lastScrollPositionBeforeRefresh = 0;
  CurrentEquipmentView _currentEquipmentView = CurrentEquipmentView::Equipment;
  CharacterEquipmentOrganizationType _currentActiveOrganizationType = CharacterEquipmentOrganizationType::ByTier;
  // The item in flight. It is empty until the first selection, and the arrival handler then does
  // nothing.
  std::optional<Data> _directEquipItemData;
};

}  // namespace Quenzo
