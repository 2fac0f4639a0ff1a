/*
 * Builds a vertical list of quest rows from quest configs and progression, scrolls it to a chosen
 * quest and plays a celebration when one is won. Refresh replaces the row data and the row objects
 * together, and JumpToQuest then only moves the list, so the two are called in that order. Show
 * builds the rows on the first opening; later openings use the rows that Hide prepared. Row order
 * runs against quest order: with 10 quests, quest 10 has data index 1 and quest 1 has data index
 * 10.
 */
#include "screens/menu/QuestSelectViewModel.h"

#include <fmt/format.h>

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/ScreenOpener.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/QuestInfoViewModel.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

AllQuestsConfig* Quests() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllQuestsConfig() : nullptr;
}

Color BackgroundColor(QuestSelectRowLook::Background background) {
  switch (background) {
    case QuestSelectRowLook::Background::Current:
      return {0.95f, 0.68f, 0.2f, 1};
    case QuestSelectRowLook::Background::Completed:
      return {0.25f, 0.55f, 0.3f, 1};
    case QuestSelectRowLook::Background::Bonus:
      return {0.55f, 0.3f, 0.7f, 1};
    case QuestSelectRowLook::Background::Hard:
      return {0.7f, 0.2f, 0.2f, 1};
    case QuestSelectRowLook::Background::Locked:
      return {0.3f, 0.3f, 0.34f, 1};
    case QuestSelectRowLook::Background::None:
      break;
  }
  return {0.2f, 0.2f, 0.25f, 1};
}

const Color cPathColor{1, 1, 1, 1};
const Color cPathCompleteColor{0.3f, 0.55f, 1, 1};

}  // namespace

void QuestSelectViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.14f, 0.2f, 0.16f, 1};
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -MainMenuViewModel::cHeight - 60}, {900, 100});
  UiKit::Label(title->transform(), Tr("quests-title"), 64);
  _content = UiKit::Rect(transform(), "Content", {0.5f, 1}, {0, 0}, {900, 100});
  gameObject().SetActive(false);
}

// The progression's own count wins; the number of configured quests stands in when there is no
// progression, and 0 when there are no configs either.
int QuestSelectViewModel::TotalQuests() const {
  auto* progression = CurrentQuestProgression();
  if (progression) return progression->TotalQuests();
  auto* quests = Quests();
  return quests ? static_cast<int>(quests->QuestConfigs.size()) : 0;
}

void QuestSelectViewModel::Show() {
  ViewModel::Show();
  auto* progression = CurrentQuestProgression();
  const int next = progression ? progression->NextQuestNumber() : 1;
  if (!_initiated) {
    _initiated = true;
    Refresh(next);
  }
  // Undoes a block left from an earlier visit; the flag sits on the list itself, so rebuilding the
  // rows does not clear it.
  SetRowsInteractable(true);
  JumpToQuest(next);
}

// Stopping the celebration first keeps it from rebuilding rows behind a closed screen. Its last
// step, moving on to the next quest, is done here instead, so closing halfway still leaves the
// list in its final state.
void QuestSelectViewModel::Hide() {
  StopRoutine(_newQuestComplete);
  _newQuestComplete.Reset();
  auto* progression = CurrentQuestProgression();
  // The list is made ready for the next opening as it closes.
  if (_initiated) {
    Refresh(progression ? progression->NextQuestNumber() : 1);
    JumpToQuest(progression ? progression->NextQuestNumber() : 1);
  }
  ViewModel::Hide();
}

