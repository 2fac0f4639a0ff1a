#include "config/EnviromentSurfaceConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

namespace {
void GetPattern(const nlohmann::json& j, std::string_view key, EnviromentCellPattern& out) {
  if (!ConfigJson::Has(j, key)) return;
  const auto& rows = j.at(std::string(key));
  if (!rows.is_array()) throw ConfigJson::FieldError("field '" + std::string(key) + "': expected a list of rows");
  EnviromentCellPattern pattern;
  for (const auto& row : rows) {
    if (!row.is_array()) throw ConfigJson::FieldError("field '" + std::string(key) + "': a row is a list of cells");
    auto& cells = pattern.emplace_back();
    for (const auto& cell : row) cells.push_back(cell.get<EnviromentBrickType>());
  }
  out = std::move(pattern);
}
}  // namespace

EnviromentCellPattern EnviromentMeshConfig::RotateQuarter(const EnviromentCellPattern& pattern) {
  size_t rows = pattern.size();
  size_t cols = rows == 0 ? 0 : pattern[0].size();
  EnviromentCellPattern turned(cols, std::vector<EnviromentBrickType>(rows));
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
  using namespace ConfigJson;
  Get(j, "Name", Name);
  Get(j, "DefaultRotation", DefaultRotation);
  Get(j, "YOffset", YOffset);
  Get(j, "FirstAllowedType", FirstAllowedType);
  Get(j, "SecondAllowedType", SecondAllowedType);
  Get(j, "UseBoxCollider", UseBoxCollider);
  Get(j, "MeshColldier", MeshColldier);
  Get(j, "Mesh", Mesh);
  GetPattern(j, "CellPattern", CellPattern);
  GetPattern(j, "CellPattern90", CellPattern90);
  GetPattern(j, "CellPattern180", CellPattern180);
  GetPattern(j, "CellPattern270", CellPattern270);
  for (const auto& row : CellPattern)
    if (row.size() != CellPattern.front().size())
      throw FieldError("field 'CellPattern': every row needs the same number of cells");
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
