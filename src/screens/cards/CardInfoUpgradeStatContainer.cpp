/*
 * Builds one stat row from three labels placed side by side and fills in their texts. Build has to
 * run before Init or the text getters, because it creates the labels they use.
 */
#include "screens/cards/CardInfoUpgradeStatContainer.h"

#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Positions and widths are shares of the given width: at 900 the title sits at x = 225 and is 432
// wide.
void CardInfoUpgradeStatContainer::Build(float width) {
  gameObject().AddComponent<Image>()->color = Color{0.2f, 0.22f, 0.32f, 1};
  _title = UiKit::Label(
      UiKit::Rect(transform(), "Title", {0, 0.5f}, {width * 0.25f, 0}, {width * 0.48f, cHeight})->transform(), "", 32,
      TextAnchor::MiddleLeft);
  _current = UiKit::Label(
      UiKit::Rect(transform(), "Current", {0, 0.5f}, {width * 0.62f, 0}, {width * 0.22f, cHeight})->transform(), "",
      32);
  _next = UiKit::Label(
      UiKit::Rect(transform(), "Next", {0, 0.5f}, {width * 0.86f, 0}, {width * 0.22f, cHeight})->transform(), "", 32,
      TextAnchor::MiddleCenter, Color{0.4f, 0.95f, 0.5f, 1});
}

void CardInfoUpgradeStatContainer::Init(const std::string& statName, const std::string& statValueCurrent,
                                        const std::string& statValueNext) {
  _title->text = statName;
  _current->text = statValueCurrent;
  _next->text = statValueNext;
}

}  // namespace Quenzo
