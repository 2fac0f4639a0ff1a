#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Quenzo {

class Hittable;

// A bar over an enemy on the screen with its health, level and name; a bar may carry a
// second bar for the enemy's shield, which hides once the shield is down.
class HealthBarUI : public engine::Component {
 public:
  // ---------------------------------------------------------------- set on the object template
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _healthText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::GameObject> _levelObject;
  engine::Ref<engine::Slider> _slider;
  bool _healthBarHasShield = false;
  engine::Ref<HealthBarUI> _shieldHealthBar;

  void Init(Hittable& hittable, std::optional<int> level, Hittable* shield, bool isShieldHealthBar);
  void SetLevelText(int level);
  void ShowName();
  // Not initiated any more, and back to the pool.
  void Despawn();
  void LateUpdate() override;

  bool Initiated() const { return _initiated; }
  bool IsShieldHealthBar() const { return _isShieldHealthBar; }
  Hittable* Target() const { return _hittable.Get(); }

 private:
  bool _initiated = false;
  bool _isShieldHealthBar = false;
  engine::Ref<Hittable> _hittable;
};

}  // namespace Quenzo
