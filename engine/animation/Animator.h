#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// A state player: named states (each a clip) played by name, one current state per layer,
// and the parameters a controller would read. Headless it advances the current states,
// fires their events and holds a state that does not loop at its end.
class Animator : public Component {
 public:
  static constexpr float cKeepTime = -1.0f;

  void OnEnable() override;
  void OnDisable() override;

  void AddState(AnimationClip state, int layer = 0);
  bool HasState(std::string_view name, int layer = -1) const;
  // Plays the state on its layer (or `layer`). With cKeepTime a state that is already
  // current keeps going; otherwise it starts at `normalizedTime`.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = cKeepTime);

  bool IsInState(std::string_view name, int layer = 0) const;
  const std::string& currentStateName(int layer = 0) const;
  float normalizedTime(int layer = 0) const;
  // True once the current, non-looping state of the layer has reached its end.
  bool currentStateEnded(int layer = 0) const;

  void SetTrigger(const std::string& name) { _triggers[name] = true; }
  void ResetTrigger(const std::string& name) { _triggers.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) > 0; }
  void SetBool(const std::string& name, bool v) { _bools[name] = v; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float v) { _floats[name] = v; }
  float GetFloat(const std::string& name) const;

  // Forgets every state and parameter (clips are then played by an Animation instead).
  void ClearController();
  bool hasController() const { return !_states.empty(); }

  float speed = 1.0f;
  bool updateUnscaled = false;

  void Advance(float dt);

 private:
  struct StateDef {
    AnimationClip clip;
    int layer = 0;
  };
  struct LayerState {
    const StateDef* state = nullptr;
    float time = 0.0f;
    bool ended = false;
    int startFrame = -1;
  };
  const StateDef* Find(std::string_view name, int layer) const;
  LayerState& LayerAt(int layer);

  std::vector<std::unique_ptr<StateDef>> _states;
  std::vector<LayerState> _layers;
  std::map<std::string, bool> _triggers;
  std::map<std::string, bool> _bools;
  std::map<std::string, float> _floats;
};

}  // namespace engine
