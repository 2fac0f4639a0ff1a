/*
 * Lays out a centred row of pieces, one for each level of the quest, and passes trail animations
 * on to their strips. Init creates the pieces, so an animation asked for before it does nothing.
 * Pieces are kept between calls: a shorter quest hides the surplus and a longer one adds more.
 */
#include "screens/menu/LevelTrails.h"

#include "config/QuestConfig.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/menu/LevelTrail.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void LevelTrails::EnsurePieces(int count) {
  while (static_cast<int>(_levelTrails.size()) < count) {
    RectTransform* piece = UiKit::Rect(transform(), "LevelTrailPiece", {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* strip = GameObject::Create("LevelTrail", &piece->transform());
    auto* rect = strip->AddComponent<RectTransform>();
    // With the default spacing of 130 the strip is centred 65 to the right, halfway to the next
    // piece, and is 30 wide.
    rect->anchoredPosition = {_spacing * 0.5f, 0};
    rect->sizeDelta = {_spacing - 100, 14};  // the gap the icons leave
    strip->AddComponent<LevelTrail>();
    _levelTrails.emplace_back(&piece->gameObject());
  }
}

void LevelTrails::Init(const QuestConfig* quest) {
  auto* service = Service<ProgressionService>::Get();
  QuestProgression* progression = service ? service->QuestProgression() : nullptr;
  const bool inQuest = progression && progression->IsInQuest();
  const auto* progress = inQuest ? progression->GetCurrentQuestProgression() : nullptr;
  if (inQuest && progression->GetCurrentQuestConfig()) quest = progression->GetCurrentQuestConfig();
  _currentLevelNumber = progress ? progress->CurrentLevel : 0;
  const int levels = quest ? quest->TotalLevelsInQuest() : 0;
  EnsurePieces(levels);
  // Centres the row on zero: five levels at 130 start at -260 and end at 260.
  const float start = -_spacing * static_cast<float>(levels - 1) / 2;
  for (int i = 0; i < static_cast<int>(_levelTrails.size()); ++i) {
    GameObject* piece = _levelTrails[i].Get();
    if (!piece) continue;
    if (i >= levels) {
      piece->SetActive(false);
      continue;
    }
    LevelTrail* trail = Trail(i);
    // Past the first level of a running quest the strips keep their fill.
    if (trail && (!inQuest || _currentLevelNumber == 1)) trail->ResetLevelTrail();
    piece->SetActive(true);
    piece->GetComponent<RectTransform>()->anchoredPosition = {start + _spacing * static_cast<float>(i), 0};
    // Set both ways, since the piece that ended a shorter quest needs its strip back in a longer
    // one.
    if (trail) trail->gameObject().SetActive(i < levels - 1);
  }
}

void LevelTrails::AnimateLevelTrail(int n) {
  if (LevelTrail* trail = Trail(n)) trail->AnimateLevelTrail();
}

LevelTrail* LevelTrails::Trail(int n) const {
  if (n < 0 || n >= static_cast<int>(_levelTrails.size())) return nullptr;
  GameObject* piece = _levelTrails[n].Get();
  return piece ? piece->GetComponentInChildren<LevelTrail>(true) : nullptr;
}

int LevelTrails::ShownCount() const {
  int shown = 0;
  for (const auto& piece : _levelTrails)
    if (piece && piece->activeSelf()) ++shown;
  return shown;
}

}  // namespace Quenzo
