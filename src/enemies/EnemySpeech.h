#pragma once
#include <string>

namespace engine {
class Transform;
}

namespace Quenzo {

// The speech bubbles the interface shows over enemies. The screens register theirs as
// `Service<EnemySpeech>`; without one no bubble shows.
class EnemySpeech {
 public:
  virtual ~EnemySpeech() = default;
  // Shows `text` over `follow` for `duration` seconds after `delay` seconds.
  virtual void ShowBubble(engine::Transform* follow, const std::string& text, float duration, float delay) = 0;
};

}  // namespace Quenzo
