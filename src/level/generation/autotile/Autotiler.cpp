/*
 * Turns the cells below an Autotiler into placed mesh segments. Generate clears the last result
 * and starts GenerateRoutine, which gathers the cells, computes their bounds, indexes them by grid
 * box and builds hidden testers from the configured templates. EvaluatePoint then stands the
 * testers on a vertex one after another, CheckIndicesForMatch compares the cells around it with
 * the tester's table, and the first match is built anew under the generation container. Bounds
 * must be current before IndexCells runs, and IndexCells must run before cells are looked up by
 * position.
 */
#include "level/generation/autotile/Autotiler.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "level/generation/EditorCoroutines.h"
#include "level/generation/autotile/AutotileConfig.h"

namespace Quenzo::QuenzoAutotile {

namespace {
// Turns half-cell units into cells, so an offset of 1 becomes 0.5. The result still has to be
// scaled by the grid size to give world units.
engine::Vector3 Half(engine::Vector3Int offset) {
  return {static_cast<float>(offset.x) * 0.5f, static_cast<float>(offset.y) * 0.5f,
          static_cast<float>(offset.z) * 0.5f};
}

// Halves go to the even neighbour.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

engine::Vector3Int RoundHalfEven(engine::Vector3 v) {
  return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)};
}

// Returns a reference, either into the configuration or to the static defaults, so the
// configuration must outlive its use.
const std::vector<engine::Vector3Int>& IndicesOf(const AutotileConfig* config) {
  static const std::vector<engine::Vector3Int> defaults = AutotileConfig::DefaultIndices();
  return config ? config->Indices : defaults;
}
}  // namespace

// ---------------------------------------------------------------- cell

void AutotileCell::CalculateBounds() {
  // Takes the world position but the local scale, so a parent's scale and the cell's rotation do
  // not count. The bounds are a snapshot: after a cell moves or is resized they stay old until
  // this runs again.
  _bounds.center = transform().position();
  _bounds.extents = transform().localScale() * 0.5f;
}

std::optional<std::vector<std::pair<std::string, int>>> AutotileCell::CellTypes() const {
  if (!_autotileConfig) return std::nullopt;
  std::vector<std::pair<std::string, int>> types;
  for (size_t i = 0; i < _autotileConfig->CellTypes.size(); ++i)
    types.emplace_back(_autotileConfig->CellTypes[i], static_cast<int>(i));
  return types;
}

// ---------------------------------------------------------------- segment

void AutotileSegment::Awake() { _meshRenderer = GetComponent<engine::MeshRenderer>(); }

// The 0 for an unnamed offset is also what CheckIndicesForMatch accepts where no cell stands, so
// an unnamed corner matches empty space.
int AutotileSegment::GetTypeForIndice(engine::Vector3Int offset) const {
  const auto it = _pointIndice.find(offset);
  return it == _pointIndice.end() ? 0 : it->second;
}

void AutotileSegment::SetTypeForIndice(engine::Vector3Int offset, int type) { _pointIndice[offset] = type; }

engine::Vector3 AutotileSegment::GetIndiceInWorldSpace(engine::Vector3Int offset) const {
  return transform().TransformPoint(Half(offset));
}

// The draw is made over the whole list, empty references included, so picking an empty one leaves
// the segment bare. The count only serves to skip the draws when no prop is left at all.
void AutotileSegment::Show() {
  int props = 0;
  for (auto& prop : _propVariations)
    if (prop) {
      prop->gameObject().SetActive(false);
      ++props;
    }
  if (props == 0 || _propVariations.empty()) return;
  if (!DrawShowsProp(engine::Random::value(), _chanceOfProp)) return;
  SegmentPropVariation* prop =
      _propVariations[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_propVariations.size())))].Get();
  if (!prop) return;
  if (prop->Rotateable())
    prop->transform().SetRotation(
        engine::Quaternion::AngleAxis(90.0f * static_cast<float>(engine::Random::Range(0, 4)), engine::Vector3::up));
  prop->gameObject().SetActive(true);
}

void AutotileSegment::SwapMaterial(std::shared_ptr<engine::Material> material) {
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(std::move(material));
}

// ---------------------------------------------------------------- autotiler

