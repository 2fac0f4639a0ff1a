#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo::UiKit {

// The screens lay out their own widgets (what a scene editor would hold): small builders
// for rectangles, panels, labels and buttons, and the tweens they animate with.

// A rectangle under `parent` anchored at `anchor` (a fraction of the parent) by its centre.
engine::RectTransform* Rect(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
// The same, filling the parent.
engine::RectTransform* Fill(engine::Transform& parent, const std::string& name);
engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                     engine::Vector2 position, engine::Vector2 size, engine::Color color);
// A label filling `parent`.
engine::Text* Label(engine::Transform& parent, const std::string& text, float fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white);
// A panel with a button and a centred label; the label is the button's first child.
engine::Button* MakeButton(engine::Transform& parent, const std::string& name, const std::string& label,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color = engine::Color{0.2f, 0.45f, 0.85f, 1});
engine::CanvasGroup* Group(engine::GameObject& object);
engine::Text* LabelOf(engine::Button& button);

// Tweens on widgets, each targeting the widget so KillTweensOf/CompleteTweensOf find it.
engine::Tween AnchorMove(engine::RectTransform& rt, engine::Vector2 to, float duration);
engine::Tween AnchorMoveY(engine::RectTransform& rt, float y, float duration);
engine::Tween Fade(engine::CanvasGroup& group, float alpha, float duration);
engine::Tween FadeImage(engine::Image& image, float alpha, float duration);
engine::Tween Fill(engine::Image& image, float fillAmount, float duration);
engine::Tween ScaleTo(engine::Transform& t, float scale, float duration);

// Sets x and y of the local scale, z kept at 1.
void SetScale(engine::Transform& t, float scale);
void SetActive(engine::Component* c, bool active);
void SetActive(engine::GameObject* go, bool active);
bool IsActive(const engine::Component* c);

}  // namespace Quenzo::UiKit
