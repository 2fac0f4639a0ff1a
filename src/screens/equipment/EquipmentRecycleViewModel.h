#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "loadout/EquipmentUpgradeRules.h"
#include "shell/ui/Popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quenzo {

struct StoreItemConfig;
class StoreItemRow;

// Asks before an upgraded item goes back to level 1 for everything its upgrades cost: the
// runes and the scrolls of its type. The item stays owned.
class EquipmentRecycleViewModel : public Popup {
 public:
  using Data = ClientServerShared::CharacterEquipmentData;
  using Recycled = std::function<void(const Data& reset)>;

  void Awake() override;
  void Show(PopupLevel level = {}) override;
  void Show(const Data& item, Recycled onRecycle);
  void OnPressedRecycle();

  EquipmentUpgradeRules::Cost Refund() const { return _refund; }
  std::string LevelText() const;
  StoreItemRow& RefundRow() const { return *_storeItemRowForRecycledItems; }
  bool RecycleButtonShown() const;

 private:
  engine::Routine RecycleRoutine();

  engine::Ref<engine::Button> _recycleButton;
  engine::Ref<engine::Image> _equipmentImage, _equipmentImageBackground, _equipmentTypeImage;
  engine::Ref<engine::Image> _recycledEquipmentImage, _recycledEquipmentImageBackground, _recycledEquipmentTypeImage;
  engine::Ref<engine::Text> _equipmentLevelText, _recycledLevelText;
  engine::Ref<StoreItemRow> _storeItemRowForRecycledItems;
  std::optional<Data> _characterEquipmentDataForRecycling;
  EquipmentUpgradeRules::Cost _refund;
  // The refund as store items: the store grants them.
  std::vector<std::shared_ptr<StoreItemConfig>> _storeItemConfigsFromRecycling;
  Recycled _onRecycle;
  engine::RoutineHandle _routine;
};

}  // namespace Quenzo
