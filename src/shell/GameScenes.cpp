#include "shell/GameScenes.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "analytics/AnalyticsService.h"
#include "combat/AIManager.h"
#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/ArrowCharacterFireAttackSkill.h"
#include "combat/BackPackStack.h"
#include "combat/Character.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterFireAttackSkillManager.h"
#include "combat/CharacterMovementDirectional.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/HorizontalInput.h"
#include "combat/LightningComboAttack.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "combat/SplitterBallv2.h"
#include "combat/balls/BallKinds.h"
#include "config/AllQuestsConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ComboAttackConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PrefabsConfig.h"
#include "data/TimeService.h"
#include "economy/EconomyConfig.h"
#include "enemies/EnemyAimRelay.h"
#include "enemies/EnemyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/objects/BrickKinds.h"
#include "level/objects/Dropper.h"
#include "level/objects/LevelObjectTemplates.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/CharacterMagnet.h"
#include "loadout/CharacterOutfit.h"
#include "loadout/CharacterPathPoints.h"
#include "loadout/CharacterSkills.h"
#include "loadout/HeroFigure.h"
#include "loadout/SidekickManager.h"
#include "loadout/SidekickTemplates.h"
#include "progression/CharacterMovementOverrideRoutines.h"
#include "progression/CutsceneManager.h"
#include "progression/MiniBossEnterCutsceneTrigger.h"
#include "progression/QuestUnlockedBuildable.h"
#include "progression/encounters/EncounterTemplates.h"
#include "shell/BattleProgressLink.h"
#include "shell/BrickKillTally.h"
#include "shell/EquipmentSaveLink.h"
#include "shell/GameController.h"
#include "shell/GateSqueekSoundLink.h"
#include "shell/HeroGrowthLinks.h"
#include "shell/LevelController.h"
#include "shell/LevelPlay.h"
#include "shell/QuestFailedPrompt.h"
#include "shell/analytics/AnalyticsGameContextLink.h"
#include "shell/boot/BootScenes.h"
#include "shell/camera/GameplayCamera.h"
#include "shell/devtools/DevTools.h"
#include "shell/input/XYInputHandler.h"
#include "shell/presentation/AudioComponents.h"
#include "shell/presentation/BallKindLooks.h"
#include "shell/presentation/BattleEffects.h"
#include "shell/presentation/BrickLook.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/HitFlash.h"
#include "shell/presentation/LookPalette.h"
#include "shell/presentation/MaterialManager.h"
#include "shell/presentation/PropFigures.h"
#include "shell/presentation/RenderTextureService.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/SpawnEffect.h"
#include "shell/presentation/StandInSounds.h"
#include "shell/presentation/StatusEffectTemplates.h"
#include "shell/presentation/VibrationController.h"
#include "shell/tutorials/TutorialScreens.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/MainCanvas.h"
#include "shell/ui/UIService.h"

