/*
 * Turns quest progress into list rows, and each row into display flags. `Refresh` settles a row's
 * state from the next quest's number and the completion callback; `For` then works from that row
 * and the catalogue size alone to pick the background, the information group and the path pieces.
 * Nothing is kept between calls, so a change in progress shows only in newly built rows.
 */
#include "progression/QuestSelectScrollData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Quenzo {

std::vector<QuestSelectScrollData> QuestSelectScrollData::Refresh(
    int totalQuests, int next, const std::function<const Quenzo::QuestConfig*(int)>& questAt,
    const std::function<bool(const Quenzo::QuestConfig&)>& completed, const Quenzo::QuestConfig* viewed) {
  std::vector<QuestSelectScrollData> rows;
  QuestSelectScrollData comingSoon;
  comingSoon.ComingSoonArea = true;
  rows.push_back(comingSoon);
  // `q` counts from 1, while `questAt` and `QuestIndex` count from 0. With 5 quests and `next` 3,
  // quests 5 and 4 are locked, 4 also gets the preview, and 3 is the next one.
  for (int q = totalQuests; q >= 1; --q) {
    const Quenzo::QuestConfig* quest = questAt ? questAt(q - 1) : nullptr;
    if (!quest) {
      engine::Log::Error(fmt::format("Refresh(): NULL quest config for index '{0}'", q - 1));
      continue;
    }
    QuestSelectScrollData row;
    row.QuestConfig = quest;
    row.QuestIndex = q - 1;
    row.IsNextQuest = q == next;
    row.Locked = q > next;
    row.IsCompleted = completed && completed(*quest);
    row.ShowPreview = q == next + 1;
    row.CurrentViewed = quest == viewed;
    rows.push_back(row);
  }
  return rows;
}

QuestSelectRowLook QuestSelectRowLook::For(const QuestSelectScrollData& row, int catalogueQuestCount,
                                           bool levelVariant) {
  QuestSelectRowLook look;
  if (row.ComingSoonArea) {
    look.comingSoon = true;
    return look;
  }
  look.selectable = !row.Locked;
  using B = Background;
  // The first match wins: the next quest shows as Current even if it is completed, and an open row
  // with no other mark falls through to Completed.
  look.background = row.IsNextQuest    ? B::Current
                    : row.IsCompleted  ? B::Completed
                    : row.IsBonusQuest ? B::Bonus
                    : row.IsHardQuest  ? B::Hard
                    : row.Locked       ? B::Locked
                                       : B::Completed;
  look.grows = row.IsNextQuest;
  look.pathDownShown = look.pathUpShown = true;
  if (row.Locked) {
    look.infoShown = !levelVariant && row.ShowPreview;
    look.infoAlpha = look.infoShown ? 0.6f : 0;
  } else {
    look.infoShown = true;
    look.infoAlpha = 1;
  }
  if (row.QuestIndex == 0) look.pathDownShown = false;
  // The finished path runs up into the next quest and stops there, since only completed rows
  // finish their upper piece.
  if (row.IsCompleted || row.IsNextQuest) look.pathDownComplete = true;
  if (row.IsCompleted) look.pathUpComplete = true;
  if (row.QuestIndex + 1 >= catalogueQuestCount) look.pathUpShown = false;
  return look;
}

std::string QuestSelectRowLook::NumberText(const QuestSelectScrollData& row, bool levelVariant) {
  const int number = row.QuestIndex + 1;
  return levelVariant ? fmt::format("{0}", number) : fmt::format("Quest {0}", number);
}

}  // namespace Quenzo
