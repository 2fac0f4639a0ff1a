#pragma once
// What the overworld page and the level select both do once their Play is pressed.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Quenzo {

class ViewModel;

namespace MenuPlay {

// The red X at the top right that both pages close by; `pressed` runs on its click.
engine::Button* AddCloseButton(engine::Transform& page, const char* name, std::function<void()> pressed);

// Play shrinks to nothing (InBack), then hides with `scale` given back for the next opening.
void ShrinkPlayButton(engine::Button& play, float seconds, engine::Vector3 scale);

// Once the circle has closed on Play: the overworld is put away; between two levels `onPlay`
// goes on into the next one, otherwise `begin` begins the level and is handed the fade that
// runs once it is up. The fade takes `group` from 1 to 0 over half a second and hides the
// screen. `begin` answers false when nothing could begin the level: the screen hides at once.
void EnterLevel(ViewModel& screen, engine::CanvasGroup* group, const std::function<void()>& onPlay,
                const std::function<bool(std::function<void()> faded)>& begin);

}  // namespace MenuPlay
}  // namespace Quenzo
