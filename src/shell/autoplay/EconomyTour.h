#pragma once
#include <functional>
#include <string>

namespace Quenzo {

// What the bot does at home after a won quest, through the screens and by taps as a player
// would: claims the level rewards on their track, opens the card packs waiting, and buys the
// chests its runes allow in the store, each after its confirmation, then opens the pinatas
// the store's row shows (upgrading them when offered), smashing each and claiming its rewards.
class EconomyTour {
 public:
  // Presses a button by its name as a finger does; false when it is not there to press.
  using Tap = std::function<bool(const char*)>;
  static constexpr int cMaxChestAttempts = 3;
  static constexpr float cStepGiveUpSeconds = 20;

  // One action per call, `now` in unscaled seconds; true once the tour is over.
  bool Act(const Tap& tap, float now);
  bool Done() const { return _step == Step::Done; }
  std::string Summary() const;

 private:
  enum class Step {
    Start,
    Rewards,
    Claiming,
    Packs,
    Store,
    Buying,
    Confirming,
    Opening,
    Pinatas,
    PinataOffer,
    Smashing,
    PinataClaimed,
    Done
  };
  void Go(Step step, float now);
  void Finish();

  Step _step = Step::Start;
  float _since = 0;
  int _claimableBefore = 0;
  int _rewardsClaimed = 0;
  int _packsOpened = 0;
  int _chestsBefore = 0;
  int _chestsOpened = 0;
  int _chestAttempts = 0;
  int _cardsLevelled = 0;
  int _pinatasOpened = 0;
  bool _packsAsked = false;
};

}  // namespace Quenzo
