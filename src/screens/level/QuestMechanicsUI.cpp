/*
 * Builds one row of icon slots and fills it from a quest's enemy and brick lists. Awake creates
 * the slots once, enemies to the left of bricks; Init then switches slots on or off and hands each
 * shown one its config, so it can be called again for another quest. Brick slots are filled only
 * when the game config has brick progression on.
 */
#include "screens/level/QuestMechanicsUI.h"

#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Log.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void QuestMechanicIcon::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {96, 96};
  _iconImage = gameObject().AddComponent<Image>();
  _iconImage->color = Color{0.2f, 0.22f, 0.3f, 1};
  _iconName = UiKit::Label(transform(), "", 16);
  // The name stays for whoever asks which sprite shows; the picture is drawn over it.
  _iconName->SetEnabled(false);
  _iconSprite = UiKit::Icon(transform(), "");
}

void QuestMechanicIcon::Init(const EnemyConfig& enemy) {
  _iconName->text = enemy.IconSprite;
  _iconSprite->spriteName = enemy.IconSprite;
}

// An empty icon name is logged, and the sprite and name stay as they were.
void QuestMechanicIcon::Init(const BrickConfig& brick) {
  if (brick.Icon.empty()) {
    Log::Error("No brick icon set up for " + brick.name());
    return;
  }
  _iconName->text = brick.Icon;
  _iconSprite->spriteName = brick.Icon;
}

void QuestMechanicsUI::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {8 * 104, 104};
  auto slot = [this](const char* name, int i, float y) {
    // Slot centres are 104 apart: slot 0 sits at 52, the first brick slot (index 4) at 52 + 416 =
    // 468, and index 7 at 780, within the 832 wide row.
    auto* rt = UiKit::Rect(transform(), name, {0, 0.5f}, {52.0f + 104.0f * static_cast<float>(i), y}, {96, 96});
    return Ref<QuestMechanicIcon>(rt->gameObject().AddComponent<QuestMechanicIcon>());
  };
  for (int i = 0; i < cEnemySlots; ++i) _questEnemyIcons.push_back(slot("EnemyIcon", i, 0));
  for (int i = 0; i < cBrickSlots; ++i) _questBrickIcons.push_back(slot("BrickIcon", cEnemySlots + i, 0));
}

void QuestMechanicsUI::Init(const QuestConfig& questConfig) {
  for (size_t i = 0; i < _questEnemyIcons.size(); ++i) {
    auto& icon = _questEnemyIcons[i];
    // The index is tested before the entry is read. A short list hides the remaining slots, a null
    // entry leaves a gap, and enemies beyond the last slot are not shown.
    const bool shown = i < questConfig.EnemyConfigs.size() && questConfig.EnemyConfigs[i];
    icon->gameObject().SetActive(shown);
    if (shown) icon->Init(*questConfig.EnemyConfigs[i]);
  }
  GameConfig* game = ConfigFinder::Game();
  // A missing game config counts as progression off. The slots are hidden explicitly because an
  // earlier Init may have left them on.
  if (!game || !game->BrickProgressionAB()) {
    TurnOffBrickIcons();
    return;
  }
  for (size_t i = 0; i < _questBrickIcons.size(); ++i) {
    auto& icon = _questBrickIcons[i];
    const bool shown = i < questConfig.IncludeBrickConfigs.size() && questConfig.IncludeBrickConfigs[i].BrickConfig;
    icon->gameObject().SetActive(shown);
    if (shown) icon->Init(*questConfig.IncludeBrickConfigs[i].BrickConfig);
  }
}

void QuestMechanicsUI::TurnOffBrickIcons() {
  for (auto& icon : _questBrickIcons) icon->gameObject().SetActive(false);
}

}  // namespace Quenzo
