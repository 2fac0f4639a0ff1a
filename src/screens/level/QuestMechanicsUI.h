#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class BrickConfig;
class EnemyConfig;
class QuestConfig;

// One enemy or brick a quest holds, as its icon.
class QuestMechanicIcon : public engine::Component {
 public:
  void Awake() override;
  void Init(const EnemyConfig& enemy);
  void Init(const BrickConfig& brick);
  // The sprite the icon shows.
  const std::string& IconName() const { return _iconName->text; }

 private:
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Text> _iconName;
  engine::Ref<engine::Image> _iconSprite;
};

// A row of icons saying which enemies (and, with brick progression, which bricks) a quest
// holds; the layout's slots limit how many show.
class QuestMechanicsUI : public engine::Component {
 public:
  static constexpr int cEnemySlots = 4;
  static constexpr int cBrickSlots = 4;

  void Awake() override;
  void Init(const QuestConfig& questConfig);
  void TurnOffBrickIcons();

  const std::vector<engine::Ref<QuestMechanicIcon>>& QuestEnemyIcons() const { return _questEnemyIcons; }
  const std::vector<engine::Ref<QuestMechanicIcon>>& QuestBrickIcons() const { return _questBrickIcons; }

 private:
  std::vector<engine::Ref<QuestMechanicIcon>> _questEnemyIcons, _questBrickIcons;
};

}  // namespace Quenzo
