#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class CutsceneOverworldBossComplete;
class CutsceneOverworldNextLevel;
class OverworldLandscape;
class QuestConfig;

// Builds and shows the overworld a quest's levels stand on: the landscape with its level
// spots, path and props. It stands far from the levels, so a level put away behind it is
// never in view, and while shown it frames the camera on the active spot (or on a point a
// cutscene sets). Registered as a service while it lives; hidden until first shown.
class OverworldLoader : public engine::Component {
 public:
  static constexpr const char* cAmbience = "Overworld-Ambience";
  static constexpr float cLookAhead = 2;
  // Where the landscape's own origin lies in the world.
  static engine::Vector3 Origin() { return {0, 0, -2000}; }

  ~OverworldLoader() override;
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  // Over frames: the landscape set up for the quest with `levelInQuest` as its active spot
  // (1-based), one more frame, then shown.
  engine::Routine LoadOverworld(std::shared_ptr<const QuestConfig> quest, int levelInQuest);
  // The same at once, for screens that open on it.
  void LoadOverworldNow(const std::shared_ptr<const QuestConfig>& quest, int levelInQuest);
  void ShowOverworld();
  void HideOverworld();
  bool Shown() const { return _shown; }

  OverworldLandscape* Landscape() const { return _overworldLandscape.Get(); }
  // The cutscene after a won level; it frames the camera while it plays.
  CutsceneOverworldNextLevel* NextLevelCutscene() const { return _cutsceneOverworldNextLevel.Get(); }
  // The cutscene after a quest's last level, over its castle.
  CutsceneOverworldBossComplete* BossCompleteCutscene() const { return _cutsceneOverworldBossComplete.Get(); }
  // A point the camera looks at instead of the active spot (a cutscene's), or none.
  void SetCameraTarget(std::optional<engine::Vector3> target) { _cameraTarget = target; }
  // The radius of the camera's orbit instead of its framing's, or none.
  void SetCameraRadius(std::optional<float> radius) { _cameraRadius = radius; }

  // The quest configuration shared by the quest catalogue for a plain one, or null.
  static std::shared_ptr<const QuestConfig> SharedQuest(const QuestConfig* quest);

 private:
  void EnsureLandscape();
  engine::Ref<OverworldLandscape> _overworldLandscape;
  engine::Ref<CutsceneOverworldNextLevel> _cutsceneOverworldNextLevel;
  engine::Ref<CutsceneOverworldBossComplete> _cutsceneOverworldBossComplete;
  std::optional<engine::Vector3> _cameraTarget;
  std::optional<float> _cameraRadius;
  bool _shown = false;
  bool _registered = false;
};

}  // namespace Quenzo
