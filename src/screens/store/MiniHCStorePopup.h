#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

struct StoreConfig;
class StoreUIItem;

// A small store of the gem bundles, opened where gems ran short (the failed screen's super
// revive). Its list is built once; the close callback runs on every hide.
class MiniHCStorePopup : public Popup {
 public:
  void Awake() override;
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(std::function<void()> onClose);
  void Hide(PopupLevel level = {}) override;
  void InitMiniStore();

  const std::vector<engine::Ref<StoreUIItem>>& Tiles() const { return _tiles; }
  bool Initialized() const { return _initialized; }

 private:
  engine::Ref<engine::RectTransform> _gemStoreParentContainer;
  std::shared_ptr<const StoreConfig> _storeConfig;
  std::vector<engine::Ref<StoreUIItem>> _tiles;
  bool _initialized = false;
  std::function<void()> _onCloseAction;
};

}  // namespace Quenzo
