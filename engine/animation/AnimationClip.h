#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A point in a clip that calls the game: the components of the playing object that are
// AnimationEventReceivers get `functionName`; `callback`, when set, runs as well.
struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  std::function<void()> callback;
};

// An authored animation: only what the game reads of it (name, length, looping, events).
struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  std::vector<AnimationEvent> events;

  AnimationClip& AddEvent(float time, std::string functionName, std::function<void()> callback = {}) {
    events.push_back({time, std::move(functionName), std::move(callback)});
    return *this;
  }
};

// Which body parts a layer animates (an upper-body layer leaves the legs to the base).
struct AvatarMask {
  std::string name;
  std::vector<std::string> parts;
};

// Implemented by components that animation events call by function name.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view functionName) = 0;
};

}  // namespace engine
