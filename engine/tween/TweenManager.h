#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Object;
struct TweenCore;

// Runs every tween of the world: normal and unscaled tweens after the frame's Update and
// routines, fixed tweens in each physics step. A tween starts advancing on the first tick of
// its clock after the one it was created in, so a 1 s tween started now ends when 1 s of
// its clock has passed, as a 1 s wait does.
class TweenManager : public System {
 public:
  TweenManager();
  ~TweenManager() override;

  void Add(std::shared_ptr<TweenCore> core);
  void Update() override;
  void FixedStep(float dt) override;

  static void Kill(TweenCore& core, bool complete);
  static void Complete(TweenCore& core);
  // Reads start values now (From, Complete before the first step).
  static void EnsureStarted(TweenCore& core);

  int KillById(std::string_view id, bool complete);
  int CompleteById(std::string_view id);
  bool IsPlayingById(std::string_view id) const;
  int KillTweensOf(const Object* target, bool complete);
  int CompleteTweensOf(const Object* target);
  int KillAll(bool complete);
  int ActiveCount() const;

 private:
  void Tick(bool fixed, float fixedDt);
  void Advance(TweenCore& c, float dt);
  static void Finish(TweenCore& c);
  template <class Pred>
  int KillWhere(Pred pred, bool complete);
  void Compact();

  std::vector<std::shared_ptr<TweenCore>> _tweens;
  int _depth = 0;
};

}  // namespace engine
