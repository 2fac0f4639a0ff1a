// Builds one quest level from its seed and prints what was built: the loader's stage lines,
// the parts, the sections with their bounds, and the parts and random hashes. The same
// arguments always print the same text.
//
//   quenzo-level --quest 1 --level 2 --seed 4711 [--group NewMetaAB]
//
// The catalogues and object templates are set up as the game's boot chain sets them up, so
// the level is the one the game builds for the same seed and A/B group.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>

#include "app/GameSettings.h"
#include "app/tools/ToolMain.h"
#include "config/ABGroups.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/generation/Level.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelLoader.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "shell/boot/StandaloneLevel.h"

namespace {

// Looks the quest up by catalogue position or by ID and shares ownership of it with the caller.
// Null stands for a missing root configuration, a missing catalogue and a quest that is not in it
// alike.
std::shared_ptr<Quenzo::QuestConfig> FindQuest(const std::string& quest) {
  auto* root = Quenzo::ConfigFinder::Instance();
  auto* quests = root ? root->AllQuestsConfig() : nullptr;
  if (!quests) return nullptr;
  // Text made of digits only is always read as a position, so a quest whose ID is all digits can
  // be reached only by its place in the catalogue.
  const bool number = !quest.empty() && quest.find_first_not_of("0123456789") == std::string::npos;
  for (size_t i = 0; i < quests->QuestConfigs.size(); ++i) {
    const auto& q = quests->QuestConfigs[i];
    // An empty slot is passed over but still counts: with slot 2 empty, "3" remains the third
    // entry.
    if (!q) continue;
    // Positions are compared as text, which cannot overflow on a long number. "1" matches i = 0,
    // while "0" and "01" match nothing.
    if (number ? std::to_string(i + 1) == quest : q->ID == quest) return q;
  }
  return nullptr;
}

// Returns 1 when the configuration, quest, level or loader cannot be had, and 0 once the text is
// printed. Errors logged during the build are counted in that text and do not change the exit
// code.
int Run(int argc, char** argv) {
  engine::Application::Configure(Quenzo::GameSettings());
  CLI::App app{"Builds one quest level from its seed and prints what was built"};
  std::string quest;
  int level = 1;
  int seed = 0;
  app.add_option("--quest", quest, "Quest number (1-based, in catalogue order) or quest ID")->required();
  app.add_option("--level", level, "Level in the quest, from 1")->required()->check(CLI::Range(1, 1000));
  app.add_option("--seed", seed, "The quest's seed")->required()->check(CLI::Range(0, 999999999));
  std::string group;
  app.add_option("--group", group, "The player's A/B group (the publisher's cohort name), e.g. NewMetaAB");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help through this exception too; exit() prints the help or the error and
    // gives the matching code.
    return app.exit(e);
  }

  // Held from before the configuration is first reached, because the stage lines and the error
  // count below are both read back from it. Being declared before the world, it also outlives it.
  engine::LogCapture log;
  engine::World world;
  // Set before the first call for the configuration, so that choices made by A/B group from here
  // on see this name. The lambda keeps its own copy.
  if (!group.empty()) Quenzo::ABGroups::SetCohortProvider([group] { return group; });
  if (!Quenzo::ConfigFinder::Instance()) {
    std::cerr << "No root configuration in the content folder\n";
    return 1;
  }
  auto questConfig = FindQuest(quest);
  if (!questConfig) {
    std::cerr << "No quest '" << quest << "' in the quest catalogue\n";
    return 1;
  }
  // The option check stops at 1000; the real limit is known only once the quest is found. A quest
  // of 5 levels refuses --level 6 here.
  if (level > questConfig->TotalLevelsInQuest()) {
    std::cerr << "Quest '" << questConfig->ID << "' has " << questConfig->TotalLevelsInQuest() << " levels\n";
    return 1;
  }
  Quenzo::LevelLoader* loader = Quenzo::BuildQuestLevelAlone(questConfig, level, seed);
  if (!loader) return 1;
  auto* constructor = loader->GetLevelConstructor();

  // The text is gathered first and printed in one go at the end, so a build that throws leaves no
  // partial listing on standard output.
  std::ostringstream out;
  out << "quest " << questConfig->ID << " level " << level << " seed " << seed
      << (group.empty() ? std::string() : " group " + group) << "\n";
  // rfind from position 0 tests for a prefix: a line with the tag further in is left out.
  for (const auto& line : log.Lines())
    if (line.text.rfind("[LoadProcGenLevel]", 0) == 0) out << line.text << "\n";
  out << "parts:\n";
  for (const auto& part : constructor->LevelPartDatas())
    out << "  " << part.UniqueID.value_or("") << " " << Quenzo::EnumName(part.PartType) << "\n";
  out << "sections:\n";
  for (const auto& ref : loader->GetLevel()->LevelSections()) {
    const Quenzo::LevelSection* section = ref.Get();
    // References that are empty, or whose section has no data, get no line, so the list can be
    // shorter than the level's own.
    if (!section || !section->GetLevelSectionData()) continue;
    const auto& data = *section->GetLevelSectionData();
    const auto cell = section->WorldCell();
    out << "  " << data.UniqueID.value_or("") << " at (" << cell.x << ", " << cell.z << ") size (" << data.GridSize.x
        << ", " << data.GridSize.y << ")" << (data.IsBattle ? " battle" : "") << " bricks " << data.BrickData.size()
        << " enemies " << data.EnemyData.size() << "\n";
  }
  const auto& bounds = loader->GetLevel()->Bounds();
  out << "bounds: (" << bounds.position.x << ", " << bounds.position.z << ") size (" << bounds.size.x << ", "
      << bounds.size.z << ")\n";
  out << "parts hash: " << loader->GetLevel()->PartsHash() << "\n";
  out << "random hash: " << loader->GetLevel()->RandHash() << "\n";
  // Covers the whole capture, from loading the configuration to the finished level.
  int errors = 0;
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Error) ++errors;
  out << "errors logged: " << errors << "\n";
  // Only the variable's presence counts: set to "0", it still lists the errors.
  if (std::getenv("QUENZO_LEVEL_ERRORS"))
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Error) out << "  " << line.text << "\n";
  std::cout << out.str();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return Quenzo::RunTool("quenzo-level failed: ", Run, argc, argv); }
