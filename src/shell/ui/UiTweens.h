#pragma once
// Tweens of widget values, tied to the widget so that killing its tweens stops them and a
// destroyed widget ends them quietly.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace Quenzo::UiTweens {

engine::Tween Fade(engine::CanvasGroup& group, float to, float duration);
// The graphic's colour alpha, its colour otherwise kept.
engine::Tween Fade(engine::Graphic& graphic, float to, float duration);
engine::Tween AnchorPos(engine::RectTransform& rect, engine::Vector2 to, float duration);
engine::Tween AnchorPosY(engine::RectTransform& rect, float to, float duration);
engine::Tween SizeDelta(engine::RectTransform& rect, engine::Vector2 to, float duration);

// Kills every tween of the widget (its value tweens are targeted at the component).
int Kill(const engine::Object& target);

}  // namespace Quenzo::UiTweens
