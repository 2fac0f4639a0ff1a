/*
 * Drives a quest without a player by reacting to level and battle events. The events only raise a
 * flag and count; Update acts on the flag once a level is present and not loading, and moves the
 * character to the next open battle or completes the level. The counts and the seed belong to one
 * level and start over when the next is entered.
 */
#include "shell/boot/QuestAutoRun.h"

#include <fmt/format.h>

#include "combat/AimingTrigger.h"
#include "combat/PlayerController.h"
#include "config/QuestConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"

namespace Quenzo {

void QuestAutoRun::Start() {
  if (auto* levels = Service<LevelController>::Get()) {
    levels->OnLevelEntered.Subscribe(*this, [this](PlayedLevel&) { LevelEntered(); });
    // The counts are written on completion because LevelEntered sets them back to zero.
    levels->OnLevelCompleted.Subscribe(*this, [this](const QuestConfig& quest, int level) {
      Write(fmt::format("quest {} level {} seed {} battles won {} turns {}", quest.ID, level, _seed, _battlesWon,
                        _turns));
    });
    levels->OnTeleportedToOverworld.Subscribe(*this, [this](bool questComplete) {
      if (!questComplete) return;
      _questComplete = true;
      Write("quest complete");
      engine::Application::Quit();
    });
  }
  if (auto* controller = Service<GameController>::Get()) {
    controller->OnBattleCompleted.Subscribe(*this, [this] {
      ++_battlesWon;
      _moveToNextBattle = true;
    });
    controller->OnTurnEnded.Subscribe(*this, [this] { ++_turns; });
  }
  // Resumed or begun before this run started: the level is there already.
  if (auto* levels = Service<LevelController>::Get(); levels && levels->ActiveLevel()) LevelEntered();
}

void QuestAutoRun::LevelEntered() {
  auto* service = Service<ProgressionService>::Get();
  auto* progress =
      service && service->QuestProgression() ? service->QuestProgression()->GetCurrentQuestProgression() : nullptr;
  // Seed 0 in the output means that no quest progress was found.
  _seed = progress ? progress->QuestGenerationData.Seed : 0;
  _battlesWon = 0;
  _turns = 0;
  _moveToNextBattle = true;
}

void QuestAutoRun::Update() {
  auto* levels = Service<LevelController>::Get();
  // The flag stays raised while a level loads, so the move is put off to a later frame and not
  // lost.
  if (!_moveToNextBattle || !levels || levels->IsLoading() || !levels->ActiveLevel()) return;
  // Cleared before the move: completing a level can lead to LevelEntered, and clearing afterwards
  // could wipe out the new request.
  _moveToNextBattle = false;
  GoToNextBattle();
}

void QuestAutoRun::GoToNextBattle() {
  auto* levels = Service<LevelController>::Get();
  PlayedLevel* level = levels->ActiveLevel();
  for (LevelSection* section : level->PlayedSections()) {
    const auto& record = section ? section->GetLevelSectionData() : nullptr;
    if (!record || !record->IsBattle || section->BattleComplete() || !section->GetAimingTrigger()) continue;
    section->SetAsActive();
    section->MakeActive();
    // The bot aims by the screen: the camera looks over the battle as it does over the first.
    if (auto* camera = engine::Camera::main()) {
      const engine::Vector3Int cell = section->WorldCell();
      const float w = static_cast<float>(record->GridSize.x);
      // Centres the camera on the grid's width: a section at x 10 that is 7 cells wide gives 10 +
      // 3.5 - 0.5 = 13, the middle of cells 10 to 16.
      camera->transform().SetPosition(
          {static_cast<float>(cell.x) + w * 0.5f - 0.5f, 17.0f, static_cast<float>(cell.z) - 5.0f});
      // From height 17 this direction meets height 0 twelve units ahead, which is 7 past the
      // section's first row.
      camera->transform().SetRotation(
          engine::Quaternion::LookRotation(engine::Vector3(0, -17, 12).Normalized(), engine::Vector3::up));
    }
    if (auto* players = Service<PlayerController>::Get()) {
      engine::Vector3 at = section->GetAimingTrigger()->transform().position();
      // A few steps short of the line: the hero runs up to it.
      at.z -= 3;
      players->TeleportToAimingLine(at);
    }
    return;
  }
  // Every battle is won: through the exit gate.
  levels->CompleteLevelAndContinue();
}

void QuestAutoRun::Write(std::string line) {
  // The writer gets the line first, because the next statement moves the text away.
  if (_write) _write(line);
  _lines.push_back(std::move(line));
}

}  // namespace Quenzo
