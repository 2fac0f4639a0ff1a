/*
 * Scatters decoration over the overworld from a distance field and stands the result up as child
 * objects. GenerateEnviroment clears the old children, picks a configuration and falloff, and
 * hands seeded draws to Scatter. Scatter works on plain data and returns prop records, asking
 * FieldDirection for the props that face down the field; the objects are made afterwards from
 * those records. Since its randomness comes in through PropDraws, the same rules, field and draws
 * give the same props.
 */
#include "progression/OverworldLandscapeProps.h"

#include <algorithm>
#include <climits>

#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "foundation/QuenzoRandom.h"
#include "level/objects/LevelObjectTemplates.h"

namespace Quenzo {

float DistanceFieldPixels::At(int x, int z) const {
  if (x < 0 || z < 0 || x >= width || z >= depth) return 0;
  // Row-major: with width 10, cell (3, 2) is at 3 + 2 * 10 = 23.
  const auto index = static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * static_cast<std::size_t>(width);
  // A `red` shorter than width * depth reads as 0 for the pixels it lacks.
  return index < red.size() ? red[index] : 0;
}

engine::Vector3 OverworldLandscapeProps::FieldDirection(const DistanceFieldPixels& field, int x, int z) {
  const float c = field.At(x, z);
  engine::Vector3 sum;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dz = -1; dz <= 1; ++dz) {
      if (dx == 0 && dz == 0) continue;
      const int nx = x + dx, nz = z + dz;
      // At gives 0 outside the grid, which would count as lower and turn props at the border
      // outwards, so those neighbours are left out.
      if (nx < 0 || nz < 0 || nx >= field.width || nz >= field.depth) continue;
      // Lower neighbours add their offsets unweighted: if just (1, 0) and (1, 1) are lower, the
      // sum (2, 0, 1) normalises to about (0.89, 0, 0.45).
      if (field.At(nx, nz) < c) sum += engine::Vector3(static_cast<float>(dx), 0, static_cast<float>(dz));
    }
  return sum.Magnitude() > 0.00001f ? sum.Normalized() : engine::Vector3::zero;
}

std::vector<ScatteredProp> OverworldLandscapeProps::Scatter(const std::vector<PropConfig>& configs,
                                                            const DistanceFieldPixels& field,
                                                            const OverworldBounds& bounds, float falloff,
                                                            PropDraws& draws) {
  std::vector<ScatteredProp> made;
  const int w = bounds.size.x, d = bounds.size.z;
  for (std::size_t c = 0; c < configs.size(); ++c) {
    const PropConfig& rule = configs[c];
    int count = 0;
    bool stopped = false;
    for (int x = 0; x < w && !stopped; ++x)
      for (int z = 0; z < d; ++z) {
        const float v = field.At(x, z);
        // Drawn before the test, so a visited cell uses up one draw even when no prop fits; moving
        // it would shift the draws that follow.
        const float u = draws.Value();
        const float scaled = v * falloff;
        // Both ends are exclusive: v 0.5 with falloff 10 gives 5, which a range of 5 to 8 rejects.
        if (!(rule.Frequency > u && rule.VisableRange.x < scaled && scaled < rule.VisableRange.y)) continue;
        ScatteredProp prop;
        prop.configIndex = static_cast<int>(c);
        prop.position = {static_cast<float>(x + bounds.position.x), rule.YPositionOffset,
                         static_cast<float>(z + bounds.position.z)};
        // Blend weight between the two scale factors. With DistanceScaleFalloff (0, 10), falloff
        // 10 and v 0.5, t is 0.5, so factors 1 and 3 give 2.
        const float t =
            falloff != 0
                ? std::clamp((rule.DistanceScaleFalloff.x + v * rule.DistanceScaleFalloff.y) / falloff, 0.0f, 1.0f)
                : 0.0f;
        const float s = draws.Range(rule.Scale.x, rule.Scale.y);
        const float factor = rule.DistanceScaleFactor.x + (rule.DistanceScaleFactor.y - rule.DistanceScaleFactor.x) * t;
        prop.scale = s * factor * rule.ScaleMultiplier;
        // Drawn even for props that face along the field, which keeps the draws per prop made the
        // same for both kinds.
        const float yaw = draws.Value() * rule.RandomizeRotationY;
        if (rule.FaceDirectionOfDistanceField) {
          const engine::Vector3 direction = FieldDirection(field, x, z);
          prop.rotation = direction == engine::Vector3::zero
                              ? engine::Quaternion::identity
                              : engine::Quaternion::LookRotation(direction, engine::Vector3::up);
        } else {
          prop.rotation = engine::Quaternion::Euler(0, yaw, 0);
        }
        made.push_back(prop);
        // The break leaves the column and `stopped` ends the walk over x; the next configuration
        // starts again from a count of 0.
        if (++count >= cMaxPropsPerConfig) {
          engine::Log::Error("Too many props made, stopping");
          stopped = true;
          break;
        }
      }
  }
  return made;
}

