/*
 * Hands the text and its times to the speech service and does not wait for the bubble. Without the
 * service or an enemy no bubble is asked for, but FinishedEvent is still raised.
 */
#include "enemies/actions/ShowSpeachBubble.h"

#include "enemies/Enemy.h"
#include "enemies/EnemySpeech.h"
#include "foundation/Service.h"

namespace Quenzo {

void ShowSpeachBubble::BindInputs(platform::ActionInputs& inputs) {
  inputs.Plain("Text", Text, "Hello");
  inputs.Plain("Delay", Delay, 0.0f);
  inputs.Plain("Duration", Duration, 2.0f);
  inputs.Event("FinishedEvent", FinishedEvent);
}

void ShowSpeachBubble::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  if (auto* speech = Service<EnemySpeech>::Get(); speech && enemy)
    speech->ShowBubble(enemy->HighestPoint(), Text, Duration, Delay);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
