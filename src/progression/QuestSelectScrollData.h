#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Quenzo {

class QuestConfig;

// One row of the quest list (or of its level variant): a quest, or the coming-soon row.
struct QuestSelectScrollData {
  const Quenzo::QuestConfig* QuestConfig = nullptr;
  int QuestIndex = 0;
  bool IsNextQuest = false;
  bool Locked = false;
  bool IsCompleted = false;
  bool ShowPreview = false;
  bool CurrentViewed = false;
  bool IsBonusQuest = false;
  bool IsHardQuest = false;
  bool ComingSoonArea = false;

  // The rows top first: coming soon, then quest `totalQuests` down to 1. A hole in the
  // catalogue (no quest at an index) is logged and left out.
  static std::vector<QuestSelectScrollData> Refresh(int totalQuests, int nextQuestNumber,
                                                    const std::function<const Quenzo::QuestConfig*(int)>& questAt,
                                                    const std::function<bool(const Quenzo::QuestConfig&)>& completed,
                                                    const Quenzo::QuestConfig* viewed);
};

// How a row looks: the one background it shows, the information group, the two path pieces.
struct QuestSelectRowLook {
  enum class Background { None, Current, Completed, Bonus, Hard, Locked };
  Background background = Background::None;
  bool selectable = false;
  // The next quest's content grows to 1.2.
  bool grows = false;
  bool infoShown = false;
  float infoAlpha = 1;
  bool pathDownShown = false;
  bool pathUpShown = false;
  bool pathDownComplete = false;
  bool pathUpComplete = false;
  bool comingSoon = false;

  // `levelVariant`: the level list, whose locked rows never show their information.
  static QuestSelectRowLook For(const QuestSelectScrollData& row, int catalogueQuestCount, bool levelVariant = false);
  // "Quest {0}" (quest list) or "{0}" (level list).
  static std::string NumberText(const QuestSelectScrollData& row, bool levelVariant = false);
};

}  // namespace Quenzo
