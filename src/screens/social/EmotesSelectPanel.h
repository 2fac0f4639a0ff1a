#pragma once
// The panel of emotes above a chat's input area, opened and closed by its emote button.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class EmoteButton;

class EmotesSelectPanel : public engine::Component {
 public:
  // The panel's bottom edge `bottom` above its parent's bottom; hidden until shown (made
  // hidden, not hidden when it starts: its first showing would be its start).
  static EmotesSelectPanel* Make(engine::Transform& parent, float bottom);

  void Show();
  void Hide();
  void OnEmotePressed(EmoteButton* button);
  bool Shown() const;
  const std::vector<engine::Ref<EmoteButton>>& EmoteButtons() const { return _emoteButtons; }

 private:
  std::vector<engine::Ref<EmoteButton>> _emoteButtons;
  engine::Ref<engine::RectTransform> _viewport;
};

}  // namespace Quenzo
