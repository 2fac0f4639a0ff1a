#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Animation;
class Animator;

// Steps every enabled Animation and Animator once per frame, after the routines.
class AnimationSystem : public System {
 public:
  void Update() override;

  void Add(Animation* a);
  void Remove(Animation* a);
  void Add(Animator* a);
  void Remove(Animator* a);

 private:
  std::vector<Ref<Animation>> _animations;
  std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
