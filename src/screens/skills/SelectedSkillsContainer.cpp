/*
 * Lays out a centred row of slots and fills it from the skills the hero holds. Build has to run
 * before Init, with at least as many slots as the configured maximum, because Init adds none
 * itself. Init reads the held skills afresh on each call, so it can be repeated whenever the
 * screen opens.
 */
#include "screens/skills/SelectedSkillsContainer.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "screens/skills/SkillInfoContainer.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void SelectedSkillsContainer::Build(int slots) {
  if (!_skillInfoContainers.empty()) return;
  constexpr float cStep = 160;
  for (int i = 0; i < slots; ++i) {
    // Centres the row on its parent: with six slots the first stands at (0 - 2.5) * 160 = -400 and
    // the last at +400.
    const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) * 0.5f) * cStep;
    auto* slot = UiKit::Rect(transform(), "SkillInfoContainer", {0.5f, 0.5f}, {x, 0}, {150, 170});
    auto* container = slot->gameObject().AddComponent<SkillInfoContainer>();
    container->Build();
    _skillInfoContainers.emplace_back(container);
  }
}

void SelectedSkillsContainer::Init() {
  const GameConfig* game = ConfigFinder::Game();
  const int max = game ? game->MaxNumberOfSkillsPlayerCanHave : 6;
  if (static_cast<int>(_skillInfoContainers.size()) < max) {
    Log::Error("Not enough skill containers set up for Max Level Skills in SkillContentContainer");
    return;
  }
  auto* players = Service<PlayerController>::Get();
  auto* hero = players ? players->Character() : nullptr;
  auto* skills = hero ? hero->GetPart<CharacterSkills>() : nullptr;
  // Without a player, hero or skills part the list is empty, so the row shows blanks.
  const auto held =
      skills ? skills->GetAllUniquePlayerSkillsAsSkillConfig() : std::vector<std::shared_ptr<SkillConfig>>{};
  for (std::size_t i = 0; i < _skillInfoContainers.size(); ++i) {
    auto* container = _skillInfoContainers[i].Get();
    if (!container) continue;
    // Slots past the maximum are hidden, and filling one below does not show it again.
    container->gameObject().SetActive(static_cast<int>(i) < max);
    if (i < held.size())
      container->Init(held[i], true);
    else if (static_cast<int>(i) < max)
      container->SetAsBlankContainer();
  }
}

}  // namespace Quenzo
