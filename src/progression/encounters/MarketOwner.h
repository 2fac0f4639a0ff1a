#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
}

namespace Quenzo {

// The figure standing at a trader: idles, waves the character in and acts out the trade.
class MarketOwner : public engine::Component {
 public:
  static constexpr float cCrossFade = 0.5f;
  std::string _idleClip, _waveClip, _tradeClip;

  void Awake() override;
  void Start() override;
  void PlayIdleClip();
  // Each plays once and goes back to idling; nothing when the clip is not set.
  void PlayWaveClip();
  void PlayTradeClip();
  // The clip last asked for (for the screens and tests).
  const std::string& CurrentClip() const { return _current; }

 protected:
  void PlayOnce(const std::string& clip);
  void PlayHeld(const std::string& clip);

 private:
  engine::Routine BackToIdleRoutine(float after);
  engine::Ref<engine::Animation> _animation;
  engine::RoutineHandle _backToIdle;
  std::string _current;
};

}  // namespace Quenzo
