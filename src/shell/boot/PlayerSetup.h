#pragma once
// Puts the player where the save says at start-up: back into the quest level being played
// (rebuilt from its seed and restored from its snapshot), into the overworld, or, for a new
// player, into the first quest. This build has no overworld hub: a player the save puts
// there goes on into the next quest, as the hub's play button would take them.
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
  engine::Routine GoToOverworld();
  engine::Routine StartFirstQuest();

  ClientPlayerData* _playerData;
};

}  // namespace Quenzo
