#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/objects/ChestScreens.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Quenzo {

class ItemOptionCellView;

// The choice of one item out of two, opened by an item selection chest: one option cell per
// item, coloured for the chest's tier; pressing a cell hands its item to whoever offered it.
class ItemSelectionViewModel : public ViewModel, public ItemSelectionScreen {
 public:
  static constexpr int cOptionCells = 2;
  static constexpr float cFadeSeconds = 0.5f;
  static constexpr int cMaxSpinsPerTurn = 2;
  static constexpr float cMoreChoicesDelaySeconds = 4;

  void Awake() override;
  void OnDestroy() override;
  ~ItemSelectionViewModel() override;

  void OfferTwoItems(const std::vector<std::shared_ptr<ItemConfig>>& items, ItemTier tier, bool offerRV,
                     OnSelected onSelected) override;
  // One won item with a continue button (a chest opened in the gacha scene).
  // By value: a new draw may hand in the item this screen holds.
  void OfferSingleItem(std::shared_ptr<ItemConfig> item, ItemTier tier, bool offerRV, std::function<void()> onContinue);
  // Runs the continue callback once, then closes.
  void OnPressedContinue();
  engine::Button& ContinueButton() const { return *_continueButton; }
  // A rewarded video for another draw of the tier; watched or not, it counts as a spin.
  void OnPressNewChoices();
  bool NewChoicesShown() const;
  const std::string& SpinsLeftText() const;
  int CurrentSpins() const { return _currentSpins; }
  bool SingleItemOffer() const { return _singleItemOffer; }
  void HideOffer() override { Hide(); }
  // Fades out, hands the character back running and forgets the callback.
  void Hide() override;
  // The player pressed option cell `index`: its item is chosen; a second press does nothing.
  void OnOptionPressed(int index);
  // Opens over the battle with the catalogue's first two pieces of equipment (`--show-screen`).
  static bool OpenWithFirstEquipment();

  const std::vector<std::shared_ptr<ItemConfig>>& OfferedItems() const { return _offered; }
  engine::Button& OptionButton(int index) const { return *_cells[static_cast<size_t>(index)]; }
  const std::string& OptionText(int index) const;

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::array<engine::Ref<engine::Button>, cOptionCells> _cells;
  std::array<engine::Ref<ItemOptionCellView>, cOptionCells> _cellViews;
  engine::Ref<engine::Text> _tierText;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _continueButton;
  engine::Ref<engine::Button> _newChoicesButton;
  engine::Ref<engine::Text> _spinsLeftText;
  std::function<void()> _onContinuePressedAction;
  engine::RoutineHandle _moreChoicesRoutine;
  ItemTier _currentItemsTier = ItemTier::Common;
  int _currentSpins = 0;
  bool _singleItemOffer = false;
  std::vector<std::shared_ptr<ItemConfig>> _offered;
  OnSelected _onSelected;

  void ShowOffer(ItemTier tier, bool offerRV);
  engine::Routine ShowMoreChoicesRVButton();
  void NewChoicesWatched();
  void FillCell(int index, const std::shared_ptr<ItemConfig>& item);
};

}  // namespace Quenzo
