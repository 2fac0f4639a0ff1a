#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class BoardEnemy;
class Brick;
class CustomSectionLogicData;
class Hittable;
class LevelSection;
class LevelSectionData;

// Rules of their own for one battle section (the boss battles derive from it). The section
// calls the hooks at fixed points of the battle; a logic that runs a routine the enemy turn
// must wait for sets `_isRunningEnemyTurnRoutine`.
class CustomSectionLogic : public engine::Component {
 public:
  std::string _id = "None";
  bool _isRunningEnemyTurnRoutine = false;
  engine::Ref<LevelSection> _levelSection;

  const std::string& ID() const { return _id; }
  bool IsRunningTurnEndRoutine() const { return _isRunningEnemyTurnRoutine; }

  virtual void Init(const CustomSectionLogicData& data, LevelSection& section);
  virtual void BattleBegin() {}
  virtual void EnemyTurnBegin() {}
  virtual void PostBricksRolled() {}
  virtual void EnemyTurnEnd() {}
  virtual void BattleComplete() {}

  void AddBricksToSection(const std::vector<Brick*>& bricks);
  // Records the brick at its local position rounded down.
  void AddBrickToSection(Brick* brick);
  void AddEnemyToSection(BoardEnemy& enemy);
};

// The section-logic container: one logic per record entry, from the spawnables
// catalogue's logic templates.
class LevelSectionCustomLogics : public engine::Component {
 public:
  std::vector<engine::Ref<CustomSectionLogic>> _customLogics;
  engine::Ref<LevelSection> _levelSection;

  const std::vector<engine::Ref<CustomSectionLogic>>& CustomSectionLogics() const { return _customLogics; }
  bool HasCustomLogic() const { return !_customLogics.empty(); }

  void Init(LevelSection& section);
  void DestroyEverything();
  void Activate(const LevelSectionData& record) { CreateFromData(record); }
  void CreateFromData(const LevelSectionData& record);
  void FindLogics();
  bool CustomLogicsAreDoingSpecialRoutine() const;

  template <class F>
  void ForEach(F&& hook) const {
    for (const auto& ref : _customLogics)
      if (auto* logic = ref.Get()) hook(*logic);
  }
};

}  // namespace Quenzo