namespace {
// Value and Range take from one seeded stream, so the order in which Scatter calls them decides
// the layout.
class SeededDraws : public PropDraws {
 public:
  explicit SeededDraws(int seed) : _random(seed) {}
  float Value() override { return _random.Value(); }
  float Range(float min, float max) override { return _random.Range(min, max); }

 private:
  QuenzoRandom _random;
};
}  // namespace

int OverworldLandscapeProps::PropCount() const { return static_cast<int>(transform().childCount()); }

void OverworldLandscapeProps::GenerateEnviroment(const std::shared_ptr<const QuestConfig>& quest,
                                                 const DistanceFieldPixels& field, const OverworldBounds& bounds,
                                                 const EnviromentPropsConfig* props) {
  // Quests are compared by pointer. Outside play mode the props are rebuilt on each call.
  if (engine::Application::isPlaying() && quest && quest == _currentQuestConfig) return;
  // A fresh seed each build: the landscape looks a little different every time it is made.
  SeededDraws draws(engine::Random::Range(0, INT_MAX));
  // Copied first, because destroying a child can change the list being walked.
  std::vector<engine::Transform*> children(transform().children().begin(), transform().children().end());
  for (engine::Transform* child : children)
    if (engine::Application::isPlaying())
      engine::Destroy(&child->gameObject());
    else
      engine::DestroyImmediate(&child->gameObject());
  // Set before the exit for missing props, so in play a quest without props is also taken as built
  // and not tried again.
  _currentQuestConfig = quest;
  const VisualsConfig* visuals = quest ? quest->MainVisualsConfig.get() : nullptr;
  if (!props) props = visuals ? visuals->EnviromentPropsConfig.get() : nullptr;
  if (!props) return;
  // Props without art of their own stand as plain shapes.
  RegisterEnviromentPropTemplates(props);
  const float falloff = visuals->EnviromentSurfaceConfig
                            ? visuals->EnviromentSurfaceConfig->EnviromentSurfaceDistanceFieldFalloff
                            : EnviromentSurfaceConfig{}.EnviromentSurfaceDistanceFieldFalloff;
  for (const ScatteredProp& prop : Scatter(props->PropConfigs, field, bounds, falloff, draws)) {
    const PropConfig& rule = props->PropConfigs[static_cast<std::size_t>(prop.configIndex)];
    engine::GameObject* made = nullptr;
    if (!rule.PropPrefab.empty() && engine::Templates::Exists(rule.PropPrefab.name))
      made = rule.PropPrefab.Instantiate(&transform());
    else
      made = engine::GameObject::Create("Prop", &transform());
    made->transform().SetLocalPosition(prop.position);
    made->transform().SetLocalScale({prop.scale, prop.scale, prop.scale});
    made->transform().SetRotation(prop.rotation);
  }
}

}  // namespace Quenzo