float Autotiler::GridSize() const { return _autotileConfig ? static_cast<float>(_autotileConfig->GridSize) : 1.0f; }

// Two slots make one cell edge: with a grid size of 2, x = 3 gives 3 * (2 / 2) = slot 3; with a
// grid size of 1, x = 0.5 gives slot 1. Rounding lets points that differ by a little float error
// share a key.
engine::Vector3Int Autotiler::SlotOf(engine::Vector3 point) const { return RoundHalfEven(point * (2.0f / GridSize())); }

void Autotiler::Init(std::shared_ptr<const QuenzoAutotile::AutotileConfig> config) {
  _autotileConfig = std::move(config);
  GetOrCreateContainers();
}

// Fills only empty references, so it can be called again without making a second pair of
// containers.
void Autotiler::GetOrCreateContainers() {
  auto make = [this](engine::Ref<engine::GameObject>& slot, const char* name) {
    if (slot) return;
    auto* go = engine::GameObject::Create(name, &transform());
    go->transform().SetLocalPosition(engine::Vector3::zero);
    slot = go;
  };
  make(_generationContainer, cGenerationContainerName);
  make(_segmentTesterContainer, cSegmentTesterContainerName);
}

// Empties the containers but keeps them. Lookup data goes together with the cells, because it
// holds indices into _cells. _segments is not touched here; Generate clears it itself.
void Autotiler::Reset() {
  EditorCoroutines::StopAll();
  _isGenerating = false;
  for (engine::GameObject* container : {_generationContainer.Get(), _segmentTesterContainer.Get()}) {
    if (!container) continue;
    // A copy of the child list, so that destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> children = container->transform().children();
    for (engine::Transform* child : children) engine::DestroyImmediate(&child->gameObject());
  }
  _segmentsTesters.clear();
  _cells.clear();
  _cellIndex.clear();
  _wideCells.clear();
}

// Reset has to come before the new routine starts: it stops the design-time routines, and would
// otherwise stop this one and destroy what it had built.
void Autotiler::Generate(std::function<void()> onComplete) {
  _segments.clear();
  GetOrCreateContainers();
  Reset();
  if (engine::Application::isPlaying())
    StartRoutine(GenerateRoutine(std::move(onComplete)));
  else
    EditorCoroutines::Execute(GenerateRoutine(std::move(onComplete)));
}

engine::Routine Autotiler::GenerateRoutine(std::function<void()> onComplete) {
  _isGenerating = true;
  GetCells();
  // Cells get the configuration and fresh bounds before IndexCells, which reads those bounds to
  // choose their boxes.
  for (auto& cell : _cells)
    if (cell) {
      cell->SetAutotileConfig(_autotileConfig);
      cell->CalculateBounds();
    }
  IndexCells();
  CreateSegmentTesters();
  // The points are collected once before the loop, and each is passed by value, so the awaited
  // routine holds its own copy.
  for (const engine::Vector3& point : GetPointPositions()) co_await EvaluatePoint(point);
  _isGenerating = false;
  if (onComplete) onComplete();
}

void Autotiler::GenerateSingleCell(AutotileCell& cell) {
  // The routine keeps a checked reference rather than the plain one, and tests it before use.
  engine::Ref<AutotileCell> ref(&cell);
  if (engine::Application::isPlaying())
    StartRoutine(SingleCellRoutine(ref));
  else
    EditorCoroutines::Execute(SingleCellRoutine(ref));
}

// Gathers and indexes all cells again, since the points of one cell are also judged by its
// neighbours. It creates no testers, so before the first generation it places nothing.
engine::Routine Autotiler::SingleCellRoutine(engine::Ref<AutotileCell> cell) {
  GetCells();
  for (auto& c : _cells)
    if (c) c->CalculateBounds();
  IndexCells();
  if (!cell) co_return;
  std::unordered_set<engine::Vector3Int> seen;
  for (const engine::Vector3& point : GetPointsForCell(*cell, seen)) co_await EvaluatePoint(point);
}

void Autotiler::GetCells() {
  _cells.clear();
  _cellIndex.clear();
  _wideCells.clear();
  for (AutotileCell* cell : GetComponentsInChildren<AutotileCell>(false)) _cells.emplace_back(cell);
}

