/*
 * Loads environment mesh and surface configs from JSON and rotates cell patterns by quarter turns.
 * Reading a mesh config checks that CellPattern is rectangular, which the rotation relies on.
 * Reading does not compute the turned patterns; that takes a separate call to
 * GenerateRotatedPatterns.
 */
#include "config/EnviromentSurfaceConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

EnviromentCellPattern EnviromentMeshConfig::RotateQuarter(const EnviromentCellPattern& pattern) {
  size_t rows = pattern.size();
  // An empty grid has no first row to measure, so it turns into an empty grid.
  size_t cols = rows == 0 ? 0 : pattern[0].size();
  EnviromentCellPattern turned(cols, std::vector<EnviromentBrickType>(rows));
  // One row {A, B} becomes two rows, {B} and {A}.
  for (size_t i = 0; i < cols; ++i)
    for (size_t k = 0; k < rows; ++k) turned[i][k] = pattern[k][cols - 1 - i];
  return turned;
}

void EnviromentMeshConfig::GenerateRotatedPatterns() {
  CellPattern90 = RotateQuarter(CellPattern);
  CellPattern180 = RotateQuarter(CellPattern90);
  CellPattern270 = RotateQuarter(CellPattern180);
}

void EnviromentMeshConfig::Read(const nlohmann::json& j) {
  ConfigJson::ReadMembers(j, *this);
  // An empty pattern skips the loop, so front() is reached only when a row exists.
  for (const auto& row : CellPattern)
    if (row.size() != CellPattern.front().size())
      throw ConfigJson::FieldError("field 'CellPattern': every row needs the same number of cells");
}

std::shared_ptr<EnviromentMeshConfig> EnviromentMeshConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<EnviromentMeshConfig>();
  config->Read(j);
  return config;
}

void EnviromentSurfaceConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void EnviromentSurfaceConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

std::shared_ptr<EnviromentSurfaceConfig> EnviromentSurfaceConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<EnviromentSurfaceConfig>();
  config->Read(j);
  return config;
}

}  // namespace Quenzo
