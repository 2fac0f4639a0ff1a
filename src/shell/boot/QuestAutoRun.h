#pragma once
// Plays a whole quest with the battle bot (--autoplay): after each battle won it takes the
// character to the level's next battle, after the last one through the exit gate. It writes
// one line per level won and a last line when the quest is complete, then ends the game.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class PlayedLevel;

class QuestAutoRun : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void SetWriter(std::function<void(const std::string&)> write) { _write = std::move(write); }
  bool QuestComplete() const { return _questComplete; }
  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  void Write(std::string line);
  void LevelEntered();
  void GoToNextBattle();

  std::function<void(const std::string&)> _write;
  std::vector<std::string> _lines;
  bool _moveToNextBattle = false;
  bool _questComplete = false;
  int _seed = 0;
  int _battlesWon = 0;
  int _turns = 0;
};

}  // namespace Quenzo