// Testers are appended in the order of Segments, and that order is the matching priority. A
// template that cannot be built is logged and left out, and the rest move up. The list is not
// cleared here; Reset has to have done it.
void Autotiler::CreateSegmentTesters() {
  if (!_autotileConfig || !_segmentTesterContainer) return;
  for (const std::string& name : _autotileConfig->Segments) {
    if (name.empty()) continue;
    engine::GameObject* go = engine::Templates::Instantiate(name, &_segmentTesterContainer->transform());
    auto* tester = go ? go->GetComponent<AutotileSegment>() : nullptr;
    if (!tester) {
      engine::Log::Error("[Autotiler] No segment template '" + name + "'");
      if (go) engine::DestroyImmediate(go);
      continue;
    }
    // CheckIndicesForMatch spreads its samples by the tester's scale, so this makes them land in
    // the neighbouring cells.
    go->transform().SetLocalScale(engine::Vector3::one * GridSize());
    _segmentsTesters.emplace_back(tester);
    go->SetActive(false);
  }
}

// Returns only points whose slot is not yet in `seen`, and adds them to it. With a grid size of 1,
// cells at x = 0 and x = 1 and offsets of -1 and 1, the slots are -1, 1 and 1, 3. A shared `seen`
// drops the second 1, so that vertex is evaluated once.
std::vector<engine::Vector3> Autotiler::GetPointsForCell(const AutotileCell& cell,
                                                         std::unordered_set<engine::Vector3Int>& seen) const {
  std::vector<engine::Vector3> points;
  const engine::Vector3 centre = cell.transform().position();
  for (const engine::Vector3Int& offset : IndicesOf(_autotileConfig.get())) {
    const engine::Vector3 point = centre + Half(offset) * GridSize();
    if (seen.insert(SlotOf(point)).second) points.push_back(point);
  }
  return points;
}

std::vector<engine::Vector3> Autotiler::GetPointPositions() const {
  std::unordered_set<engine::Vector3Int> seen;
  std::vector<engine::Vector3> points;
  for (const auto& cell : _cells)
    if (cell)
      for (const engine::Vector3& point : GetPointsForCell(*cell, seen)) points.push_back(point);
  return points;
}

std::pair<bool, float> Autotiler::CheckIndicesForMatch(AutotileSegment& tester) const {
  // An empty table would expect 0 everywhere and so match any vertex in empty space; it is refused
  // instead.
  if (tester.IndiceCount() == 0) return {false, 0.0f};
  // The samples are placed as the tester's transform would place them at each turn, without
  // turning the transform itself for every try.
  const engine::Vector3 at = tester.transform().position();
  const engine::Vector3 scale = tester.transform().lossyScale();
  for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const engine::Quaternion rotation = engine::Quaternion::AngleAxis(turn, engine::Vector3::up);
    bool agrees = true;
    for (const engine::Vector3Int& offset : IndicesOf(_autotileConfig.get())) {
      const int expected = tester.GetTypeForIndice(offset);
      const AutotileCell* cell = GetCellFromWorldPoint(at + rotation * engine::Scale(Half(offset), scale));
      // No cell and a cell of type 0 are equal here: both agree with an expected 0, and with
      // nothing else.
      agrees = cell ? cell->CellType() == expected : expected == 0;
      if (!agrees) break;
    }
    if (agrees) {
      // The tester itself is turned only on a match. A turn left from an earlier vertex does no
      // harm, because the samples above use the tester's position and scale but not its rotation.
      tester.transform().SetRotation(rotation);
      return {true, turn};
    }
  }
  return {false, 0.0f};
}

