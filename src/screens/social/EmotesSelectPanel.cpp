/*
 * Lays out a grid of emote buttons in a panel that can be shown and hidden. Make builds the whole
 * panel from the emote table, so its size follows the number of entries, and returns it inactive.
 * Each button carries its emote's name and passes its own EmoteButton to OnEmotePressed.
 */
#include "screens/social/EmotesSelectPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "screens/social/EmoteButton.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
// The panel's emotes, drawn as the sprites of the content's sprite folder.
constexpr const char* cPanelEmotes[] = {"emote-smile", "emote-laugh", "emote-wink",  "emote-heart",
                                        "emote-wow",   "emote-sad",   "emote-angry", "emote-cool"};
constexpr float cEmoteSize = 96;
}  // namespace

EmotesSelectPanel* EmotesSelectPanel::Make(Transform& parent, float bottom) {
  constexpr int columns = 4;
  constexpr float pitch = cEmoteSize + 24;
  // Rounds up so that a part-filled row still counts: 8 emotes give 2 rows, 9 would give 3.
  const int rows = (static_cast<int>(std::size(cPanelEmotes)) + columns - 1) / columns;
  const float height = pitch * static_cast<float>(rows) + 24;
  // The offset adds half the height because it places the panel's centre, which puts the lower
  // edge at bottom. Two rows at a pitch of 120 make it 264 high and 504 wide.
  auto* back = UiKit::Panel(parent, "EmotesSelectPanel", {0.5f, 0}, {0, bottom + height / 2},
                            {pitch * columns + 24, height}, Color{0.2f, 0.22f, 0.32f, 0.97f});
  auto* panel = back->gameObject().AddComponent<EmotesSelectPanel>();
  panel->_viewport = back->GetComponent<RectTransform>();
  Ref<EmotesSelectPanel> self(panel);
  for (size_t i = 0; i < std::size(cPanelEmotes); ++i) {
    const size_t column = i % columns, row = i / columns;
    // Centres the grid on the panel: the columns lie at -180, -60, 60 and 180, and two rows at 60
    // and -60, the first row on top.
    const float x = (static_cast<float>(column) - (columns - 1) / 2.0f) * pitch;
    const float y = ((rows - 1) / 2.0f - static_cast<float>(row)) * pitch;
    auto* button = UiKit::MakeButton(back->transform(), std::string("EmoteButton-") + cPanelEmotes[i], "", {0.5f, 0.5f},
                                     {x, y}, {cEmoteSize, cEmoteSize}, Color{0.3f, 0.33f, 0.45f, 1});
    UiKit::Icon(button->transform(), cPanelEmotes[i]);
    auto* emote = button->gameObject().AddComponent<EmoteButton>();
    emote->emote = cPanelEmotes[i];
    // Both captures are checked references, not raw pointers, so a press does not keep the panel
    // or the button alive.
    Ref<EmoteButton> pressed(emote);
    button->onClick.Subscribe(*panel, [self, pressed] {
      if (self) self->OnEmotePressed(pressed.Get());
    });
    panel->_emoteButtons.emplace_back(emote);
  }
  back->gameObject().SetActive(false);
  return panel;
}

void EmotesSelectPanel::Show() {
  gameObject().SetActive(true);
  // Runs on each Show, also when the panel is already open.
  Tween::PunchScale(transform(), Vector3::one * 0.05f, 0.5f, 6, 0.5f);
}

void EmotesSelectPanel::Hide() { gameObject().SetActive(false); }

bool EmotesSelectPanel::Shown() const { return gameObject().activeSelf(); }

void EmotesSelectPanel::OnEmotePressed(EmoteButton*) {}

}  // namespace Quenzo