void QuestSelectViewModel::Refresh(int next) {
  auto* quests = Quests();
  auto* progression = CurrentQuestProgression();
  _data = QuestSelectScrollData::Refresh(
      TotalQuests(), next,
      [quests](int index) -> const QuestConfig* { return quests ? quests->GetQuestConfigFromIndex(index) : nullptr; },
      [progression](const QuestConfig& quest) { return progression && progression->IsQuestComplete(quest.ID); },
      progression ? progression->ViewedQuestConfig() : nullptr);
  for (auto& row : _rowObjects)
    if (row) Destroy(row.Get());
  _rowObjects.clear();
  const int catalogue = quests ? static_cast<int>(quests->QuestConfigs.size()) : 0;
  _content->sizeDelta = {900, cRowHeight * static_cast<float>(_data.size())};
  Ref<QuestSelectViewModel> self(this);
  for (std::size_t d = 0; d < _data.size(); ++d) {
    const QuestSelectScrollData& row = _data[d];
    const QuestSelectRowLook look = QuestSelectRowLook::For(row, catalogue);
    const float y = -cRowHeight * (static_cast<float>(d) + 0.5f);
    auto* cell = UiKit::Rect(_content->transform(), fmt::format("Cell {0}", d), {0.5f, 1}, {0, y}, {900, cRowHeight});
    // Stored before the coming-soon branch leaves the loop, so _rowObjects and _data keep the same
    // indices; NewQuestCompleteRoutine relies on that to find a row.
    _rowObjects.emplace_back(&cell->gameObject());
    if (look.comingSoon) {
      UiKit::Label(cell->transform(), Tr("coming-soon"), 40, TextAnchor::MiddleCenter, Color{1, 1, 1, 0.7f});
      continue;
    }
    // The path pieces reach the cell's edge, where they meet the neighbouring row's piece: at
    // offset 95 a 60 high piece spans 65 to 125, and half a row is 125.
    auto path = [&](const char* name, float offset, bool complete) {
      UiKit::Panel(cell->transform(), name, {0.5f, 0.5f}, {0, offset}, {24, 60},
                   complete ? cPathCompleteColor : cPathColor);
    };
    if (look.pathUpShown) path("PathUp", cRowHeight * 0.5f - 30, look.pathUpComplete);
    if (look.pathDownShown) path("PathDown", -cRowHeight * 0.5f + 30, look.pathDownComplete);
    const int number = row.QuestIndex + 1;
    // NewQuestCompleteRoutine looks this button up by its name, so the two format strings must
    // stay the same.
    auto* button = UiKit::MakeButton(cell->transform(), fmt::format("QuestRow-{0}", number), "", {0.5f, 0.5f}, {0, 0},
                                     {720, 150}, BackgroundColor(look.background));
    button->interactable = look.selectable;
    UiKit::LabelOf(*button)->text = "";
    auto* info = UiKit::Rect(button->transform(), "Info", {0.5f, 0.5f}, {0, 0}, {700, 150});
    auto* group = UiKit::Group(info->gameObject());
    group->alpha = look.infoShown ? look.infoAlpha : 0;
    UiKit::Label(UiKit::Rect(info->transform(), "Number", {0.5f, 0.5f}, {0, 30}, {680, 60})->transform(),
                 QuestSelectRowLook::NumberText(row), 44);
    UiKit::Label(UiKit::Rect(info->transform(), "Name", {0.5f, 0.5f}, {0, -30}, {680, 60})->transform(),
                 row.QuestConfig ? row.QuestConfig->QuestName : std::string(), 36);
    // The lock label hangs on the button and not in the info group, so it still shows when the
    // group's alpha is 0.
    if (row.Locked)
      UiKit::Label(UiKit::Rect(button->transform(), "Lock", {1, 0.5f}, {-60, 0}, {100, 60})->transform(), Tr("locked"),
                   24);
    if (row.CurrentViewed)
      UiKit::Panel(cell->transform(), "Selected", {0.5f, 0.5f}, {-380, 0}, {20, 150}, Color{1, 1, 1, 1});
    if (look.grows) {
      UiKit::SetScale(button->transform(), 1);
      Tween::Scale(button->transform(), Vector3(1.2f, 1.2f, 1), 1).SetEase(Ease::OutElastic);
    }
    const int index = static_cast<int>(d);
    // The press carries an index and not a reference to the row data, because Refresh replaces
    // _data as a whole.
    button->onClick.Subscribe(*this, [self, index] {
      if (self) self->OnRowPressed(index);
    });
  }
}