// Tries testers until one matches, then stops, even if building the segment fails. It never
// suspends itself; being a routine lets the callers await it vertex by vertex.
engine::Routine Autotiler::EvaluatePoint(engine::Vector3 point) {
  for (auto& ref : _segmentsTesters) {
    AutotileSegment* tester = ref.Get();
    if (!tester) continue;
    tester->gameObject().SetActive(true);
    tester->transform().SetPosition(point);
    const auto [matched, turn] = CheckIndicesForMatch(*tester);
    if (!matched) {
      tester->gameObject().SetActive(false);
      continue;
    }
    const engine::Vector3Int slot = SlotOf(point);
    // An older segment on this vertex, as after GenerateSingleCell, is destroyed before the new
    // one takes its slot, so two never overlap.
    if (auto it = _segments.find(slot); it != _segments.end()) {
      if (it->second) engine::DestroyImmediate(&it->second->gameObject());
      _segments.erase(it);
    }
    engine::GameObject* go =
        _generationContainer ? engine::Templates::Instantiate(tester->_templateName, &_generationContainer->transform())
                             : nullptr;
    auto* placed = go ? go->GetComponent<AutotileSegment>() : nullptr;
    if (!placed) {
      engine::Log::Error("Null segment");
    } else {
      go->transform().SetLocalScale(engine::Vector3::one * GridSize());
      go->transform().SetPosition(point);
      go->transform().SetRotation(engine::Quaternion::AngleAxis(turn, engine::Vector3::up));
      placed->_autotileConfig = _autotileConfig;
      placed->Show();
      _segments[slot] = placed;
    }
    tester->gameObject().SetActive(false);
    break;
  }
  co_return;
}

// Floor, not a cast, because a cast rounds towards zero and would merge the boxes on both sides of
// the origin. With a grid size of 2, x = -1 gives floor(-0.5) = -1, while x = 1 gives 0.
engine::Vector3Int Autotiler::BoxOf(engine::Vector3 point) const {
  const float g = GridSize();
  return {static_cast<int>(std::floor(point.x / g)), static_cast<int>(std::floor(point.y / g)),
          static_cast<int>(std::floor(point.z / g))};
}

void Autotiler::IndexCells() {
  _cellIndex.clear();
  _wideCells.clear();
  constexpr long long cMostBoxes = 64;
  for (size_t i = 0; i < _cells.size(); ++i) {
    if (!_cells[i]) continue;
    const engine::Vector3Int lo = BoxOf(_cells[i]->Bounds().Min());
    const engine::Vector3Int hi = BoxOf(_cells[i]->Bounds().Max());
    // Both ends count: bounds from 0 to 1 with a grid size of 1 touch boxes 0 and 1 on each axis,
    // 8 in all. Bounds of 1 by 1 by 40 from the origin touch 2 * 2 * 41 = 164, more than 64, so
    // that cell goes to the wide list. The wider type keeps the product of large spans from
    // overflowing an int.
    const long long boxes = (static_cast<long long>(hi.x) - lo.x + 1) * (static_cast<long long>(hi.y) - lo.y + 1) *
                            (static_cast<long long>(hi.z) - lo.z + 1);
    if (boxes > cMostBoxes) {
      _wideCells.push_back(i);
      continue;
    }
    for (int x = lo.x; x <= hi.x; ++x)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z) _cellIndex[{x, y, z}].push_back(i);
  }
}

AutotileCell* Autotiler::GetCellFromWorldPoint(engine::Vector3 point) const {
  // The earliest cell in the hierarchy that holds the point, as a scan of all would find.
  size_t best = _cells.size();
  // `best` starts at the cell count, meaning none found, so `i < best` both keeps the index in
  // range and lets the lowest index win, whichever list it comes from.
  auto consider = [&](size_t i) {
    if (i < best && _cells[i] && _cells[i]->Bounds().Contains(point)) best = i;
  };
  if (auto it = _cellIndex.find(BoxOf(point)); it != _cellIndex.end())
    for (size_t i : it->second) consider(i);
  for (size_t i : _wideCells) consider(i);
  return best < _cells.size() ? _cells[best].Get() : nullptr;
}

std::vector<AutotileSegment*> Autotiler::GetSegmentsForCell(const AutotileCell& cell) const {
  std::vector<AutotileSegment*> found;
  for (const auto& [slot, ref] : _segments) {
    AutotileSegment* segment = ref.Get();
    if (!segment) continue;
    // A fresh set for each segment: with a shared one, GetPointsForCell would return no points
    // after the first. Slots within one set are distinct, so a segment is added at most once. The
    // result follows the map's unspecified order.
    std::unordered_set<engine::Vector3Int> seen;
    for (const engine::Vector3& point : GetPointsForCell(cell, seen))
      if (SlotOf(segment->transform().position()) == SlotOf(point)) found.push_back(segment);
  }
  return found;
}

}  // namespace Quenzo::QuenzoAutotile
