/*
 * Turns a JSON description into live authoring objects, lets the part or formation save itself
 * into its config, and returns that config as JSON text. BuildPartDescription creates a root
 * object with the sections and connectors beneath it; SavePartDescription calls it, runs the save
 * and destroys the root again. Bad input and failed saves both surface as exceptions, and neither
 * path leaves the built objects behind. Nothing is written to disk here: the caller gets the name
 * and the text.
 */
#include "shell/boot/PartAuthoring.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigJsonTree.h"
#include "config/EnemyConfig.h"
#include "config/LevelPartConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/EnumNames.h"
#include "level/generation/GenerationSettings.h"
#include "level/generation/authoring/LevelPartAuthoring.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Opens in binary mode so that line endings arrive unchanged. An empty file gives an empty string;
// just a failed open throws.
std::string ReadAuthoringText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// A missing key gives the fallback, but a key with an unknown name throws, so a misspelt value
// cannot pass as the default.
template <class E>
E EnumField(const Json& j, const char* key, E fallback) {
  if (!j.contains(key)) return fallback;
  const std::string name = j.at(key).get<std::string>();
  if (auto value = ParseEnum<E>(name)) return *value;
  throw std::runtime_error(std::string("'") + key + "' has no value '" + name + "'");
}

// A vector that is present must hold x, y and z, since at() throws on a missing one; the fallback
// replaces whole vectors, not single axes.
engine::Vector3 VectorField(const Json& j, const char* key, engine::Vector3 fallback) {
  if (!j.contains(key)) return fallback;
  const Json& v = j.at(key);
  return {v.at("x").get<float>(), v.at("y").get<float>(), v.at("z").get<float>()};
}

// A live section under `parent` built from its record, as a section is built in a level.
LevelSection& BuildAuthoredSection(engine::Transform& parent, const Json& record) {
  auto data = std::make_shared<LevelSectionData>(LevelSectionData::FromJsonValue(record));
  auto* go = engine::GameObject::Create("LevelSection-" + data->UniqueID.value_or(""), &parent);
  auto* section = go->AddComponent<LevelSection>();
  // Cleared before the section is filled and initialised, so both steps already see a section that
  // is not in play.
  section->_isPlaying = false;
  section->CreateEmptyFromData(data);
  section->Init(nullptr, data, GenerationSettings{}, nullptr);
  return *section;
}

// The asset's text as the shipped files hold it: two-space indents, a final line break.
std::string AssetText(const Json& written) { return written.dump(2) + "\n"; }

// The asset the description saves into: the shipped one, so its unique ID carries over,
// or a new one named after the description's asset.
template <class T>
std::shared_ptr<T> AssetFor(const std::string& name) {
  // A name without an asset is a normal case here, it means a new part, so the log is captured
  // while the lookup runs.
  engine::LogCapture quiet;
  // Hands out a copy, so the save fills in a config object separate from the loaded one.
  if (auto loaded = LoadConfigAsset<T>(name)) return std::make_shared<T>(*loaded);
  auto fresh = std::make_shared<T>();
  // Just the last path element becomes the name: "Parts/Forest/Part_01" gives "Part_01".
  fresh->SetName(std::filesystem::path(name).filename().string());
  return fresh;
}

}  // namespace

// On success the caller owns the root and has to destroy it; exactly one of `part` and `formation`
// is set. The kind is checked before the root is created, so a wrong kind throws with nothing to
// tidy up.
BuiltPartDescription BuildPartDescription(const Json& d) {
  BuiltPartDescription built;
  built.asset = d.at("Asset").get<std::string>();
  const std::string kind = d.value("Kind", "LevelPart");
  if (kind != "LevelPart" && kind != "BattleFormation")
    throw std::runtime_error("'Kind' is neither LevelPart nor BattleFormation");
  auto* root = engine::GameObject::Create(built.asset);
  built.root = root;
  try {
    root->transform().SetPosition(VectorField(d, "Position", engine::Vector3::zero));
    if (kind == "BattleFormation") {
      auto* formation = root->AddComponent<BattleFormation>();
      formation->Config = AssetFor<BattleFormationConfig>(built.asset);
      // A formation needs its "Section" and throws without it, while a part's "Sections" and
      // "Connectors" may be absent and count as empty.
      formation->Section = &BuildAuthoredSection(root->transform(), d.at("Section"));
      built.formation = formation;
      return built;
    }
    auto* part = root->AddComponent<LevelPart>();
    part->Config = AssetFor<LevelPartConfig>(built.asset);
    part->CustomName = d.value("CustomName", "");
    part->Type = EnumField(d, "Type", LevelPartType::None);
    part->BattleType = EnumField(d, "BattleType", LevelPartBattleType::None);
    part->Difficulty = EnumField(d, "Difficulty", BattleDifficulty::None);
    part->AppearAfterPercentageOfQuestComplete = d.value("AppearAfterPercentageOfQuestComplete", 0);
    part->CanAppear = d.value("CanAppear", true);
    part->AppearWeight = d.value("AppearWeight", 1);
    for (const Json& section : d.value("Sections", Json::array())) BuildAuthoredSection(root->transform(), section);
    for (const Json& c : d.value("Connectors", Json::array())) {
      auto* go = engine::GameObject::Create("Connector", &root->transform());
      auto* connector = go->AddComponent<LevelPartConnector>();
      connector->Connector = EnumField(c, "Connector", LevelPartConnector::ConnectorType::Exit);
      connector->ChangedConnectorType();
      // The described transform is set after ChangedConnectorType, so it stands whatever that call
      // does to the object.
      go->transform().SetLocalPosition(VectorField(c, "LocalPosition", engine::Vector3::zero));
      go->transform().SetLocalEulerAngles(VectorField(c, "LocalRotation", engine::Vector3::zero));
      go->transform().SetLocalScale(VectorField(c, "LocalScale", engine::Vector3::one));
    }
    built.part = part;
    return built;
  } catch (...) {
    // The caller never receives the root when building throws, so it is destroyed here, together
    // with the sections and connectors already under it.
    engine::DestroyImmediate(root);
    throw;
  }
}

std::pair<std::string, std::string> SavePartDescription(const Json& d) {
  BuiltPartDescription built = BuildPartDescription(d);
  // The built objects go however the save ends, so a run over many descriptions keeps none.
  struct Gone {
    engine::GameObject* root;
    // Runs after the return value has been built, so the config is still alive while its text is
    // written.
    ~Gone() { engine::DestroyImmediate(root); }
  } gone{built.root};
  if (built.formation) {
    // Save reports failure as a text and success as an empty one; the text becomes the exception's
    // message.
    if (std::string why = built.formation->Save(); !why.empty()) throw std::runtime_error(why);
    return {built.asset, AssetText(ConfigJson::WriteMembers(*built.formation->Config))};
  }
  if (std::string why = built.part->Save(); !why.empty()) throw std::runtime_error(why);
  return {built.asset, AssetText(ConfigJson::WriteMembers(*built.part->Config))};
}

}  // namespace Quenzo
