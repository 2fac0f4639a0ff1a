/*
 * Holds handles to the registered players and steps them from Update, the animations first and
 * then the animators. A player's own flag picks scaled or unscaled frame time. Handles turn empty
 * when their object is destroyed, so the lists own nothing.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::Add(Animation* a) {
  // Registering twice keeps one entry; a second would advance the player twice a frame.
  for (auto& r : _animations)
    if (r.Get() == a) return;
  _animations.emplace_back(a);
}

void AnimationSystem::Remove(Animation* a) {
  std::erase_if(_animations, [a](const Ref<Animation>& r) { return !r || r.Get() == a; });
}

void AnimationSystem::Add(Animator* a) {
  for (auto& r : _animators)
    if (r.Get() == a) return;
  _animators.emplace_back(a);
}

void AnimationSystem::Remove(Animator* a) {
  std::erase_if(_animators, [a](const Ref<Animator>& r) { return !r || r.Get() == a; });
}

void AnimationSystem::Update() {
  const Clock& c = World::Current().clock();
  // Snapshots: a step may enable, disable or destroy players; one disabled by an earlier
  // player's event this frame must not advance.
  auto animations = _animations;
  for (auto& r : animations)
    if (Animation* a = r.Get(); a && a->isActiveAndEnabled())
      a->Advance(a->updateUnscaled ? c.unscaledDeltaTime : c.deltaTime);
  // Copied only after the animations have run, so an animator enabled by one of their events is
  // already in this frame's pass.
  auto animators = _animators;
  for (auto& r : animators)
    if (Animator* a = r.Get(); a && a->isActiveAndEnabled())
      a->Advance(a->updateUnscaled ? c.unscaledDeltaTime : c.deltaTime);
  std::erase_if(_animations, [](const Ref<Animation>& r) { return !r; });
  std::erase_if(_animators, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace engine
