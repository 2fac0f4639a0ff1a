#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace engine {
class GameObject;
}

namespace Quenzo {

class BattleFormation;
class LevelPart;

// Saves one level part or formation from its authoring description, outside play, with the
// catalogues and templates set up: its sections are built live, then the part's or the
// formation's save records, counts and hashes them. Gives the asset's resource name and
// the asset's new text (as shipped: two-space indents, a final line break); throws why
// when the description or the save fails, having written nothing.
//
// A description: "Asset" (the resource it saves into; an existing asset keeps its unique
// ID), "Kind" ("LevelPart", the default, or "BattleFormation"), "Position"; a part's
// "CustomName", "Type", "BattleType", "Difficulty", "AppearAfterPercentageOfQuestComplete",
// "CanAppear", "AppearWeight", "Sections" (section records) and "Connectors" ("Connector",
// "LocalPosition", "LocalRotation", "LocalScale"); a formation's "Section".
std::pair<std::string, std::string> SavePartDescription(const nlohmann::ordered_json& description);

// The authoring objects of a description, built as `SavePartDescription` builds them and
// not yet saved: the caller saves through `part` or `formation` and destroys `root`.
struct BuiltPartDescription {
  std::string asset;
  engine::GameObject* root = nullptr;
  LevelPart* part = nullptr;
  BattleFormation* formation = nullptr;
};
BuiltPartDescription BuildPartDescription(const nlohmann::ordered_json& description);

// The whole file, or throws.
std::string ReadAuthoringText(const std::filesystem::path& path);

}  // namespace Quenzo
