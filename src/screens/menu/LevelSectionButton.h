#pragma once
// One level of a quest as a button of a level list: its number, or a lock before it is
// reached, and the stars its best run earned. It starts transparent; `AnimateIn` brings it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class CanvasGroup;
}

namespace Quenzo {

class LevelSelectButtonStar;

class LevelSectionButton : public engine::Component {
 public:
  using Pressed = std::function<void(LevelSectionButton&)>;
  static constexpr int cStars = 3;

  // The button and its parts under `parent`, `size` square.
  static LevelSectionButton* Build(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                   engine::Vector2 position, float size);

  void Init(int index, bool locked, Pressed onPressed);
  // The container grows from 0.85 to 1 in a second (elastic) while the button fades in.
  void AnimateIn();
  void OnPressed();
  // The first `earned` of the three stars are the earned drawing.
  void SetStars(int earned);
  // A label other than the number (a boss level's name).
  void SetLevelText(const std::string& text);

  int Index() const { return _index; }
  bool Locked() const { return _locked; }
  const std::string& LevelText() const;
  int StarsEarned() const;
  engine::RectTransform* Container() const { return _container.Get(); }
  float Alpha() const;

 private:
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::RectTransform> _container;
  engine::Ref<engine::GameObject> _lockedContainer, _unlockedContainer;
  std::vector<engine::Ref<LevelSelectButtonStar>> _stars;
  int _index = 0;
  bool _locked = false;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  Pressed _onPressedEvent;
};

}  // namespace Quenzo
