#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class ItemConfig;

// A sequence the gacha scene plays over won items. The base plays nothing: it waits a
// frame and ends without calling back; the chest sequence gives it content.
class GachaSequence : public engine::Component {
 public:
  using OnComplete = std::function<void()>;

  virtual engine::Routine BeginSequenceForSingleItem(std::shared_ptr<ItemConfig> item, bool isGoldChest,
                                                     OnComplete onComplete);
  virtual engine::Routine BeginSequenceForMultipleItems(std::vector<std::shared_ptr<ItemConfig>> items,
                                                        bool isGoldChest, OnComplete onComplete);
  virtual void EndSequence() {}
};

}  // namespace Quenzo
