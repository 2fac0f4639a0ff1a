/*
 * Turns a quest's layout data into the overworld scene: ground, props, level spots and path lines.
 * Init is the main entry; it reloads the layout and distance field when the quest object changes,
 * then places the spots from a LevelSpotPlan and clips the path lines to them. Spots, ground and
 * lines are made once and reused by later quests. The stored layout, distance field and quest are
 * shared state that GenerateProps and SetupMaterials read, so Init fills them in first.
 */
#include "progression/OverworldLandscape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "progression/LevelSpot.h"
#include "progression/LevelSpotPlan.h"

namespace Quenzo {

using namespace engine;

namespace {

// Writes to `out` only after the whole array has passed, so a failed read leaves the caller's
// value as it was.
bool ReadVector(const nlohmann::json& j, Vector3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

// Wants exactly four numbers and, like ReadVector, leaves `out` alone on failure, which LoadLayout
// relies on for its default colours.
bool ReadColor(const nlohmann::json& j, Color& out) {
  if (!j.is_array() || j.size() != 4) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  return true;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab{b.x - a.x, b.y - a.y};
  const float lengthSq = ab.x * ab.x + ab.y * ab.y;
  // The point's projection as a fraction of the segment. For a = (0,0) and b = (10,0), the point
  // (3,4) gives 0.3 and distance 4, while (13,4) gives 1.3, is clamped to the end b and has
  // distance 5. A segment of no length gives 0, the distance to a.
  float t = lengthSq > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = p.x - (a.x + ab.x * t), dy = p.y - (a.y + ab.y * t);
  return std::sqrt(dx * dx + dy * dy);
}

// The path up to the point nearest to `point`.
std::vector<Vector3> ClipPathAt(const std::vector<Vector3>& path, Vector3 point) {
  // With fewer than two points there is no segment to cut, so the path comes back unchanged.
  if (path.size() < 2) return path;
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  Vector3 bestPoint = path.front();
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vector3 a = path[i], b = path[i + 1];
    const Vector3 ab = b - a;
    const float lengthSq = ab.SqrMagnitude();
    const float t = lengthSq > 0 ? std::clamp(Dot(point - a, ab) / lengthSq, 0.0f, 1.0f) : 0;
    const Vector3 at = a + ab * t;
    // Squared distances are enough for comparing. The strict test keeps the earlier segment on a
    // tie, so the path is cut at its first nearest place.
    if (const float d = (point - at).SqrMagnitude(); d < bestDistance) {
      bestDistance = d;
      best = i;
      bestPoint = at;
    }
  }
  // Keeps the points up to the start of the nearest segment and ends at the cut. For the path
  // (0,0,0), (10,0,0), (10,0,10) and the point (12,0,4), the second segment wins and the result is
  // (0,0,0), (10,0,0), (10,0,4).
  std::vector<Vector3> clipped(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  clipped.push_back(bestPoint);
  return clipped;
}

}  // namespace

// A missing file or unusable bounds give no layout at all; a malformed point or a props file that
// fails to load is logged and left out, and the rest is still returned.
std::optional<OverworldLandscape::Layout> OverworldLandscape::LoadLayout(const std::string& questId) {
  const std::string name = "overworlds/Overworld-" + questId;
  auto json = Resources::LoadJson(name);
  if (!json || !json->is_object()) {
    Log::Error(fmt::format("[OverworldLandscape] No overworld layout '{0}' for quest '{1}'", name, questId));
    return std::nullopt;
  }
  Layout layout;
  const auto& bounds = json->value("Bounds", nlohmann::json::object());
  Vector3 position, size;
  // The upper limit also bounds the distance field, which has one float per ground cell: 4096 by
  // 4096 is already 64 MiB.
  if (!bounds.is_object() || !ReadVector(bounds.value("Position", nlohmann::json()), position) ||
      !ReadVector(bounds.value("Size", nlohmann::json()), size) || size.x < 1 || size.z < 1 || size.x > 4096 ||
      size.z > 4096) {
    Log::Error(fmt::format("[OverworldLandscape] The layout '{0}' has no usable bounds", name));
    return std::nullopt;
  }
  // The casts cut towards zero, so a size of 20.7 becomes 20 and a position of -3.5 becomes -3. A
  // height below 1 is raised to 1, while width and depth were checked above.
  layout.bounds.position = {static_cast<int>(position.x), static_cast<int>(position.y), static_cast<int>(position.z)};
  layout.bounds.size = {static_cast<int>(size.x), std::max(1, static_cast<int>(size.y)), static_cast<int>(size.z)};
  // Order matters for the spots, as the entry at index i serves level i + 1. A skipped point moves
  // the later ones down by one.
  for (const char* key : {"Spots", "Path"}) {
    auto& into = std::string(key) == "Spots" ? layout.spots : layout.path;
    for (const auto& entry : json->value(key, nlohmann::json::array())) {
      Vector3 point;
      if (ReadVector(entry, point))
        into.push_back(point);
      else
        Log::Warning(fmt::format("[OverworldLandscape] A point of '{0}' in '{1}' is not three numbers", key, name));
    }
  }
  // The results can be ignored: a missing or malformed colour leaves the one the layout started
  // with.
  ReadColor(json->value("GroundColor", nlohmann::json()), layout.groundColor);
  ReadColor(json->value("PathColor", nlohmann::json()), layout.pathColor);
  // Without a path of its own the layout joins its spots by straight lines. This has to follow the
  // loop that fills both lists.
  if (layout.path.empty()) layout.path = layout.spots;
  // Naming no props configuration is allowed and passes quietly; naming one that cannot be loaded
  // is an error.
  if (const auto props = json->value("PropsConfig", std::string()); !props.empty()) {
    if (auto propsJson = Resources::LoadJson(props); propsJson && propsJson->is_object())
      layout.props = EnviromentPropsConfig::FromJson(*propsJson);
    else
      Log::Error(fmt::format("[OverworldLandscape] No props configuration '{0}' for '{1}'", props, name));
  }
  return layout;
}

// One value per ground cell, 0 on the path and rising to 1 at the falloff distance: with a falloff
// of 4, a cell 3 away gets 0.75. The work grows with cells times path points and spots, so Init
// does it on a change of quest and not on each call.
DistanceFieldPixels OverworldLandscape::MakeDistanceField(const Layout& layout, float falloff) {
  DistanceFieldPixels field;
  field.width = layout.bounds.size.x;
  field.depth = layout.bounds.size.z;
  field.red.assign(static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.depth), 1.0f);
  // The field is already filled with 1, meaning far from the path, so that is the answer when
  // there is no path or no usable falloff.
  if (layout.path.empty() || falloff <= 0) return field;
  for (int z = 0; z < field.depth; ++z)
    for (int x = 0; x < field.width; ++x) {
      // Moves the cell index into layout coordinates, where the bounds may start below zero. The y
      // of this Vector2 holds the layout's z.
      const Vector2 p{static_cast<float>(x + layout.bounds.position.x),
                      static_cast<float>(z + layout.bounds.position.z)};
      float nearest = std::numeric_limits<float>::max();
      for (std::size_t i = 0; i < layout.path.size(); ++i) {
        // The last point is paired with itself, which gives a segment of no length; that is how a
        // path of a single point still counts.
        const Vector3 a = layout.path[i], b = layout.path[std::min(i + 1, layout.path.size() - 1)];
        nearest = std::min(nearest, DistanceToSegment(p, {a.x, a.z}, {b.x, b.z}));
      }
      // The spots' own ground is clear too.
      for (const Vector3& spot : layout.spots)
        nearest =
            std::min(nearest, std::sqrt((p.x - spot.x) * (p.x - spot.x) + (p.y - spot.z) * (p.y - spot.z)) * 0.8f);
      // Rows run along x, so a reader has to index with x + z * width. The 0.8 above widens the
      // clear ground around a spot: with a falloff of 4 it reaches 1 at 5 units, not 4.
      field.red[static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * static_cast<std::size_t>(field.width)] =
          std::clamp(nearest / falloff, 0.0f, 1.0f);
    }
  return field;
}

LevelSpot* OverworldLandscape::SpotAt(int index) const {
  // An index out of range, such as the plan's -1, gives null instead of reading outside the list.
  if (index < 0 || index >= static_cast<int>(_levelSpots.size())) return nullptr;
  return _levelSpots[static_cast<std::size_t>(index)].Get();
}

Vector3 OverworldLandscape::LocalCentre() const {
  const auto& b = _layout.bounds;
  return {static_cast<float>(b.position.x) + static_cast<float>(b.size.x) * 0.5f, 0,
          static_cast<float>(b.position.z) + static_cast<float>(b.size.z) * 0.5f};
}

// The same point in world space, following wherever the landscape has been moved.
Vector3 OverworldLandscape::Centre() const { return transform().TransformPoint(LocalCentre()); }

void OverworldLandscape::Init(const std::shared_ptr<const QuestConfig>& quest, int currentLevelInQuest) {
  if (!quest) {
    Log::Error("[OverworldLandscape] No quest to show");
    return;
  }
  Log::Info(fmt::format("Loading overworld for quest '{0}'", quest->name().empty() ? quest->ID : quest->name()));
  // Compares the pointers, not the ids, and has to come before the new quest is stored.
  const bool questChanged = quest != _questConfig;
  _questConfig = quest;
  _totalLevels = std::max(1, quest->TotalLevelsInQuest());
  if (questChanged) {
    // If loading fails, the layout already held stays in use and the steps below go on with it.
    if (auto layout = LoadLayout(quest->ID)) _layout = *layout;
    const VisualsConfig* visuals = quest->MainVisualsConfig.get();
    const float falloff = visuals && visuals->EnviromentSurfaceConfig
                              ? visuals->EnviromentSurfaceConfig->EnviromentSurfaceDistanceFieldFalloff
                              : EnviromentSurfaceConfig{}.EnviromentSurfaceDistanceFieldFalloff;
    _distanceField = MakeDistanceField(_layout, falloff);
  }
  if (!_landscapeProps)
    _landscapeProps = GameObject::Create("Props", &transform())->AddComponent<OverworldLandscapeProps>();
  // Needs the layout and distance field set above. It runs on each Init, even when the quest is
  // the same.
  GenerateProps();
  // The spots: as many as the layout has, made once and placed per quest.
  while (_levelSpots.size() < _layout.spots.size()) {
    auto* go = GameObject::Create(fmt::format("LevelSpot {0}", _levelSpots.size() + 1), &transform());
    auto* spot = go->AddComponent<LevelSpot>();
    // Build comes right after creation, as InitTower and InitCastle do nothing until the buildings
    // exist.
    spot->Build();
    _levelSpots.emplace_back(spot);
  }
  for (std::size_t i = 0; i < _levelSpots.size(); ++i) {
    if (!_levelSpots[i]) continue;
    // Hides the spots first and lets the plan show the ones it uses, so those left over from a
    // quest with more levels stay hidden.
    _levelSpots[i]->gameObject().SetActive(false);
    if (i < _layout.spots.size()) _levelSpots[i]->transform().SetLocalPosition(_layout.spots[i]);
  }
  // Spots are kept between quests, so the list can be longer than the layout: with 7 made earlier
  // and 5 in this layout, the plan may use 5.
  const int spotCount = static_cast<int>(std::min(_levelSpots.size(), _layout.spots.size()));
  const LevelSpotPlan plan = LevelSpotPlan::Make(_totalLevels, spotCount, quest->QuestIndex(), currentLevelInQuest);
  // When the current level has no spot, the plan gives -1 and the index falls back to the first
  // spot.
  _activeSpotIndex = std::max(0, plan.activeSpotIndex);
  for (const auto& entry : plan.spots) {
    LevelSpot* spot = SpotAt(entry.spotIndex);
    if (!spot) continue;
    spot->gameObject().SetActive(true);
    entry.castle ? spot->InitCastle(entry.overallLevel, entry.active)
                 : spot->InitTower(entry.overallLevel, entry.active);
  }
  // Ground and the two path lines: the part walked, up to the current spot, and the rest.
  if (!_ground) {
    _ground = GameObject::Create("Ground", &transform());
    _ground->AddComponent<MeshFilter>()->mesh = PrimitiveType::Box;
    _ground->AddComponent<MeshRenderer>();
    _filledSplineMesh = GameObject::Create("PathDone", &transform())->AddComponent<LineRenderer>();
    _unfilledSplineMesh = GameObject::Create("PathToCome", &transform())->AddComponent<LineRenderer>();
  }
  const Vector3 centre = LocalCentre();
  // The box is 0.5 high and centred at -0.25, which puts its top face at height 0, where the
  // buildings stand.
  _ground->transform().SetLocalPosition({centre.x, -0.25f, centre.z});
  _ground->transform().SetLocalScale(
      {static_cast<float>(_layout.bounds.size.x), 0.5f, static_cast<float>(_layout.bounds.size.z)});
  std::vector<Vector3> path = _layout.path;
  // Flattens the path and lifts it slightly off the ground's top face, so the two surfaces do not
  // coincide.
  for (auto& point : path) point.y = 0.05f;
  // Read after the spots are initialised, because a spot's line end point depends on which
  // building it shows.
  LevelSpot* active = ActiveLevelSpot();
  LevelSpot* boss = BossLevelSpot();
  // The path is laid in the landscape's own space, wherever the landscape stands.
  const Transform& own = transform();
  _filledSplineMesh->SetPositions(active ? ClipPathAt(path, own.InverseTransformPoint(active->GetLineEndPoint()))
                                         : std::vector<Vector3>{});
  // This line also begins at the start of the path and runs to the boss, or along the whole path
  // if there is none. The walked line follows the same points up to the current spot and is drawn
  // wider, 1.4 against 1.0.
  _unfilledSplineMesh->SetPositions(boss ? ClipPathAt(path, own.InverseTransformPoint(boss->GetLineEndPoint())) : path);
  for (auto* line : {_filledSplineMesh.Get(), _unfilledSplineMesh.Get()}) {
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = line == _filledSplineMesh.Get() ? 1.4f : 1.0f;
    const Color c = line == _filledSplineMesh.Get() ? Color{1, 0.85f, 0.35f, 1} : _layout.pathColor;
    line->startColor = line->endColor = c;
  }
  // The call inside GenerateProps comes before the ground exists on the first Init, so this one
  // gives the new ground its material.
  SetupMaterials();
}

// Works from the stored quest, field and layout, so the props can be generated again without
// another Init.
void OverworldLandscape::GenerateProps() {
  if (_landscapeProps)
    _landscapeProps->GenerateEnviroment(_questConfig, _distanceField, _layout.bounds, _layout.props.get());
  SetupMaterials();
}

void OverworldLandscape::SetupMaterials() {
  if (!_ground) return;
  const VisualsConfig* visuals = _questConfig ? _questConfig->MainVisualsConfig.get() : nullptr;
  const std::string groundMaterial =
      visuals && visuals->EnviromentSurfaceConfig ? visuals->EnviromentSurfaceConfig->GroundMaterial : std::string();
  // Makes a new material on each call and hands it to the ground's renderer, so values set on the
  // earlier one are not carried over.
  auto material = std::make_shared<Material>(nullptr, groundMaterial.empty() ? "OverworldGround" : groundMaterial);
  material->SetColor(_layout.groundColor);
  material->SetFloat("FogDistance", 0.75f);
  // The shader vector packs the ground plane's x and z into its first two components, as does the
  // size below.
  material->SetVector("BoundsPosition", {static_cast<float>(_layout.bounds.position.x),
                                         static_cast<float>(_layout.bounds.position.z), 0, 0});
  material->SetVector("BoundsSize",
                      {static_cast<float>(_layout.bounds.size.x), static_cast<float>(_layout.bounds.size.z), 0, 0});
  if (auto* renderer = _ground->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
}

}  // namespace Quenzo
