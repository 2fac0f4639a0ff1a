/*
 * Supplies default bodies that do no more than await one frame, which also makes them coroutines;
 * a caller that relies on onComplete to go on needs an override.
 */
#include "screens/gacha/GachaSequence.h"

namespace Quenzo {

engine::Routine GachaSequence::BeginSequenceForSingleItem(std::shared_ptr<ItemConfig> /*item*/, bool /*isGoldChest*/,
                                                          OnComplete /*onComplete*/) {
  co_await engine::NextFrame();
}

engine::Routine GachaSequence::BeginSequenceForMultipleItems(std::vector<std::shared_ptr<ItemConfig>> /*items*/,
                                                             bool /*isGoldChest*/, OnComplete /*onComplete*/) {
  co_await engine::NextFrame();
}

}  // namespace Quenzo
