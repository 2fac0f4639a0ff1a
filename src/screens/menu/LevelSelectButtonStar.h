#pragma once
// One star of a level's button: the earned drawing or the empty one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

class LevelSelectButtonStar : public engine::Component {
 public:
  std::string _starCompleteSprite = "star-complete";
  std::string _starEmptySprite = "star-empty";

  void Init(bool earned);
  bool Earned() const { return _earned; }

 private:
  engine::Ref<engine::Image> _image;
  bool _initiated = false;
  bool _earned = false;
};

}  // namespace Quenzo
