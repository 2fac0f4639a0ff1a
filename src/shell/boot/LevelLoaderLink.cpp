/*
 * Connects the level generator to the level controller through three callbacks: one builds a
 * level, one works out which level a checkpoint belongs to and the generation state it starts
 * from, and one shows or hides the level. The link installs them once both sides exist and takes
 * them back when it is destroyed. Answers about the level being played go through an adapter that
 * asks the loader for its current level at each call, and gives an empty answer while there is
 * none. Quests arrive as plain pointers and save records in the shared save format; both are
 * converted here before they reach the generator.
 */
#include "shell/boot/LevelLoaderLink.h"

#include "combat/PlayerController.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "level/generation/GenerationRecords.h"
#include "level/generation/Level.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelLoader.h"
#include "level/sections/LevelSection.h"
#include "level/sections/SpawnableObjectsData.h"
#include "progression/encounters/AbilityAngelEncounter.h"
#include "shell/LevelController.h"

namespace Quenzo {

namespace CS = ClientServerShared;

namespace {

// Finds the shared pointer that owns a quest by comparing addresses in the quest catalogue, since
// the controller passes a plain pointer and the generator wants shared ownership. A quest that is
// not the catalogue's own object, such as a copy with equal contents, gives null.
std::shared_ptr<QuestConfig> SharedQuest(const QuestConfig* quest) {
  auto* finder = ConfigFinder::Instance();
  auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
  if (!quests || !quest) return nullptr;
  for (const auto& q : quests->QuestConfigs)
    if (q.get() == quest) return q;
  return nullptr;
}

// Builds one level and reports it through `made`. The records are taken by value because the
// routine is suspended while the level is built and must not depend on the caller's arguments;
// `made` itself has to stay valid until the routine ends.
engine::Routine Generate(engine::Ref<LevelLoader> loader, GeneratedLevel* played, std::shared_ptr<QuestConfig> quest,
                         int levelInQuest, std::shared_ptr<const CS::QuestCheckpointSnapshot> checkpoint,
                         std::shared_ptr<const CS::LevelSnapshotData> levelSnapshot, CS::QuestGenerationData generation,
                         PlayedLevel** made) {
  *made = nullptr;
  // The result was cleared first, so leaving here tells the caller that no level was made.
  if (!loader) co_return;
  // The generator receives pointers to these two records. They live in the routine's frame, which
  // lasts through the wait below. Of the checkpoint, just its number is carried over.
  Quenzo::QuestCheckpointSnapshot checkpointForGenerator;
  if (checkpoint) checkpointForGenerator.CheckpointNumber = checkpoint->CheckpointNumber;
  Quenzo::LevelSnapshotData snapshot;
  if (levelSnapshot) snapshot = Quenzo::LevelSnapshotData::FromSaveRecord(*levelSnapshot);
  loader->Show();
  // A null checkpoint or snapshot is passed on as null and not as a default record, so the
  // generator can tell "none" from "number 0".
  co_await loader->GenerateLevel(quest, levelInQuest, checkpoint ? &checkpointForGenerator : nullptr,
                                 levelSnapshot ? &snapshot : nullptr,
                                 Quenzo::QuestGenerationData::FromSaveRecord(generation), GenerationSettings{});
  // The loader may have gone during the wait, so the reference is tested again. The adapter is
  // handed out once the loader really holds a level.
  if (loader && loader->GetLevel()) *made = played;
}

// Plans the whole quest from its seed and then finds the level the checkpoint lies in. When it
// cannot plan, `level` stays 0 and `generation` is left untouched, so the caller has to test the
// level first.
engine::Routine Plan(engine::Ref<LevelLoader> loader, std::shared_ptr<QuestConfig> quest, int seed,
                     int checkpointNumber, int* level, CS::QuestGenerationData* generation) {
  *level = 0;
  LevelConstructor* constructor = loader ? loader->GetLevelConstructor() : nullptr;
  if (!constructor || !quest) co_return;
  // The mode decides which constructor routine lays out the quest. Both take the same quest and
  // seed, and the lookup further down reads the plan from the same place for either.
  const auto* game = ConfigFinder::Game();
  if (game && game->NewMetaMode())
    co_await constructor->ConstructQuestLongerAB(quest, nullptr, seed);
  else
    co_await constructor->ConstructQuest(quest, nullptr, seed);
  // Fetched again because the loader, and the constructor with it, may have gone while the plan
  // was being made.
  constructor = loader ? loader->GetLevelConstructor() : nullptr;
  if (!constructor) co_return;
  Quenzo::QuestCheckpointSnapshot checkpoint;
  checkpoint.CheckpointNumber = checkpointNumber;
  const auto& levels = constructor->EntireQuestLevelPartData();
  *level = constructor->GetLevelOfCheckpoint(&checkpoint, levels);
  // The level is built again from the state the level before it left; the first level
  // starts from the seed alone.
  const auto before = static_cast<std::size_t>(*level - 2);
  // Levels count from 1 and the list from 0: level 3 gives before = 1, the entry of level 2. For
  // level 1 the subtraction gives -1, which becomes a huge unsigned number, so the `>= 2` test
  // guards the index. A level past the list falls back to the seed as well.
  if (*level >= 2 && before < levels.size()) {
    *generation = ToSaveRecord(levels[before].QuestGenerationData);
  } else {
    *generation = {};
    generation->Seed = seed;
  }
}

}  // namespace

// Gives the generator's own conversion a free function, used for the plan above and for the
// adapter's current state.
CS::QuestGenerationData ToSaveRecord(const Quenzo::QuestGenerationData& generation) {
  return generation.ToSaveRecord();
}

// The returned pointers do not own the sections: they are good as long as the level keeps them.
// Empty entries are left out, so positions here may differ from those in the level's own list.
std::vector<LevelSection*> GeneratedLevel::PlayedSections() const {
  std::vector<LevelSection*> sections;
  if (auto* level = Level())
    for (const auto& section : level->LevelSections())
      if (section) sections.push_back(section.Get());
  return sections;
}

// Without a level both hashes are empty strings.
std::string GeneratedLevel::PartsHash() const { return Level() ? Level()->PartsHash() : std::string(); }
std::string GeneratedLevel::RandHash() const { return Level() ? Level()->RandHash() : std::string(); }

const QuestLevelData* GeneratedLevel::PlayedQuestLevelData() const {
  return Level() ? Level()->GetQuestLevelData() : nullptr;
}

// Asks the constructor and not the level, so it can answer before a level exists. Without a
// constructor it gives a default record.
CS::QuestGenerationData GeneratedLevel::CurrentGenerationData() const {
  auto* constructor = _loader ? _loader->GetLevelConstructor() : nullptr;
  return constructor ? ToSaveRecord(constructor->GetQuestGenerationData()) : CS::QuestGenerationData{};
}

LevelSection* GeneratedLevel::SectionAtWorldPosition(engine::Vector3 worldPosition) const {
  return Level() ? Level()->GetLevelSectionFromWorldPosition(worldPosition) : nullptr;
}

LevelGate* GeneratedLevel::EntranceGate() const { return Level() ? Level()->LocateEntranceTeleportGate() : nullptr; }
LevelGate* GeneratedLevel::ExitGate() const { return Level() ? Level()->LocateExitTeleportGate() : nullptr; }
LevelGate* GeneratedLevel::CheckpointGate() const {
  return Level() ? Level()->LocateCheckpointTeleportGate() : nullptr;
}

void GeneratedLevel::SetLevelSectionAsActive(LevelSection& section) {
  if (auto* level = Level()) level->SetLevelSectionAsActive(&section);
}

void GeneratedLevel::CheckOpenExitGateDoor() {
  if (auto* level = Level()) level->CheckOpenExitGateDoor();
}

// Progression needs a plane even between levels, so the base class's one stands in when no level
// is loaded.
engine::Plane GeneratedLevel::GroundPlane() const {
  if (auto* level = Level()) return level->GroundPlane();
  return PlayedLevel::GroundPlane();
}

// Looked up at each call and not kept, so after the loader builds another level the same adapter
// answers for the new one.
Level* GeneratedLevel::Level() const { return _loader ? _loader->GetLevel() : nullptr; }

// Destruction runs the same clean-up as the component's own event. The second run does nothing,
// because the first clears the handed-over flag.
LevelLoaderLink::~LevelLoaderLink() { OnDestroy(); }

// The adapter captures the loader once, here, so the loader must already be on the object when the
// link wakes.
void LevelLoaderLink::Awake() { _played = std::make_unique<GeneratedLevel>(Loader()); }

void LevelLoaderLink::OnDestroy() {
  auto* levels = Service<LevelController>::Get();
  // A link that handed nothing over must not clear callbacks another link may have installed.
  if (!levels || !_handedOver) return;
  // The controller has to forget the adapter while it still exists: the link owns it, and the
  // generator callback holds a plain pointer to it. Clearing the callbacks afterwards keeps that
  // pointer from being used again.
  levels->ForgetLevel(_played.get());
  levels->SetLevelGenerator(nullptr);
  levels->SetQuestPlanner(nullptr);
  levels->SetLevelShown(nullptr);
  _handedOver = false;
}

LevelLoader* LevelLoaderLink::Loader() const { return gameObject().GetComponent<LevelLoader>(); }

// Called by the loading chain frame after frame until it returns true. A false return has changed
// nothing, so trying again costs nothing.
bool LevelLoaderLink::HandOver() {
  auto* levels = Service<LevelController>::Get();
  LevelLoader* loader = Loader();
  if (!levels || !loader) return false;
  // The loader is woken by hand because its level constructor is used in the next statement,
  // whatever the order in which the engine wakes the components.
  loader->Awake();
  // An angel placed while the hero is due nothing comes already spent.
  loader->GetLevelConstructor()->SetAbilityDueQuery([] {
    // With no hero in the world yet the answer is "due", so an angel is not marked spent just
    // because nobody could be asked.
    const Character* hero = PlayerCharacter();
    return !hero || AbilityAngelEncounter::AbilityToGrant(*hero) != nullptr;
  });
  // The callbacks hold a reference that can be tested for a loader that has gone, not a plain
  // pointer. The adapter is held as a plain pointer, which OnDestroy accounts for.
  engine::Ref<LevelLoader> ref(loader);
  GeneratedLevel* played = _played.get();
  levels->SetLevelGenerator([ref, played](const QuestConfig* quest, int levelInQuest,
                                          std::shared_ptr<const CS::QuestCheckpointSnapshot> checkpoint,
                                          std::shared_ptr<const CS::LevelSnapshotData> snapshot,
                                          const CS::QuestGenerationData& generation, PlayedLevel** made) {
    // The lambda is no routine itself: it resolves the quest and passes its captures by value, so
    // the running routine does not depend on the lambda staying alive.
    return Generate(ref, played, SharedQuest(quest), levelInQuest, std::move(checkpoint), std::move(snapshot),
                    generation, made);
  });
  levels->SetQuestPlanner(
      [ref](const QuestConfig* quest, int seed, int checkpointNumber, int* level, CS::QuestGenerationData* generation) {
        return Plan(ref, SharedQuest(quest), seed, checkpointNumber, level, generation);
      });
  // Called with the loader gone, this does nothing.
  levels->SetLevelShown([ref](bool shown) {
    if (!ref) return;
    shown ? ref->Show() : ref->Hide();
  });
  // Set after the three callbacks are in place; from now on OnDestroy has something to take back.
  _handedOver = true;
  return true;
}

}  // namespace Quenzo
