#pragma once
#include <array>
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

// The choice of one item out of two, opened by an item selection chest: one option cell per
// item, coloured for the chest's tier; pressing a cell hands its item to whoever offered it.
class ItemSelectionViewModel : public ViewModel, public ItemSelectionScreen {
 public:
  static constexpr int cOptionCells = 2;
  static constexpr float cFadeSeconds = 0.5f;
  // Rewarded videos that may each buy a new pair of choices during one opening.
  static constexpr int cMaxSpinsPerTurn = 2;
  static constexpr float cNewChoicesDelay = 4.0f;

  void Awake() override;
  void OnDestroy() override;
  ~ItemSelectionViewModel() override;

  void OfferTwoItems(const std::vector<std::shared_ptr<ItemConfig>>& items, ItemTier tier, bool offerRV,
                     OnSelected onSelected) override;
  void HideOffer() override { Hide(); }
  // Fades out, hands the character back running and forgets the callback.
  void Hide() override;
  // The player pressed option cell `index`: its item is chosen; a second press does nothing.
  void OnOptionPressed(int index);
  // The more-choices button: a rewarded video, and after a watched one two new items of the
  // tier in place of the offered ones.
  void OnPressNewChoices();
  // Opens over the battle with the catalogue's first two pieces of equipment (`--show-screen`).
  static bool OpenWithFirstEquipment();

  const std::vector<std::shared_ptr<ItemConfig>>& OfferedItems() const { return _offered; }
  engine::Button& OptionButton(int index) const { return *_cells[static_cast<size_t>(index)]; }
  const std::string& OptionText(int index) const;
  engine::Button& NewChoicesButton() const { return *_newChoicesButton; }
  bool NewChoicesShowing() const;
  const std::string& SpinsLeftText() const;
  int CurrentSpins() const { return _currentSpins; }

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::array<engine::Ref<engine::Button>, cOptionCells> _cells;
  std::array<engine::Ref<engine::Text>, cOptionCells> _cellTexts;
  engine::Ref<engine::Text> _tierText;
  engine::Ref<engine::Button> _newChoicesButton;
  engine::Ref<engine::Text> _spinsLeftText;
  std::vector<std::shared_ptr<ItemConfig>> _offered;
  OnSelected _onSelected;
  ItemTier _currentItemsTier = ItemTier::Common;
  int _currentSpins = 0;
  engine::RoutineHandle _moreChoices;

  engine::Routine ShowMoreChoicesRVButton();
};

}  // namespace Quenzo
