#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationState;

enum class FadeMode {
  FixedSpeed,     // weights move at 1/fade per second from wherever they are
  FixedDuration,  // weights reach their targets in exactly `fade` seconds
  FromStart,      // as FixedSpeed, but the clip restarts from its beginning
};

// A layer of clips. Layer 0 is the base; higher layers play over it where their mask
// allows, by their weight.
struct AnimationLayer {
  float weight = 1.0f;
  float targetWeight = 1.0f;
  float fadeSpeed = 0.0f;
  // Multiplies the speed of every state on the layer.
  float speed = 1.0f;
  AvatarMask mask;
  bool hasMask = false;

  void SetMask(AvatarMask m) {
    mask = std::move(m);
    hasMask = true;
  }
  // Moves the weight to `target` over `duration` seconds (at once when 0).
  void StartFade(float target, float duration);
};

// Plays clips directly, layered, with cross-fades. Headless it keeps time: states advance
// each frame after the routines, fire their clips' events and end callbacks, and fade.
// A state started in a frame first advances in the next one.
class Animation : public Component {
 public:
  Animation();
  ~Animation() override;

  void OnEnable() override;
  void OnDisable() override;

  // Clips this player knows by name.
  const AnimationClip* AddClip(AnimationClip clip);
  const AnimationClip* GetClip(std::string_view name) const;
  std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;

  // Plays at once at full weight, stopping the layer's other states. A state that is
  // already playing keeps its time.
  AnimationState* Play(const std::shared_ptr<const AnimationClip>& clip, int layer = 0);
  AnimationState* Play(std::string_view clipName, int layer = 0);
  // Fades the clip in over `fade` seconds and the layer's others out; 0 plays at once.
  AnimationState* CrossFade(const std::shared_ptr<const AnimationClip>& clip, float fade, int layer = 0,
                            FadeMode mode = FadeMode::FixedSpeed);
  AnimationState* CrossFade(std::string_view clipName, float fade, int layer = 0, FadeMode mode = FadeMode::FixedSpeed);

  // Stops every state of every layer.
  void Stop();
  void Stop(std::string_view clipName);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view clipName) const;

  // The state of a clip on a layer, or null when it was never played there.
  AnimationState* GetState(std::string_view clipName, int layer = 0) const;
  // The state most recently played on the layer, or null.
  AnimationState* CurrentState(int layer = 0) const;
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return _states; }

  // Created on first use.
  AnimationLayer& Layer(int index);
  int layerCount() const { return static_cast<int>(_layers.size()); }

  // Multiplies every layer's speed.
  float speed = 1.0f;
  // Runs on real time instead of game time.
  bool updateUnscaled = false;

  // One step of `dt` seconds; called by the animation system.
  void Advance(float dt);
  // Calls the object's event receivers; used by the states.
  void DispatchEvent(const AnimationEvent& e);

 private:
  AnimationState* StateFor(const std::shared_ptr<const AnimationClip>& clip, int layer);
  std::shared_ptr<const AnimationClip> Resolve(std::string_view name, const char* what);

  std::vector<std::shared_ptr<const AnimationClip>> _clips;
  std::vector<std::unique_ptr<AnimationState>> _states;
  std::vector<AnimationLayer> _layers;
  std::vector<AnimationState*> _current;
};

}  // namespace engine