namespace Quenzo {

namespace {

constexpr const char* cLightningBoltTemplate = "LightningBolt";

MainSceneOptions& Options() {
  static MainSceneOptions options;
  return options;
}

int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

engine::GameObject* AddModel(engine::GameObject& go, engine::PrimitiveType shape,
                             engine::Vector3 centre = engine::Vector3::zero) {
  auto* model = engine::GameObject::Create("Model", &go.transform());
  model->transform().SetLocalPosition(centre);
  model->AddComponent<engine::MeshFilter>()->mesh = shape;
  model->AddComponent<engine::MeshRenderer>();
  return model;
}

}  // namespace

void RegisterBrickTemplate(const std::string& name, const std::string& kind, engine::Vector3 size,
                           const std::function<void(Brick&)>& tune) {
  if (engine::Templates::Exists(name)) return;
  engine::Templates::Register(name, [size, kind, tune](engine::GameObject& go) {
    go.SetLayer(Layer("Brick"));
    const engine::Vector3 centre((size.x - 1) * 0.5f, (size.y - 1) * 0.5f, (size.z - 1) * 0.5f);
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    auto* model = engine::GameObject::Create("Model", &go.transform());
    model->transform().SetLocalPosition(centre);
    model->transform().SetLocalScale(size);
    model->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
    model->AddComponent<engine::MeshRenderer>();
    Brick* brick = BrickKinds::AddTo(go, kind);
    if (!brick) return;
    brick->_model = model;
    if (tune) tune(*brick);
    brick->DressModel(*model);
    AddBrickLook(*brick, *model);
  });
}

namespace {

void BuildBall(engine::GameObject& go, const std::string& ballClass = "Projectile") {
  go.SetLayer(Layer("Projectile"));
  auto* body = go.AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* solid = go.AddComponent<engine::SphereCollider>();
  solid->SetRadius(0.25f);
  auto* pickUp = go.AddComponent<engine::SphereCollider>();
  pickUp->SetRadius(0.5f);
  pickUp->SetTrigger(true);
  auto* ball = BallKinds::AddBallTo(go, ballClass);
  ball->_mainCollider = solid;
  ball->_triggerCollider = pickUp;
  ball->_blobShadow = engine::GameObject::Create("BlobShadow", &go.transform());
  // The model the kinds hide, show and hop.
  ball->_projectileModel = AddModel(go, engine::PrimitiveType::Sphere);
  AddBallEffects(*ball);
}

}  // namespace

void RegisterGameTemplates() {
  // The catalogue's bricks: template, brick kind, size in cells.
  struct BrickTemplate {
    const char* name;
    const char* kind;
    engine::Vector3 size;
  };
  for (const auto& t :
       {BrickTemplate{"Brick-brick-standard", "Brick", {1, 1, 1}},
        BrickTemplate{"Brick-brick-wood", "Brick", {1, 1, 1}}, BrickTemplate{"Brick-brick-stone", "Brick", {1, 1, 1}},
        BrickTemplate{"Brick-brick-metal", "Brick", {1, 1, 1}}, BrickTemplate{"Brick-brick-tall", "Brick", {1, 2, 1}},
        // Plain bricks whose configuration makes them special: a kill that counts for the
        // skills, a burst of fire around it.
        BrickTemplate{"Brick-skill-brick", "Brick", {1, 1, 1}},
        BrickTemplate{"Brick-barrel-explosive", "Brick", {1, 1, 1}},
        BrickTemplate{"Brick-phantombrick", "Brick", {1, 1, 1}},
        BrickTemplate{"Brick-direction-straight", "DirectionBrick", {1, 1, 1}},
        BrickTemplate{"Brick-chest", "Chest", {1, 1, 1}}, BrickTemplate{"Brick-web", "WebBrick", {1, 1, 1}},
        BrickTemplate{"Brick-randomizer", "RandomizerBrick", {1, 1, 1}},
        BrickTemplate{"Brick-randomizer-onetime", "RandomizerBrickOneTime", {1, 1, 1}},
        BrickTemplate{"Brick-skeleton-head", "BrickSkeletonHead", {1, 1, 1}},
        BrickTemplate{"Brick-pow", "BrickPow", {1, 1, 1}}, BrickTemplate{"Brick-laser", "LaserBrick", {1, 1, 1}},
        BrickTemplate{"Brick-laser-v2", "LaserBrickV2", {1, 1, 1}},
        BrickTemplate{"Brick-rocket-onedirectional", "RocketBrick", {1, 1, 1}},
        BrickTemplate{"Brick-flamethrower", "FlameThrowerBrick", {1, 1, 1}},
        BrickTemplate{"Brick-varied-wide", "BrickVaried", {2, 1, 1}}})
    RegisterBrickTemplate(t.name, t.kind, t.size);
  RegisterBrickTemplate("Brick-direction-angled", "DirectionBrick", {1, 1, 1}, [](Brick& brick) {
    if (auto* arrow = brick.GetComponent<DirectionBrick>())
      arrow->_directionType = DirectionBrick::DirectionType::Angled;
  });
  if (auto* finder = ConfigFinder::Instance()) {
    // The encounters' own templates first: the level's would be plain record holders.
    RegisterEncounterTemplates(finder->PrefabsConfig());
    RegisterQuestUnlockedBuildableTemplate();
    RegisterMiniBossEnterTriggerTemplate();
    RegisterLevelObjectTemplates(finder->PrefabsConfig(), finder->AllSpawnablesConfig());
  }
  if (auto* finder = ConfigFinder::Instance()) RegisterEnemyTemplates(finder->AllDamageablesConfig());
  RegisterSpawnEffectTemplates();
  RegisterSidekickTemplates();
  if (!engine::Templates::Exists("Projectile"))
    engine::Templates::Register("Projectile", [](engine::GameObject& go) { BuildBall(go); });
  // The ball kinds' balls: their ball with its kind beside it.
  for (const auto& ball : BallKinds::Templates())
    if (!engine::Templates::Exists(ball.templateName))
      engine::Templates::Register(
          ball.templateName, [kind = std::string(ball.kind), cls = std::string(ball.ball)](engine::GameObject& go) {
            BuildBall(go, cls);
            if (!kind.empty()) BallKinds::AddTo(go, kind);
            DressBallKind(go, kind.empty() ? cls : kind);
          });
  // The arrow skill's attack object, taken onto the hero's fire-attack manager.
  if (!engine::Templates::Exists("CharacterFireAttack-Arrows"))
    engine::Templates::Register("CharacterFireAttack-Arrows",
                                [](engine::GameObject& go) { go.AddComponent<ArrowCharacterFireAttackSkill>(); });
  if (!engine::Templates::Exists(cLightningBoltTemplate))
    engine::Templates::Register(cLightningBoltTemplate, [](engine::GameObject& go) {
      // Twelve long, so the strike's scale of 0.083 a unit reaches its end.
      auto* bolt = engine::GameObject::Create("Bolt", &go.transform());
      bolt->transform().SetLocalPosition({0, 0, 6});
      bolt->transform().SetLocalScale({0.2f, 0.2f, 12});
      bolt->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Capsule;
      auto* renderer = bolt->AddComponent<engine::MeshRenderer>();
      auto look = std::make_shared<engine::Material>(nullptr, cLightningBoltTemplate);
      look->SetColor("_Color", {1, 0.95f, 0.45f, 1});
      renderer->SetSharedMaterial(look);
    });
  // A tumbling brick turns about this over its front edge.
  if (!engine::Templates::Exists("PivotPoint")) engine::Templates::Register("PivotPoint", [](engine::GameObject&) {});
  // A laser brick's beam: a bright bolt that flies to the beam's end.
  if (!engine::Templates::Exists("LaserBrickLaser"))
    engine::Templates::Register("LaserBrickLaser", [](engine::GameObject& go) {
      auto* bolt = engine::GameObject::Create("Bolt", &go.transform());
      bolt->transform().SetLocalScale({0.25f, 0.25f, 0.6f});
      bolt->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Capsule;
      auto* renderer = bolt->AddComponent<engine::MeshRenderer>();
      auto look = std::make_shared<engine::Material>(nullptr, "LaserBrickLaser");
      look->SetColor("_Color", {1, 0.15f, 0.15f, 1});
      renderer->SetSharedMaterial(look);
    });
  if (!engine::Templates::Exists("AimingTrigger"))
    engine::Templates::Register("AimingTrigger", [](engine::GameObject& go) {
      go.SetTag("FireModeTrigger");
      go.SetLayer(Layer("Ignore Raycast"));
      go.transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::back));
      auto* strip = go.AddComponent<engine::BoxCollider>();
      strip->SetTrigger(true);
      strip->SetSize({1, 2, 1});
      go.AddComponent<AimingTrigger>();
    });
}

