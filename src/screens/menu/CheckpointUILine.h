#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

// The line between two markers of the checkpoint row: full once both ends are reached.
class CheckpointUILine : public engine::Component {
 public:
  void Awake() override;
  void Init(bool filled);
  float Fill() const { return _line ? _line->fillAmount : 0; }

 private:
  engine::Ref<engine::Image> _line;
};

}  // namespace Quenzo