// Turns a quest number into its data index and places the list. A number one past the last quest
// gives index 0, the top row, and larger ones are held there.
void QuestSelectViewModel::JumpToQuest(int questNumber) {
  // The list starts under the title; when the quest's row would fall low in the view the
  // list scrolls, so the row stands a little above the middle.
  const int dataIndex = std::max(0, TotalQuests() - questNumber + 1);
  const float top = MainMenuViewModel::cHeight + 130;
  const float viewHeight = 1920 - top - MainTabMenuView::cBarHeight;
  const float rowCentre = cRowHeight * (static_cast<float>(dataIndex) + 0.5f);
  // Scrolls only when the row's centre lies deeper than 60 percent of the view, and then just far
  // enough to bring it to that depth. With a view of 1000, data index 4 has its centre at 1125 and
  // gives a scroll of 525; index 1, at 375, gives 0.
  const float scroll = std::max(0.0f, rowCentre - viewHeight * 0.6f);
  _content->anchoredPosition = {0, -top + scroll};
  _content->pivot = {0.5f, 1};
}

void QuestSelectViewModel::SetRowsInteractable(bool interactable) {
  if (auto* group = UiKit::Group(_content->gameObject())) group->interactable = interactable;
}

void QuestSelectViewModel::OnRowPressed(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return;
  const QuestSelectScrollData& row = _data[static_cast<std::size_t>(dataIndex)];
  if (row.Locked || row.ComingSoonArea) return;
  if (!row.QuestConfig) {
    Log::Error("No QuestConfig for cell");
    return;
  }
  // The information screen is opened first and then looked up, since the quest has to be handed to
  // it through its own Show overload.
  if (ShowScreenOnTop<QuestInfoViewModel>())
    if (auto* info = FindScreen<QuestInfoViewModel>()) info->Show(row.QuestConfig, nullptr);
}

void QuestSelectViewModel::ShowQuestComplete() {
  auto* progression = CurrentQuestProgression();
  if (!progression) return;
  // A celebration still under way is stopped, so two routines never rebuild the same rows in turn.
  StopRoutine(_newQuestComplete);
  _newQuestComplete = StartRoutine(NewQuestCompleteRoutine(progression->FurthestQuestCompleteNumber()));
}

// Runs in two stages: the list is first built with the finished quest's number as the next one,
// and that row is then recoloured and punched. After 1.5 s the list is rebuilt for the real next
// quest.
Routine QuestSelectViewModel::NewQuestCompleteRoutine(int questCompleteNumber) {
  co_await NextFrame();
  Refresh(questCompleteNumber);
  JumpToQuest(questCompleteNumber);
  co_await WaitForSeconds(1);
  // The same mapping as in JumpToQuest but without the clamp, so a number out of range ends in the
  // error branch and does not celebrate the wrong row.
  const int dataIndex = TotalQuests() - questCompleteNumber + 1;
  if (dataIndex >= 0 && dataIndex < static_cast<int>(_rowObjects.size()) &&
      _rowObjects[static_cast<std::size_t>(dataIndex)]) {
    if (auto* row = _rowObjects[static_cast<std::size_t>(dataIndex)]->transform().Find(
            fmt::format("QuestRow-{0}", questCompleteNumber))) {
      if (auto* image = row->gameObject().GetComponent<Image>())
        image->color = BackgroundColor(QuestSelectRowLook::Background::Completed);
      Tween::PunchScale(*row, Vector3(0.3f, 0.3f, 0), 1, 3, 1);
    }
    Log::Info(fmt::format("[QuestSelectViewModel] Quest {0} complete", questCompleteNumber));
  } else {
    Log::Error("Cell is null");
  }
  co_await WaitForSeconds(1.5f);
  auto* progression = CurrentQuestProgression();
  const int next = progression ? progression->NextQuestNumber() : questCompleteNumber + 1;
  // The rebuild also discards the row that was recoloured by hand; from here the colours come from
  // the row data again.
  Refresh(next);
  JumpToQuest(next);
  co_await NextFrame();
  _newQuestComplete.Reset();
}

}  // namespace Quenzo
