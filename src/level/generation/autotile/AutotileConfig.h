#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "engine/core/Math.h"

namespace Quenzo::QuenzoAutotile {

// One authored segment: the template it is built as, the cell type it expects at each
// sample offset around its vertex (an offset it does not name expects 0) and its props.
struct SegmentTemplateData {
  struct Corner {
    engine::Vector3Int offset;
    int type = 0;
  };
  struct Prop {
    std::string name;
    bool rotateable = false;
    bool seaLevel = false;
  };
  std::string name;
  std::vector<Corner> pointIndice;
  float chanceOfProp = 0.3f;
  std::vector<Prop> props;
};

// What the autotiler dresses a layout with.
class AutotileConfig : public Quenzo::ConfigAsset {
 public:
  // Edge of one cell in world units; segments are scaled by it.
  int GridSize = 1;
  // A cell type is an index into this list; 0 also stands for no cell.
  std::vector<std::string> CellTypes;
  // The segment templates, in the order they are tried (engine template names).
  std::vector<std::string> Segments;
  // Sample offsets around a vertex, in half-cell units.
  std::vector<engine::Vector3Int> Indices = DefaultIndices();
  // How each segment template is built.
  std::vector<SegmentTemplateData> SegmentTemplates;

  static std::vector<engine::Vector3Int> DefaultIndices();
  static std::shared_ptr<AutotileConfig> FromJson(const nlohmann::json& j);
  // Every field, in the shipped file's order, so a read and a write give the file back.
  nlohmann::ordered_json ToJson() const;
};

// Registers an engine template for each segment the configuration describes (once).
void RegisterSegmentTemplates(const AutotileConfig& config);

}  // namespace Quenzo::QuenzoAutotile
