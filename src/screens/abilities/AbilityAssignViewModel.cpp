/*
 * Builds the offer panel once in Awake, then refills it whenever Show is given an ability. Opening
 * fades the screen in and starts a timed routine that reveals the claim button; pressing it starts
 * a second routine that grants the ability, sends off the cards, tells whoever made the offer,
 * releases the character and hides the screen. The canvas group's interactable flag guards the
 * claim: Show raises it, the first press lowers it. Awake has to come first, as Show writes
 * straight into the widgets it makes.
 */
#include "screens/abilities/AbilityAssignViewModel.h"

#include <utility>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "loadout/CharacterAbilities.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/cards/AbilityAssignCardPack.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void AbilityAssignViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.65f});
  Image* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {860, 980}, Color{0.13f, 0.15f, 0.26f, 1});
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 80})->transform(), "NEW ABILITY", 60,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  // Where the ability's clip would play; the name and what it does stand in it.
  Image* video = UiKit::Panel(p, "AbilityVideo", {0.5f, 0.5f}, {0, 60}, {700, 520}, Color{0.06f, 0.07f, 0.12f, 1});
  _abilityVideoCanvas = UiKit::Group(video->gameObject());
  _abilityName = UiKit::Label(
      UiKit::Rect(video->transform(), "AbilityName", {0.5f, 0.5f}, {0, 80}, {660, 110})->transform(), "", 64);
  _abilityDescription = UiKit::Label(
      UiKit::Rect(video->transform(), "AbilityDescription", {0.5f, 0.5f}, {0, -70}, {640, 160})->transform(), "", 36);
  _newAbilityParent = UiKit::Rect(p, "NewAbilityParent", {0.5f, 0.5f}, {0, 60}, {200, 200});
  _abilityClaimRect = UiKit::Rect(p, "ClaimRect", {0.5f, 0}, {0, 120}, {480, 130});
  _claimButton = UiKit::MakeButton(_abilityClaimRect->transform(), "ClaimButton", "CLAIM x2", {0.5f, 0.5f}, {0, 0},
                                   {480, 130}, Color{0.2f, 0.65f, 0.3f, 1});
  Ref<AbilityAssignViewModel> self(this);
  _claimButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedClaimButton();
  });
  _abilityClaimRect->gameObject().SetActive(false);
}

// Keeps the ability from the last hand-over and warns only when that is null.
void AbilityAssignViewModel::Show() {
  // Opened by name alone: nothing to hand over.
  if (!_abilityConfigToAssign) Log::Warning("[AbilityAssignViewModel] Shown without an ability to assign");
  ViewModel::Show();
}

void AbilityAssignViewModel::Show(std::shared_ptr<AbilityConfig> ability, std::function<void()> onAccepted) {
  // Packs normally move to the UI root; without one they stay under this parent and are cleared
  // here. The loop relies on Destroy taking the child out of its parent at once.
  while (_newAbilityParent->transform().childCount() > 0)
    Destroy(&_newAbilityParent->transform().GetChild(0)->gameObject());
  _abilityConfigToAssign = std::move(ability);
  _onAccepted = std::move(onAccepted);
  ViewModel::Show();
  _abilityClaimRect->gameObject().SetActive(false);
  // Undoes the fade to 0 that AssignRoutine left from an earlier claim.
  _abilityVideoCanvas->alpha = 1;
  _abilityName->text = _abilityConfigToAssign ? _abilityConfigToAssign->Name : "";
  _abilityDescription->text = _abilityConfigToAssign ? _abilityConfigToAssign->Description : "";
  // Every ability shows its claim button, with or without a clip to watch first.
  StopRoutine(_claimReveal);
  // Stopped above and started afresh, so opening at 0 s and again at 1 s shows the button at 2.5
  // s, not at 1.5 s.
  _claimReveal = StartRoutine(ClaimButtonRoutine());
  // A fade-out from Hide may still be running and would pull the alpha down against the new
  // fade-in.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
}

Routine AbilityAssignViewModel::ClaimButtonRoutine() {
  co_await WaitForSecondsRealtime(cClaimButtonDelay);
  _abilityClaimRect->gameObject().SetActive(true);
  Transform& t = _abilityClaimRect->transform();
  UiKit::ScaleTo(t, 1.05f, 0.1f).OnComplete([rect = Ref<RectTransform>(_abilityClaimRect.Get())] {
    if (rect) UiKit::ScaleTo(rect->transform(), 1, 0.1f);
  });
  _claimReveal.Reset();
}

void AbilityAssignViewModel::OnPressedClaimButton() {
  // A second press during the claim ends here, so one opening grants only once.
  if (!_canvasGroup->interactable) return;
  _canvasGroup->interactable = false;
  StopRoutine(_assign);
  _assign = StartRoutine(AssignRoutine());
}

Routine AbilityAssignViewModel::AssignRoutine() {
  UiKit::Fade(*_abilityVideoCanvas, 0, 1);
  co_await WaitForSecondsRealtime(1);
  auto* players = Service<PlayerController>::Get();
  Character* hero = players ? players->Character() : nullptr;
  // Without a character or an ability nothing is granted, yet the callback and Hide below still
  // run, so the offer is closed either way.
  if (hero && _abilityConfigToAssign) {
    // New to the player when none was owned before this grant: only its first card says so.
    auto* owned = hero->GetPart<CharacterAbilities>();
    // Read before the loop, because EarnAbility raises the count. With 0 owned the two cards are
    // flagged true and false; with 3 owned, both false.
    const bool firstSeen = !owned || owned->GetCountOfAbilityOwned(_abilityConfigToAssign.get()) <= 0;
    std::vector<AbilityAssignCardPack::AbilityFirstSeen> cards;
    for (int i = 0; i < cGrantedCount; ++i) {
      hero->EarnAbility(_abilityConfigToAssign.get());
      cards.emplace_back(_abilityConfigToAssign, firstSeen && i == 0);
    }
    Log::Info("[AbilityAssignViewModel] Granted " + std::to_string(cGrantedCount) + " of " +
              _abilityConfigToAssign->UniqueID);
    // The cards fly from here onto the battle bar's buttons.
    AbilityAssignCardPack::Create(cards, _newAbilityParent.Get(), true, 0, nullptr);
  }
  // Moved to a local first, so the callback may set _onAccepted again without destroying the
  // function it is running in.
  if (auto accepted = std::move(_onAccepted)) accepted();
  // The one who offered it held the character; it runs on now.
  if (hero && hero->HasMovementOverride()) hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  Hide();
  _assign.Reset();
}

// The base Hide waits for the end of the fade; until then the screen is still open, only fading.
void AbilityAssignViewModel::Hide() {
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<AbilityAssignViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

bool AbilityAssignViewModel::OpenWithFirstAbility() {
  auto* abilities = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllAbilitiesConfig() : nullptr;
  // An empty or missing catalogue is checked before the screen is brought up, so a failure there
  // leaves the screen as it was.
  if (!abilities || abilities->AllAbilityConfigs.empty() || !ShowScreenOnTop<AbilityAssignViewModel>()) return false;
  auto* screen = FindScreen<AbilityAssignViewModel>();
  if (!screen) return false;
  screen->Show(abilities->AllAbilityConfigs.front(), nullptr);
  return true;
}

}  // namespace Quenzo
