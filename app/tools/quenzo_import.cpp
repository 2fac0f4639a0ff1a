// Design-time importer: copies the balancing spreadsheets (exported as CSV) into the
// configuration assets under content/.
//
//   quenzo_import table equipment-core-stats content/tables/equipment_core_stats.csv
//   quenzo_import list extra-ball-costs player/PlayerLoadoutBoosterConfig "25,50,75"
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/GameSettings.h"
#include "app/tools/ToolMain.h"
#include "config/TableImport.h"
#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"

namespace {
// Exit codes tell a calling script what happened: 0 imported, 64 unknown kind, 66 unreadable CSV,
// 65 rejected rows or bad cells, 1 any other failed import.
int Run(int argc, char** argv) {
  // A design-time tool: the configuration is edited here, the game is not running.
  engine::Application::Configure(Quenzo::GameSettings());
  engine::Application::SetPlaying(false);
  CLI::App app{"Imports balancing tables into the game's configuration assets"};
  // Exactly one subcommand must be given, which is why the plain else further down can only mean
  // "list".
  app.require_subcommand(1);
  std::string contentRoot = QUENZO_CONTENT_DIR;
  bool dryRun = false;
  app.add_option("--content", contentRoot, "Content folder the assets live in");
  app.add_flag("--dry-run", dryRun, "Check and apply the table without writing any file");

  std::string kindName, csvPath, target, skills = "skills/AllSkillsConfig-Control";
  auto* table = app.add_subcommand("table", "Import a CSV table");
  std::string kinds;
  // Joined once for both the help text and the unknown-kind message; the first name gets no comma
  // before it.
  for (const auto& name : Quenzo::TableKindNames()) kinds += (kinds.empty() ? "" : ", ") + name;
  table->add_option("kind", kindName, "One of: " + kinds)->required();
  // The file's existence is checked while parsing, but reading it can still fail later, which is
  // the case that returns 66.
  table->add_option("csv", csvPath, "The CSV file")->required()->check(CLI::ExistingFile);
  table->add_option("--asset", target, "Catalogue to import into (resource name)");
  table->add_option("--skills", skills, "Skill catalogue that names the balls (resource name)");

  std::string listKind, listTarget, values;
  auto* list = app.add_subcommand("list", "Set a cost list from comma-separated values");
  list->add_option("kind", listKind, "card-booster-costs, card-soft-currency-costs or extra-ball-costs")->required();
  list->add_option("asset", listTarget, "Card or loadout booster asset (resource name)")->required();
  list->add_option("values", values, "Comma-separated whole numbers")->required();

  CLI11_PARSE(app, argc, argv);

  Quenzo::TableImportResult result;
  // A subcommand tests true when it was the one given on the command line.
  if (*table) {
    auto kind = Quenzo::ParseTableKind(kindName);
    if (!kind) {
      std::cerr << "Unknown table kind '" << kindName << "'. Kinds: " << kinds << "\n";
      return 64;
    }
    auto text = engine::ReadTextFile(csvPath);
    if (!text) {
      std::cerr << "Cannot read '" << csvPath << "'\n";
      return 66;
    }
    Quenzo::TableImportRequest request;
    request.Kind = *kind;
    request.CsvText = *text;
    request.CsvName = csvPath;
    request.ContentRoot = contentRoot;
    request.TargetAsset = target;
    request.SkillsAsset = skills;
    // A dry run takes the same path through the import, with only this switch turned off, so it
    // reports the same kinds of problem.
    request.Write = !dryRun;
    result = Quenzo::RunTableImport(request);
  } else {
    auto kind = Quenzo::ParseCommaListKind(listKind);
    if (!kind) {
      std::cerr << "Unknown list kind '" << listKind << "'\n";
      return 64;
    }
    result = Quenzo::RunCommaListImport(*kind, values, listTarget, contentRoot, !dryRun);
  }

  // Printed before success is looked at, so rejected rows show either way. The prefix is the
  // source and line, as in "stats.csv:7: rejected: ...".
  for (const auto& row : result.RejectedRows)
    std::cerr << (*table ? csvPath : listTarget) << ":" << row.LineNumber << ": rejected: " << row.Reason << "\n";
  if (!result.Succeeded) {
    std::cerr << "Import failed: " << result.Error << "\n";
    // With rejected rows the input is at fault, giving 65; without them the failure lies
    // elsewhere, giving 1.
    return result.RejectedRows.empty() ? 1 : 65;
  }
  for (const auto& file : result.WrittenFiles) std::cout << "wrote " << file.string() << "\n";
  if (dryRun) std::cout << "dry run: nothing written\n";
  // The import itself succeeded here, and without --dry-run the files listed above are already
  // written. The 65 tells a script that some cells did not make it in.
  if (!result.BadCells.empty()) {
    std::cerr << result.BadCells.size() << " bad cell(s) were skipped; see the lines above\n";
    return 65;
  }
  return 0;
}
}  // namespace

// An escaping exception prints the same "Import failed: " as a failed result; the exit code 70
// tells the two apart.
int main(int argc, char** argv) { return Quenzo::RunTool("Import failed: ", Run, argc, argv); }
