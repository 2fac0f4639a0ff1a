/*
 * Splits a quest's levels into grids and, separately, shows levels as one centred row of numbered
 * icons. `Init` builds the row, and `Play` then records a clip name per icon and tints it.
 */
#include "screens/menu/LevelProgressIcons.h"

#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Always returns at least one grid, even for no levels. In a quest 14 levels give grids of 6, 6
// and 2 icons with row numbers 0, 2 and 3; outside one they give a single grid of 14.
std::vector<LevelProgressIcons::Grid> LevelProgressIcons::Layout(int levelCount, bool inQuest) {
  std::vector<Grid> grids(1);
  int rowCounter = 1;
  for (int i = 0; i < levelCount; ++i) {
    if (inQuest && i > 0 && i % cIconsPerRow == 0) {
      ++rowCounter;
      Grid grid;
      grid.rowNumber = rowCounter;
      // Only the second row is pulled up under the first.
      grid.topInset = rowCounter == 2 ? -91.0f : 0.0f;
      grids.push_back(grid);
    }
    // Even rows run backwards, which makes the snake.
    if (inQuest && rowCounter % 2 == 0) grids.back().startsUpperRight = true;
    ++grids.back().icons;
  }
  return grids;
}

void LevelProgressIcons::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {900, 120};
}

void LevelProgressIcons::Init(int totalLevels) {
  while (transform().childCount() > 0) DestroyImmediate(&transform().GetChild(0)->gameObject());
  _icons.clear();
  _clips.clear();
  float spacing = 130;
  // Centres the row: 5 icons start at -260 and end at 260.
  float start = -spacing * static_cast<float>(totalLevels - 1) / 2;
  for (int i = 0; i < totalLevels; ++i) {
    Image* icon = UiKit::Panel(transform(), "LevelIcon", {0.5f, 0.5f}, {start + spacing * i, 0}, {100, 100},
                               Color{0.35f, 0.35f, 0.45f, 1});
    UiKit::Label(icon->transform(), std::to_string(i + 1), 44);
    _icons.emplace_back(icon);
    // Kept as long as `_icons`, so one index check in `Play` covers both.
    _clips.emplace_back();
  }
}

void LevelProgressIcons::Play(int index, const std::string& clip) {
  if (index < 0 || index >= Count()) return;
  // Recorded for unknown clips too; those leave the colour as it was.
  _clips[index] = clip;
  if (clip == "LevelProgressIconIdleCompleted" || clip == "LevelProgressIconAnimation")
    _icons[index]->color = Color{0.25f, 0.7f, 0.3f, 1};
  else if (clip == "LevelProgressIconActive")
    _icons[index]->color = Color{0.95f, 0.75f, 0.2f, 1};
}

RectTransform* LevelProgressIcons::Icon(int index) const {
  if (index < 0 || index >= Count() || !_icons[index]) return nullptr;
  return _icons[index]->GetComponent<RectTransform>();
}

}  // namespace Quenzo
