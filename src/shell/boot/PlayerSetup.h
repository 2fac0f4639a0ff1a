#pragma once
// Puts the player where the save says at start-up: back into the quest level being played
// (rebuilt from its seed and restored from its snapshot), into the overworld (which, until
// it exists, begins the quest the player is on), or, for a new player, into the first quest.
#include "engine/core/Routine.h"

namespace Quenzo {

class ClientPlayerData;
class LevelController;
class PlayedLevel;
class QuestConfig;
class QuestProgression;

class PlayerSetup {
 public:
  explicit PlayerSetup(ClientPlayerData* playerData) : _playerData(playerData) {}

  // `saveWhenLoadingComplete` is set when the saved level did not rebuild the same.
  engine::Routine Run(bool& saveWhenLoadingComplete);

  // A new quest from its first level: a fresh seed, no save at the teleport.
  static engine::Routine BeginQuestRoutine(const QuestConfig& quest);

 private:
  engine::Routine RestoreLevel(bool& saveWhenLoadingComplete);
  // The overworld comes with the meta game: until then the quest the player is on (the
  // first one not complete, else the first) begins afresh.
  engine::Routine GoToOverworld();
  engine::Routine StartFirstQuest();

  ClientPlayerData* _playerData;
};

}  // namespace Quenzo
