#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Material;
}  // namespace engine

namespace Quenzo::QuenzoAutotile {

class AutotileConfig;
using AutotileConfigPtr = std::shared_ptr<const AutotileConfig>;

// One box of the layout, of one cell type.
class AutotileCell : public engine::Component {
 public:
  AutotileConfigPtr _autotileConfig;
  int _cellType = 0;
  engine::Bounds _bounds;

  const AutotileConfigPtr& AutotileConfig() const { return _autotileConfig; }
  int CellType() const { return _cellType; }
  const engine::Bounds& Bounds() const { return _bounds; }
  void SetAutotileConfig(AutotileConfigPtr config) { _autotileConfig = std::move(config); }
  void SetCellType(int type) { _cellType = type; }
  // Centre the world position, extents half the local scale.
  void CalculateBounds();
  // The configuration's cell type names with their indices; none without a configuration.
  std::optional<std::vector<std::pair<std::string, int>>> CellTypes() const;
};

// A prop that may stand on a placed segment.
class SegmentPropVariation : public engine::Component {
 public:
  bool _rotateable = false;  // may be turned in steps of 90 degrees
  bool _seaLevel = false;
  bool Rotateable() const { return _rotateable; }
  bool SeaLevel() const { return _seaLevel; }
};

// An authored piece of mesh for one corner pattern of the eight cells around a vertex.
class AutotileSegment : public engine::Component {
 public:
  AutotileConfigPtr _autotileConfig;
  std::vector<engine::Ref<SegmentPropVariation>> _propVariations;
  float _chanceOfProp = 0.3f;
  // The template it was built from; copies are built from it again.
  std::string _templateName;

  void Awake() override;
  const AutotileConfigPtr& AutotileConfig() const { return _autotileConfig; }
  const std::unordered_map<engine::Vector3Int, int>& PointIndice() const { return _pointIndice; }
  int IndiceCount() const { return static_cast<int>(_pointIndice.size()); }
  // The hash code of the corner table object.
  size_t Hash() const { return std::hash<const void*>()(&_pointIndice); }
  // 0 for an offset the table does not name.
  int GetTypeForIndice(engine::Vector3Int offset) const;
  void SetTypeForIndice(engine::Vector3Int offset, int type);
  engine::Vector3 GetIndiceInWorldSpace(engine::Vector3Int offset) const;
  // Hides every prop, then draws whether one shows and which.
  void Show();
  void SwapMaterial(std::shared_ptr<engine::Material> material);
  // A draw shows a prop only when it is above the chance (a draw equal to it shows none).
  static bool DrawShowsProp(float draw, float chanceOfProp) { return draw > chanceOfProp; }

 private:
  std::unordered_map<engine::Vector3Int, int> _pointIndice;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};

// Dresses the cells below it with segments: at every vertex of the cells' grid, the first
// segment whose corner pattern matches the eight cells around it, in the smallest turn.
class Autotiler : public engine::Component {
 public:
  static constexpr const char* cGenerationContainerName = "OverworldMeshSegments";
  static constexpr const char* cSegmentTesterContainerName = "SegmentTesterContainer";

  AutotileConfigPtr _autotileConfig;
  engine::Ref<engine::GameObject> _generationContainer;
  engine::Ref<engine::GameObject> _segmentTesterContainer;
  std::vector<engine::Ref<AutotileCell>> _cells;
  std::vector<engine::Ref<AutotileSegment>> _segmentsTesters;
  // Placed segments by their vertex in half-cell units, so that no two vertices share one.
  std::unordered_map<engine::Vector3Int, engine::Ref<AutotileSegment>> _segments;
  bool _isGenerating = false;

  const AutotileConfigPtr& AutotileConfig() const { return _autotileConfig; }
  bool IsGenerating() const { return _isGenerating; }

  void Init(AutotileConfigPtr config);
  // The whole layout anew. Runs as a routine while the game plays; outside play the
  // design-time routine runner drives it (to its end in the tools).
  void Generate(std::function<void()> onComplete = nullptr);
  // Only the vertices of one cell, with the testers of the last generation.
  void GenerateSingleCell(AutotileCell& cell);
  void Reset();
  void GetOrCreateContainers();
  void GetCells();
  void CreateSegmentTesters();
  std::vector<engine::Vector3> GetPointPositions() const;
  std::vector<engine::Vector3> GetPointsForCell(const AutotileCell& cell,
                                                std::unordered_set<engine::Vector3Int>& seen) const;
  engine::Routine EvaluatePoint(engine::Vector3 point);
  // Whether the tester matches where it stands, and at which turn (degrees).
  std::pair<bool, float> CheckIndicesForMatch(AutotileSegment& tester) const;
  AutotileCell* GetCellFromWorldPoint(engine::Vector3 point) const;
  std::vector<AutotileSegment*> GetSegmentsForCell(const AutotileCell& cell) const;
  // The slot of a vertex: its position in half-cell units, rounded.
  engine::Vector3Int SlotOf(engine::Vector3 point) const;

 private:
  // The cells by the grid boxes their bounds touch, as indices into `_cells`: a lookup
  // tries only the few cells of its box instead of the whole layout.
  void IndexCells();
  engine::Vector3Int BoxOf(engine::Vector3 point) const;
  std::unordered_map<engine::Vector3Int, std::vector<size_t>> _cellIndex;
  // Cells too large to list box by box are tried at every lookup.
  std::vector<size_t> _wideCells;

  engine::Routine GenerateRoutine(std::function<void()> onComplete);
  engine::Routine SingleCellRoutine(engine::Ref<AutotileCell> cell);
  float GridSize() const;
};

}  // namespace Quenzo::QuenzoAutotile
