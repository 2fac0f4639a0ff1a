/*
 * Fills in the fields a brick needs to show its health: its list of renderers, its label and,
 * through AddBrickBreak, its break burst.
 */
#include "shell/presentation/BrickLook.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/objects/Brick.h"
#include "level/objects/WorldText.h"
#include "shell/presentation/BattleEffects.h"

namespace Quenzo {

namespace {
constexpr float cLabelAboveTop = 0.02f;
constexpr float cLabelSize = 0.42f;  // world units, under a cell wide

// White, so the colour by health shows as it is; bricks tint it through property blocks.
std::shared_ptr<engine::Material> BrickMaterial() {
  // Built on the first call and then shared by the bricks that bring no material, so a change to
  // its colour would show on all of them.
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>();
    m->SetName("Brick");
    m->SetColor(engine::Color::white);
    return m;
  }();
  return material;
}
}  // namespace

void AddBrickLook(Brick& brick, engine::GameObject& model) {
  for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // A model's own material is kept; the shared one only fills a gap.
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(BrickMaterial());
    RendererAndColor entry;
    entry.Renderer = renderer;
    brick.RendererAndColor().push_back(entry);
  }
  auto* label = engine::GameObject::Create("HealthText", &brick.transform());
  const engine::Transform& m = model.transform();
  // Half the scale is the top only for a mesh one unit tall and centred on its origin: at height
  // 0.5 with scale 1, the label sits at 0.5 + 0.5 + 0.02 = 1.02.
  label->transform().SetLocalPosition(m.localPosition() +
                                      engine::Vector3(0, m.localScale().y * 0.5f + cLabelAboveTop, 0));
  auto* text = label->AddComponent<WorldText>();
  text->size = cLabelSize;
  brick._healthText = text;
  AddBrickBreak(brick);
}

}  // namespace Quenzo
