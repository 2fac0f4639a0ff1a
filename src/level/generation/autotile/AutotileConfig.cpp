/*
 * Reads and writes the autotile settings as JSON and turns their segment descriptions into object
 * templates. FromJson builds a config and throws on malformed input, ToJson writes the same keys
 * back, and RegisterSegmentTemplates registers one builder for each segment name not yet taken. A
 * builder creates a quad with its corner types and one child box for each prop.
 */
#include "level/generation/autotile/AutotileConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "level/generation/autotile/Autotiler.h"

namespace Quenzo::QuenzoAutotile {

namespace {
engine::Vector3Int Triple(const nlohmann::json& j) {
  // Checked before indexing, because reading past the end of a const JSON array is undefined.
  if (!j.is_array() || j.size() != 3) throw std::runtime_error("an offset is three integers");
  return {j[0].get<int>(), j[1].get<int>(), j[2].get<int>()};
}
}  // namespace

// The eight corners of a cube around the origin, the four upper ones (y = 1) first.
std::vector<engine::Vector3Int> AutotileConfig::DefaultIndices() {
  return {{1, 1, -1}, {1, 1, 1}, {-1, 1, -1}, {-1, 1, 1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, -1}, {-1, -1, 1}};
}

std::shared_ptr<AutotileConfig> AutotileConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<AutotileConfig>();
  // A missing key gives the default, but a key holding a value of the wrong type throws.
  config->GridSize = j.value("GridSize", 1);
  if (config->GridSize < 1) throw std::runtime_error("GridSize must be at least 1");
  config->CellTypes = j.value("CellTypes", std::vector<std::string>{});
  config->Segments = j.value("Segments", std::vector<std::string>{});
  if (j.contains("Indices")) {
    // The list in the file replaces the config's existing offsets instead of adding to them, so an
    // empty list leaves none.
    config->Indices.clear();
    for (const auto& offset : j.at("Indices")) config->Indices.push_back(Triple(offset));
  }
  for (const auto& t : j.value("SegmentTemplates", nlohmann::json::array())) {
    SegmentTemplateData segment;
    // Name is required: at throws when it is missing, whereas the chance, corners and props of a
    // segment may be left out.
    segment.name = t.at("Name").get<std::string>();
    segment.chanceOfProp = t.value("ChanceOfProp", 0.3f);
    for (const auto& corner : t.value("PointIndice", nlohmann::json::array()))
      segment.pointIndice.push_back({Triple(corner.at("Offset")), corner.at("Type").get<int>()});
    for (const auto& prop : t.value("Props", nlohmann::json::array()))
      segment.props.push_back(
          {prop.at("Name").get<std::string>(), prop.value("Rotateable", false), prop.value("SeaLevel", false)});
    config->SegmentTemplates.push_back(std::move(segment));
  }
  return config;
}

// The ordered JSON type keeps keys in the order they are inserted, so the same config gives the
// same text each time.
nlohmann::ordered_json AutotileConfig::ToJson() const {
  auto triple = [](engine::Vector3Int v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); };
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["GridSize"] = GridSize;
  j["CellTypes"] = CellTypes;
  j["Indices"] = nlohmann::ordered_json::array();
  for (const engine::Vector3Int& offset : Indices) j["Indices"].push_back(triple(offset));
  j["Segments"] = Segments;
  j["SegmentTemplates"] = nlohmann::ordered_json::array();
  for (const SegmentTemplateData& segment : SegmentTemplates) {
    nlohmann::ordered_json t = nlohmann::ordered_json::object();
    t["Name"] = segment.name;
    t["ChanceOfProp"] = segment.chanceOfProp;
    t["PointIndice"] = nlohmann::ordered_json::array();
    // Each inner pair starts with a string, which makes the JSON library read the braces as an
    // object and not as an array.
    for (const auto& corner : segment.pointIndice)
      t["PointIndice"].push_back({{"Offset", triple(corner.offset)}, {"Type", corner.type}});
    t["Props"] = nlohmann::ordered_json::array();
    for (const auto& prop : segment.props)
      t["Props"].push_back({{"Name", prop.name}, {"Rotateable", prop.rotateable}, {"SeaLevel", prop.seaLevel}});
    j["SegmentTemplates"].push_back(std::move(t));
  }
  return j;
}

void RegisterSegmentTemplates(const AutotileConfig& config) {
  for (const SegmentTemplateData& data : config.SegmentTemplates) {
    // The first registration of a name wins, so calling this again with the same config adds
    // nothing, and a later segment of the same name is ignored.
    if (engine::Templates::Exists(data.name)) continue;
    // The segment data is captured by copy, so the builder does not depend on how long the config
    // lives.
    engine::Templates::Register(data.name, [data](engine::GameObject& go) {
      go.AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Quad;
      go.AddComponent<engine::MeshRenderer>();
      auto* segment = go.AddComponent<AutotileSegment>();
      segment->_templateName = data.name;
      segment->_chanceOfProp = data.chanceOfProp;
      for (const auto& corner : data.pointIndice) segment->SetTypeForIndice(corner.offset, corner.type);
      for (const auto& prop : data.props) {
        auto* child = engine::GameObject::Create(prop.name, &go.transform());
        child->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
        child->transform().SetLocalScale({0.2f, 0.4f, 0.2f});
        child->AddComponent<engine::MeshRenderer>();
        auto* variation = child->AddComponent<SegmentPropVariation>();
        variation->_rotateable = prop.rotateable;
        variation->_seaLevel = prop.seaLevel;
        // The segment keeps a reference to each prop's variation, in the order of the config's
        // prop list.
        segment->_propVariations.emplace_back(variation);
      }
    });
  }
}

}  // namespace Quenzo::QuenzoAutotile