namespace {

std::shared_ptr<LevelSectionData> ReadSection(const std::string& relative) {
  const auto path = engine::Resources::ContentRoot() / relative;
  std::ifstream in(path);
  if (!in) {
    engine::Log::Error(fmt::format("[GameScenes] No battle section at '{}'", path.string()));
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto record = LevelSectionData::FromJson(text.str());
  if (!record) engine::Log::Error(fmt::format("[GameScenes] The battle section '{}' cannot be read", path.string()));
  return record;
}

// A character's body and parts on `go`: the hero's, and each computer-driven one's (the
// prefabs' character template).
Character* DressCharacter(engine::GameObject& go) {
  auto* player = &go;
  player->SetLayer(Layer("Character"));
  auto* body = player->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* feet = player->AddComponent<engine::SphereCollider>();
  feet->SetRadius(0.4f);
  feet->SetCenter({0, 0.5f, 0});
  // The body: a figure of its own colours whose poses follow the hero's clips.
  RegisterHeroFigure();
  player->AddComponent<CharacterOutfit>()->SetOutfit(cHeroOutfitTemplate);
  player->AddComponent<CharacterPathPoints>();
  // The backpack sits low on the hero's back, in wide rows of four by three: a quest's forty
  // balls stay under the hero's shoulders, so the camera behind sees the hero over them.
  auto* stackObject = engine::GameObject::Create("BallStack", &player->transform());
  stackObject->transform().SetLocalPosition({0, 0.3f, -0.55f});
  auto* stack = stackObject->AddComponent<BackPackStack>();
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      auto* slot = engine::GameObject::Create("Slot", &stackObject->transform());
      slot->transform().SetLocalPosition(
          {-0.45f + 0.3f * static_cast<float>(column), 0.15f, -0.3f * static_cast<float>(row)});
      stack->_stackPositions.emplace_back(&slot->transform());
    }
  player->AddComponent<CharacterBackPack>()->_projectileStack = stack;
  player->AddComponent<CharacterProjectiles>();
  player->AddComponent<CharacterProperties>();
  // The new meta's combo strike: a bolt from the struck target towards the combo counter.
  auto* combo = player->AddComponent<LightningComboAttack>();
  combo->_comboAttackConfig = engine::Resources::Load<ComboAttackConfig>("skills/ComboAttackConfig");
  combo->_lightningEffect = cLightningBoltTemplate;
  // The new meta's splitter skill; it is on only while its card is the equipped skill card.
  player->AddComponent<SplitterBallv2>();
  // The skills' attacks fired around each volley live under this.
  auto* fireAttacks = engine::GameObject::Create("FireAttackSkills", &player->transform());
  fireAttacks->AddComponent<CharacterFireAttackSkillManager>();
  player->AddComponent<CharacterSkills>();
  player->AddComponent<CharacterAbilities>();
  player->AddComponent<SidekickManager>();
  player->AddComponent<EnemyAimRelay>();
  // After the relay: the board's enemies hear of the aim before the allies do.
  player->AddComponent<FriendManager>();
  player->AddComponent<CharacterEquipment>();
  auto* guide = player->AddComponent<AimingGuide>();
  auto* line = engine::GameObject::Create("StandardLine", &player->transform());
  auto* aim = line->AddComponent<engine::LineRenderer>();
  // The guide's configured width is for a phone screen in pixels; in world units it is a thin line.
  // Orange-red and solid to its end: white faded out on the white floors, and this reads on
  // the light, the green and the dark ones alike.
  aim->widthMultiplier = 0.05f;
  aim->startColor = {1, 0.35f, 0.08f, 1};
  aim->endColor = {1, 0.35f, 0.08f, 0.85f};
  guide->_standardLineRenderer = aim;
  auto* tip = engine::GameObject::Create("ArrowTip", &player->transform());
  tip->transform().SetLocalPosition({0, 0, 0.5f});
  guide->_arrowTip = &tip->transform();
  player->AddComponent<CharacterMovementDirectional>();
  player->AddComponent<HorizontalInput>();
  player->AddComponent<CharacterMovementOverrideRoutines>();
  // The pick-up sphere the balls on the ground roll into.
  auto* magnet = engine::GameObject::Create("Magnet", &player->transform());
  magnet->SetLayer(Layer("CharacterMagnet"));
  auto* magnetBody = magnet->AddComponent<engine::Rigidbody>();
  magnetBody->SetIsKinematic(true);
  magnetBody->SetUseGravity(false);
  auto* reach = magnet->AddComponent<engine::SphereCollider>();
  reach->SetTrigger(true);
  reach->SetRadius(1.5f);
  magnet->AddComponent<CharacterMagnet>();
  return player->AddComponent<Character>();
}

Character* BuildCharacter() { return DressCharacter(*engine::GameObject::Create("Player")); }

LevelSection* BuildSection(const std::shared_ptr<LevelSectionData>& record) {
  auto* go = engine::GameObject::Create("LevelSection-" + record->UniqueID.value_or("battle"));
  auto* section = go->AddComponent<LevelSection>();
  auto* finder = ConfigFinder::Instance();
  auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
  std::shared_ptr<QuestConfig> quest = quests && !quests->QuestConfigs.empty() ? quests->QuestConfigs.front() : nullptr;
  section->CreateEmptyFromData(record);
  section->Init(quest, record, GenerationSettings{}, nullptr);
  section->InitiateAimingTrigger();
  section->SetAsActive();
  section->MakeActive();
  AddBattleArena(&go->transform(), record->GridSize);
  return section;
}

void OpenBattle(GameController& controller, PlayerController& players, Character& hero, engine::GameObject& camera,
                engine::Scene& scene);

// Opens the battle once every service of the scene is awake.
class MainSceneBattle : public engine::Component {
 public:
  std::function<void()> open;
  void Start() override {
    if (open) open();
    open = nullptr;
  }
};

void BuildMainScene(engine::Scene& scene) {
  auto& world = engine::World::Current();
  RegisterGameTemplates();
  auto* finder = ConfigFinder::Instance();
  // The computer-driven characters the levels place are built as the hero is.
  if (const auto* prefabs = finder ? finder->PrefabsConfig() : nullptr;
      prefabs && !prefabs->CharacterPrefab.empty() && !engine::Templates::Exists(prefabs->CharacterPrefab.name))
    engine::Templates::Register(prefabs->CharacterPrefab.name, [](engine::GameObject& go) { DressCharacter(go); });
  if (auto* skills = finder ? finder->AllSkillsConfig() : nullptr)
    skills->Init(finder->PlayerConfig(), finder->GameConfig());

  auto* services = engine::GameObject::Create("Services");
  // Through the boot chain the loading scene brought these already.
  if (!Service<DataStore>::Exists()) services->AddComponent<DataStore>();
  // After the store: the clock keeps the first-install time in it.
  if (!Service<TimeService>::Exists()) services->AddComponent<TimeService>();
  if (!Service<AnalyticsService>::Exists()) services->AddComponent<AnalyticsService>();
  services->AddComponent<AnalyticsGameContextLink>();
  AddDevTools(*services);
  if (!Service<LevelController>::Exists()) AddProgressionServices(*services);
  // No sound files are shipped yet: short generated groups stand in for every one asked for.
  LoadStandInSounds();
  RegisterStatusEffectTemplates();
  // Before any level scatters its props, so they stand as figures rather than plain shapes.
  RegisterPropFigures();
  if (!Service<SoundController>::Exists()) {
    services->AddComponent<SoundController>();
    engine::GameObject::Create("Audio")->AddComponent<AudioBusController>();
  }
  if (!Service<GateSqueekSound>::Exists()) services->AddComponent<GateSqueekSoundLink>();
  if (!Service<VibrationController>::Exists()) services->AddComponent<VibrationController>();
  if (!Service<GraphicsController>::Exists()) {
    auto* graphics = engine::GameObject::Create("Graphics");
    graphics->AddComponent<MaterialManager>()->_deathDissolveMat = MaterialManager::DeathDissolveTemplate();
    graphics->AddComponent<GraphicsController>();
    graphics->AddComponent<RenderTextureService>();
    graphics->AddComponent<LevelPalette>();
  }
  // The UI service and its screens: popups, spinner, toasts and the screen transitions.
  UIService* ui = Service<UIService>::Get();
  if (!ui) ui = BuildMainCanvas();
  // The battle lessons and their screens on the main stack.
  if (ui && ui->ViewStack() && !Service<TutorialService>::Exists()) BuildTutorials(*ui->ViewStack());
  auto* controller = services->AddComponent<GameController>();
  auto* players = services->AddComponent<PlayerController>();
  // Answers who stands nearest and draws the computer-driven characters' names.
  services->AddComponent<AIManager>()->SetCatalogueCharacterFinder(
      [](const std::string& id) -> const CatalogCharacterConfig* {
        const EconomyConfig* economy = FindEconomyConfig();
        return economy ? economy->GetCharacterConfig(id) : nullptr;
      });
  // The carried bag sits with the player controller; the dropper with the game controller.
  services->AddComponent<PlayerResources>();
  services->AddComponent<Dropper>();
  // The battle's cutscenes, each hidden until it plays.
  engine::GameObject::Create("CutsceneManager", &services->transform())->AddComponent<CutsceneManager>();
  services->AddComponent<XYInputHandler>();
  services->AddComponent<InputVelocityHandler>();
  services->AddComponent<QuestFailedPrompt>();
  services->AddComponent<BattleProgressLink>();
  services->AddComponent<EquipmentSaveLink>();
  // A brick's kill counts for the quest.
  services->AddComponent<BrickKillTally>();
  // What a ball hits flashes white.
  services->AddComponent<HitFlashLink>();
  // The generated level's battles; a scene opened on an authored section plays that alone.
  if (Options().section.empty()) services->AddComponent<LevelPlay>();

  auto* camera = engine::GameObject::Create("MainCamera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  AddGameplayCamera(*camera);

  world.BeginConstruction();
  auto* character = BuildCharacter();
  world.EndConstruction();
  players->SetCharacter(character);
  LinkHeroGrowth(*character);

  auto* opener = engine::GameObject::Create("Battle")->AddComponent<MainSceneBattle>();
  engine::Ref<GameController> controllerRef(controller);
  engine::Ref<PlayerController> playersRef(players);
  engine::Ref<Character> characterRef(character);
  engine::Ref<engine::GameObject> cameraRef(camera);
  engine::Scene* built = &scene;
  opener->open = [controllerRef, playersRef, characterRef, cameraRef, built] {
    OpenBattle(*controllerRef, *playersRef, *characterRef, *cameraRef, *built);
  };
}

void OpenBattle(GameController& controller, PlayerController& players, Character& hero, engine::GameObject& camera,
                engine::Scene& scene) {
  // The battle opens after the scene was built; what it makes still belongs to the main
  // scene, so a restart that unloads the scene takes it too.
  auto& world = engine::World::Current();
  engine::Scene* previousBuilding = world.buildingScene();
  world.SetBuildingScene(&scene);
  auto& options = Options();
  auto* character = &hero;
  controller.Init();
  controller.BeginGame();
  auto record = options.section.empty() ? nullptr : ReadSection(options.section);
  LevelSection* section = record ? BuildSection(record) : nullptr;
  character->Init(true, "Hero", 100);
  auto* projectiles = character->CharacterProjectiles();
  for (int i = 0; projectiles && i < options.balls; ++i)
    projectiles->AddProjectileFromIDToEquipedProjectiles("projectile-standard", 1);

  if (section) {
    const auto size = record->GridSize;
    const float w = static_cast<float>(size.x);
    camera.transform().SetPosition({w * 0.5f - 0.5f, 17, -5});
    camera.transform().SetRotation(
        engine::Quaternion::LookRotation(engine::Vector3(0, -17, 12).Normalized(), engine::Vector3::up));
    if (auto* trigger = section->GetAimingTrigger()) {
      engine::Vector3 at = trigger->transform().position();
      at.x = w * 0.5f - 0.5f;
      // A few steps short of the line: the hero runs up to it.
      at.z -= 3;
      players.TeleportToAimingLine(at);
    }
  }
  if (options.onBuilt) options.onBuilt(scene);
  world.SetBuildingScene(previousBuilding);
}

}  // namespace

void SetMainSceneOptions(MainSceneOptions options) { Options() = std::move(options); }

bool MainScenePlaysASection() { return !Options().section.empty(); }

void RegisterGameScenes() {
  // The main scene: the game's services and the player's character, who plays the quest
  // level the boot chain builds (or an authored battle the options name).
  engine::SceneManager::RegisterScene("MainScene", BuildMainScene);
  // Last: the boot chain's own scenes, and stand-ins for those nobody has built yet.
  RegisterBootScenes();
}

}  // namespace Quenzo
