/*
 * Builds a badge out of a button and layered panels, then redraws its icon and shine for whichever
 * config Init receives. Whether it can be pressed depends on the callback given to Init: with none
 * it is a plain picture. A press animates the marker and calls back, but showing the marker is
 * left to the callback's owner, which can then keep a single badge marked among several.
 */
#include "screens/social/ClanBadge.h"

#include "config/ClanBadgeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ClanBadge* ClanBadge::Make(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, float size) {
  auto* button = UiKit::MakeButton(parent, name, "", anchor, position, {size, size}, Color{0.25f, 0.27f, 0.36f, 1});
  UiKit::LabelOf(*button)->gameObject().SetActive(false);
  auto* badge = button->gameObject().AddComponent<ClanBadge>();
  badge->_button = button;
  badge->_clanBorder = button->GetComponent<Image>();
  // The marker is larger than the button and the background smaller: at size 160 they are 174 and
  // 150, so 7 units of marker stand out on each side and 5 units of border surround the
  // background.
  auto* marker = UiKit::Panel(button->transform(), "ActiveMarker", {0.5f, 0.5f}, {0, 0}, {size + 14, size + 14},
                              Color{1, 0.8f, 0.25f, 1});
  // As first sibling the marker is drawn before the background and icon, which would otherwise be
  // hidden beneath it.
  marker->transform().SetAsFirstSibling();
  marker->gameObject().SetActive(false);
  badge->_activeMarker = &marker->gameObject();
  badge->_clanBackground = UiKit::Panel(button->transform(), "ClanBackground", {0.5f, 0.5f}, {0, 0},
                                        {size - 10, size - 10}, Color{0.3f, 0.45f, 0.75f, 1});
  auto* shine = UiKit::Panel(button->transform(), "BackgroundShiny", {0.5f, 0.5f}, {0, 0}, {size - 10, size - 10},
                             Color{1, 1, 1, 0.18f});
  badge->_backgroundShiny = &shine->gameObject();
  badge->_iconHolder =
      &UiKit::Rect(button->transform(), "ClanIcon", {0.5f, 0.5f}, {0, 0}, {size * 0.7f, size * 0.7f})->gameObject();
  auto* iconShine = UiKit::Panel(button->transform(), "IconShiny", {0.5f, 1}, {0, -size * 0.15f},
                                 {size * 0.5f, size * 0.08f}, Color{1, 1, 1, 0.5f});
  badge->_iconShiny = &iconShine->gameObject();
  Ref<ClanBadge> self(badge);
  button->onClick.Subscribe(*badge, [self] {
    if (self) self->SelectedClanBadge();
  });
  // Not pressable until Init supplies a callback.
  button->interactable = false;
  return badge;
}

void ClanBadge::Init(std::shared_ptr<Quenzo::ClanBadgeConfig> config, Selected onSelected) {
  // A null config changes nothing: the badge drawn before and its callback both stay.
  if (!config) return;
  _onSelectedCallback = std::move(onSelected);
  if (auto* button = dynamic_cast<Button*>(_button.Get()))
    button->interactable = static_cast<bool>(_onSelectedCallback);
  // The icon is drawn again for each badge it shows.
  if (auto* holder = _iconHolder.Get()) {
    // Counts down so that the indices still to come remain valid even if a child leaves the list
    // at once.
    for (int i = holder->transform().childCount() - 1; i >= 0; --i)
      Destroy(&holder->transform().GetChild(i)->gameObject());
    _clanIcon = UiKit::Icon(holder->transform(), config->ClanIcon);
  }
  // `config` is empty after this move, so the icon is read before it and the shine from the member
  // after it.
  _clanBadgeConfig = std::move(config);
  UiKit::SetActive(_backgroundShiny.Get(), _clanBadgeConfig->Shiny);
  UiKit::SetActive(_iconShiny.Get(), _clanBadgeConfig->Shiny);
}

void ClanBadge::SelectedClanBadge() {
  if (!_onSelectedCallback) return;
  if (auto* marker = _activeMarker.Get()) {
    // A second press during the animation restarts it from a tenth of full size instead of running
    // two scale tweens on one marker.
    Tween::KillTweensOf(&marker->transform());
    UiKit::SetScale(marker->transform(), 0.1f);
    Tween::Scale(marker->transform(), Vector3::one, 1.0f).SetEase(Ease::OutElastic);
  }
  _onSelectedCallback(this);
}

void ClanBadge::Unselect() { UiKit::SetActive(_activeMarker.Get(), false); }

bool ClanBadge::Shining() const { return _backgroundShiny && _backgroundShiny->activeSelf(); }

}  // namespace Quenzo
