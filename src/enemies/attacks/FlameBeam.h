#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

// The flame a fire-breathing enemy sweeps: a glowing jet from its mouth to the point it
// burns, shown only while it plays.
class FlameBeam : public engine::Component {
 public:
  // A hidden beam under `parent`, its mouth at `mouth` (local).
  static FlameBeam* AddTo(engine::GameObject& parent, engine::Vector3 mouth);

  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }
  // Stretches the jet from the mouth to `worldPoint`.
  void PointAt(engine::Vector3 worldPoint);
  engine::Vector3 Target() const { return _target; }

 private:
  engine::Ref<engine::GameObject> _jet;
  engine::Vector3 _target;
  bool _playing = false;
};

}  // namespace Quenzo
