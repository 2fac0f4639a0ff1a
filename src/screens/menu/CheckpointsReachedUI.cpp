/*
 * Lays out a quest's checkpoints as a centred row of markers, with the boss marker at the right
 * end and a line between neighbours. One Init gathers the quest's progress into a CheckpointRow;
 * the other draws such a row. Markers and lines are kept and reused: the lists only grow, and
 * surplus items stay hidden. The lookups rely on the count that the drawing Init stores last.
 */
#include "screens/menu/CheckpointsReachedUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "config/QuestConfig.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "progression/CheckpointRow.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/menu/CheckpointUI.h"
#include "screens/menu/CheckpointUILine.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void CheckpointsReachedUI::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {800, 90};
}

void CheckpointsReachedUI::Init(const QuestConfig& quest) {
  auto* service = Service<ProgressionService>::Get();
  auto* progression = service ? service->QuestProgression() : nullptr;
  // A missing service or progression reads as a quest not complete and with no checkpoint reached;
  // nullopt keeps "none" apart from a checkpoint number.
  const bool complete = progression && progression->IsQuestComplete(&quest);
  const auto* snapshot = progression ? progression->GetCurrentCheckpointReachedForQuest(&quest) : nullptr;
  Init(CheckpointRow::Make(quest.TotalCheckpointsInQuest(), complete,
                           snapshot ? std::optional<int>(snapshot->CheckpointNumber) : std::nullopt));
}

void CheckpointsReachedUI::Init(const CheckpointRow& row) {
  // n counts the checkpoints without the boss, so the row needs n lines and n + 1 markers.
  // linesFilled must hold at least n entries, as it is read without a check.
  const int n = static_cast<int>(row.markersReached.size());
  // The previous row may have been longer, so everything is hidden before the needed items are
  // shown again.
  for (auto& marker : _checkPoints)
    if (marker) marker->gameObject().SetActive(false);
  for (auto& line : _lines)
    if (line) line->gameObject().SetActive(false);
  // With n = 3 the markers stand at -1.5, -0.5, 0.5 and 1.5 steps, centred on 0. With n = 0 the
  // boss stands alone in the middle.
  const float start = -cStep * static_cast<float>(n) / 2;
  auto x = [start](int i) { return start + cStep * static_cast<float>(i); };
  // Lines first, so the markers are drawn over their ends.
  while (static_cast<int>(_lines.size()) < n) {
    // Each line ends 20 short of the marker centres, which puts its ends under the 70 wide
    // markers.
    auto* rect = UiKit::Rect(transform(), "CheckpointUILine", {0.5f, 0.5f}, {0, 0}, {cStep - 40, 14});
    _lines.emplace_back(rect->gameObject().AddComponent<CheckpointUILine>());
  }
  while (static_cast<int>(_checkPoints.size()) < n + 1) {
    auto* rect = UiKit::Rect(transform(), "CheckpointUI", {0.5f, 0.5f}, {0, 0}, {70, 70});
    _checkPoints.emplace_back(rect->gameObject().AddComponent<CheckpointUI>());
  }
  for (int i = 0; i < n; ++i) {
    CheckpointUILine& line = *_lines[i];
    line.gameObject().SetActive(true);
    line.GetComponent<RectTransform>()->anchoredPosition = {x(i) + cStep / 2, 0};
    line.Init(row.linesFilled[i]);
  }
  for (int i = 0; i <= n; ++i) {
    CheckpointUI& marker = *_checkPoints[i];
    marker.gameObject().SetActive(true);
    // Creation order is not enough when rows are reused: a longer row adds new lines after older
    // markers, so each marker is moved to the front again.
    marker.transform().SetAsLastSibling();
    marker.GetComponent<RectTransform>()->anchoredPosition = {x(i), 0};
    marker.Init(i < n ? row.markersReached[i] : row.bossReached, i == n);
  }
  _shownCheckpoints = n;
}

// Checkpoint numbers start at 1, so checkpoint 1 is at index 0. With three checkpoints, 1 to 3 are
// found, while 0 and 4 log an error and give null; the boss marker is not returned.
CheckpointUI* CheckpointsReachedUI::GetCheckpointUI(int n) const {
  if (n > 0 && n <= _shownCheckpoints && n < static_cast<int>(_checkPoints.size()) && _checkPoints[n - 1])
    return _checkPoints[n - 1].Get();
  Log::Error(fmt::format("No checkpoint UI for checkpoint '{0}'", n));
  return nullptr;
}

// Uses the same 1-based range but answers false outside it, without logging.
bool CheckpointsReachedUI::IsLit(int n) const {
  return n > 0 && n <= _shownCheckpoints && _checkPoints[n - 1] && _checkPoints[n - 1]->Reached();
}

// Runs from left to right with the boss last; the active test leaves out surplus markers from a
// longer row.
std::vector<const CheckpointUI*> CheckpointsReachedUI::ShownMarkers() const {
  std::vector<const CheckpointUI*> shown;
  for (const auto& marker : _checkPoints)
    if (marker && marker->gameObject().activeSelf()) shown.push_back(marker.Get());
  return shown;
}

std::vector<const CheckpointUILine*> CheckpointsReachedUI::ShownLines() const {
  std::vector<const CheckpointUILine*> shown;
  for (const auto& line : _lines)
    if (line && line->gameObject().activeSelf()) shown.push_back(line.Get());
  return shown;
}

}  // namespace Quenzo
