/*
 * Offers a revive after the hero falls: ShowQuestFailedScreen raises a flag, and while it is up
 * Update waits for a release inside the button's area, then asks the GameController to revive.
 */
#include "shell/QuestFailedPrompt.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/Service.h"

namespace Quenzo {

QuestFailedPrompt::~QuestFailedPrompt() {
  Service<FlowScreens>::Unregister(this);
  Service<QuestFailedPrompt>::Unregister(this);
}

void QuestFailedPrompt::Awake() {
  Service<FlowScreens>::Register(this, true);
  Service<QuestFailedPrompt>::Register(this, true);
}

void QuestFailedPrompt::OnDestroy() {
  Service<FlowScreens>::Unregister(this);
  Service<QuestFailedPrompt>::Unregister(this);
}

// Worked out from the current screen size at each call: on 1080 by 1920 it covers x 270 to 810 and
// y 576 to 768.
QuestFailedPrompt::Area QuestFailedPrompt::ReviveButton() const {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return {w * 0.25f, h * 0.3f, w * 0.5f, h * 0.1f};
}

void QuestFailedPrompt::ShowQuestFailedScreen() {
  _shown = true;
  _shownFrame = engine::Time::frameCount();
  engine::Log::Info("[QuestFailedPrompt] The hero has fallen: tap Revive to fight on");
}

void QuestFailedPrompt::Update() {
  // The touch that was down when the screen came up does not press its button.
  if (!_shown || engine::Time::frameCount() == _shownFrame || !engine::Input::GetMouseButtonUp(0)) return;
  const engine::Vector3 p = engine::Input::mousePosition();
  // A tap beside the button leaves the screen up.
  if (!ReviveButton().Contains({p.x, p.y})) return;
  if (auto* controller = Service<GameController>::Get()) controller->RevivePlayer(1, false);
  _shown = false;
}

}  // namespace Quenzo
