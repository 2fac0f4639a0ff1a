#pragma once

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Quenzo {

// The dimming backdrop of a home popup, filling it behind its panel: it takes the touches
// the panel does not, and with it the popup's hide deactivates the popup.
engine::CanvasGroup* AddPopupScrim(engine::Transform& popup);

}  // namespace Quenzo
