#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/AllLevelPartsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Harness.h"
#include "foundation/QuenzoRandom.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelLoader.h"

namespace GenerationTest {

// The small catalogue the pinned builds use: a begin, two plain paths, a path with two
// exits and one with three, a river, a clearing, a gate, a blank, both ends, a chest, a
// store, a soup stall, the boss bridge, three battles (one of each requested type) and the
// shipped boss. Parts are the shipped part files; the catalogue is the test's own.
std::shared_ptr<Quenzo::AllLevelPartsConfig> FixtureCatalogue(const std::vector<std::string>& leaveOut = {});
std::shared_ptr<Quenzo::QuestConfig> ShippedQuest(int number);

// How many samples a source has taken since it was made with `seed`: the next value it
// gives is found in a fresh source of the same seed.
int SamplesTaken(int seed, Quenzo::QuenzoRandom& used);

class GenerationFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds one level of the quest with the catalogue (null: the root's), levels before it
  // first so the counters are those play would carry.
  Quenzo::QuestGenerationData RecordBefore(const std::shared_ptr<Quenzo::QuestConfig>& quest, int level, int seed);
  void Build(const std::shared_ptr<Quenzo::QuestConfig>& quest, int level, int seed);
  std::vector<std::string> PartIDs() const;
  std::vector<std::string> SectionNames() const;

  engine::testing::Harness harness;
  Quenzo::LevelLoader* loader = nullptr;
  Quenzo::LevelConstructor* constructor = nullptr;
  std::shared_ptr<Quenzo::AllLevelPartsConfig> catalogue;
};

// Levels of the shipped first quest loaded without bricks or enemies, with or without the
// sections' ground and walls.
class ShippedQuestLoad : public GenerationFixture {
 protected:
  explicit ShippedQuestLoad(bool enviroment) : _enviroment(enviroment) {}
  void SetUp() override {
    GenerationFixture::SetUp();
    quest = ShippedQuest(1);
    settings.CreateBricks = false;
    settings.CreateEnemies = false;
    settings.GenerateEnviroment = _enviroment;
  }
  Quenzo::Level& level() { return *loader->GetLevel(); }

  std::shared_ptr<Quenzo::QuestConfig> quest;
  Quenzo::GenerationSettings settings;

 private:
  bool _enviroment;
};

}  // namespace GenerationTest
