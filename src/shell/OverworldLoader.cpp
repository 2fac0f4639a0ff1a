/*
 * Builds the overworld once, then switches it on and off and steers the camera while it is on.
 * Both load methods make sure the landscape exists, set it up for a quest and end in
 * ShowOverworld, which hides the level and raises _shown. FixedUpdate frames the camera only while
 * _shown is set, and HideOverworld undoes the showing and drops the camera overrides.
 */
#include "shell/OverworldLoader.h"

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/Service.h"
#include "level/generation/LevelLoader.h"
#include "progression/CutsceneOverworldBossComplete.h"
#include "progression/CutsceneOverworldNextLevel.h"
#include "progression/LevelSpot.h"
#include "progression/OverworldLandscape.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/MainCameraController.h"
#include "shell/presentation/SoundController.h"

namespace Quenzo {

using namespace engine;

// OnDestroy may already have run; _registered keeps the service from being unregistered a second
// time.
OverworldLoader::~OverworldLoader() { OnDestroy(); }

void OverworldLoader::Awake() {
  // A second loader leaves the first one registered, and _registered records which of them may
  // unregister.
  if (!Service<OverworldLoader>::Exists()) {
    Service<OverworldLoader>::Register(this);
    _registered = true;
  }
  transform().SetPosition(Origin());
  EnsureLandscape();
  gameObject().SetActive(false);
}

void OverworldLoader::OnDestroy() {
  if (_registered) Service<OverworldLoader>::Unregister(this);
  _registered = false;
}

// Can be called before every load: once the landscape exists it does nothing.
void OverworldLoader::EnsureLandscape() {
  if (_overworldLandscape) return;
  auto* go = GameObject::Create("OverworldLandscape", &transform());
  _overworldLandscape = go->AddComponent<OverworldLandscape>();
  auto* cutscene = GameObject::Create("CutsceneOverworldNextLevel", &transform());
  _cutsceneOverworldNextLevel = cutscene->AddComponent<CutsceneOverworldNextLevel>();
  // Stays off until it is played, since FixedUpdate takes an active cutscene as a claim on the
  // camera.
  cutscene->SetActive(false);
  auto* boss = GameObject::Create("CutsceneOverworldBossComplete", &transform());
  _cutsceneOverworldBossComplete = boss->AddComponent<CutsceneOverworldBossComplete>();
  boss->SetActive(false);
}

// Matches by address, not by content, so a copy of a catalogue quest gives null.
std::shared_ptr<const QuestConfig> OverworldLoader::SharedQuest(const QuestConfig* quest) {
  auto* finder = ConfigFinder::Instance();
  auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
  if (!quests || !quest) return nullptr;
  for (const auto& q : quests->QuestConfigs)
    if (q.get() == quest) return q;
  return nullptr;
}

// The quest is taken by value because a coroutine can outlive its caller's variables. Without a
// quest the overworld is not shown.
Routine OverworldLoader::LoadOverworld(std::shared_ptr<const QuestConfig> quest, int levelInQuest) {
  EnsureLandscape();
  if (!quest) {
    Log::Error("[OverworldLoader] No quest to load the overworld for");
    co_return;
  }
  _overworldLandscape->gameObject().SetActive(true);
  _overworldLandscape->Init(quest, levelInQuest);
  co_await NextFrame();
  ShowOverworld();
}

// Does the work of LoadOverworld without the frame between setting up and showing, so the
// overworld is up on return.
void OverworldLoader::LoadOverworldNow(const std::shared_ptr<const QuestConfig>& quest, int levelInQuest) {
  EnsureLandscape();
  if (!quest) {
    Log::Error("[OverworldLoader] No quest to load the overworld for");
    return;
  }
  _overworldLandscape->gameObject().SetActive(true);
  _overworldLandscape->Init(quest, levelInQuest);
  ShowOverworld();
}

void OverworldLoader::ShowOverworld() {
  // The level stays built behind the overworld; the next one replaces and shows it.
  if (auto* level = GameObject::FindObjectOfType<LevelLoader>()) level->Hide();
  gameObject().SetActive(true);
  _shown = true;
  if (_overworldLandscape) _overworldLandscape->GenerateProps();
  if (auto* sound = Service<SoundController>::Get()) sound->PlayOverworldAmbience(cAmbience);
  Log::Info("[OverworldLoader] The overworld shows");
}

void OverworldLoader::HideOverworld() {
  // Nothing to undo when not shown, so the ambience is not stopped needlessly.
  if (!_shown) return;
  // A cutscene left active would pull the camera to its own target the next time the overworld
  // shows.
  if (_cutsceneOverworldNextLevel) _cutsceneOverworldNextLevel->gameObject().SetActive(false);
  if (_cutsceneOverworldBossComplete) _cutsceneOverworldBossComplete->gameObject().SetActive(false);
  _shown = false;
  // Overrides last for one showing; the next starts from the landscape's own framing.
  _cameraTarget.reset();
  _cameraRadius.reset();
  gameObject().SetActive(false);
  if (auto* sound = Service<SoundController>::Get()) sound->StopOverworldAmbience();
  Log::Info("[OverworldLoader] The overworld hides");
}

// The target is chosen in order: the point set from outside, the active cutscene's, the active
// level spot, the landscape's centre. With a spot at z = -1980 the camera looks at -1978.
void OverworldLoader::FixedUpdate() {
  auto* camera = Service<MainCameraController>::Get();
  OverworldLandscape* landscape = Landscape();
  if (!_shown || !camera || !landscape) return;
  Vector3 target = landscape->Centre();
  CutsceneOverworldNextLevel* cutscene = NextLevelCutscene();
  const std::optional<Vector3> cutsceneTarget =
      cutscene && cutscene->gameObject().activeSelf() ? cutscene->CameraTarget() : std::nullopt;
  if (_cameraTarget)
    target = *_cameraTarget;
  else if (cutsceneTarget)
    target = *cutsceneTarget;
  else if (LevelSpot* spot = landscape->ActiveLevelSpot())
    // A little past the spot, so the way on shows above the page's bottom panel.
    target = spot->transform().position() + Vector3(0, 0, cLookAhead);
  CameraConfigData& data = camera->GetCameraConfigData();
  // Default values serve when no overworld camera is configured.
  CameraConfig framing;
  if (auto* finder = ConfigFinder::Instance())
    if (auto* configs = finder->AllCameraConfigs(); configs && configs->NewMetaOverworldCameraConfig)
      framing = *configs->NewMetaOverworldCameraConfig;
  data.UpdateData(&framing);
  // Comes after UpdateData, so the radius has the last word over the framing. A cutscene target
  // exists only when the cutscene does, which makes the call on it below valid.
  if (_cameraRadius)
    data.Radius = *_cameraRadius;
  else if (cutsceneTarget)
    data.Radius = cutscene->Radius();
  camera->SetTarget(target);
  camera->UseCustomConfigData();
}

}  // namespace Quenzo
