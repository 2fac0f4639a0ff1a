/*
 * Presents a trade of an item for a share of health and passes the player's answer to the
 * encounter. Awake builds the parts, and the Show that takes an offer fills them, fades the screen
 * in and enables the buttons last. Accept and decline work once per showing: each disables the
 * buttons, starts the fade-out and then calls the encounter. The screen is really closed only when
 * that fade ends.
 */
#include "screens/encounters/DevilTradeOfferViewModel.h"

#include <fmt/format.h>

#include <cmath>

#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "progression/encounters/DevilTradeOfferConfig.h"
#include "progression/encounters/DevilTraderOfferEncounter.h"
#include "screens/Screens.h"
#include "screens/itemselection/ItemIconDisplay.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void DevilTradeOfferViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.5f});
  Image* panel =
      UiKit::Panel(transform(), "DevilPanel", {0.5f, 0.5f}, {0, -120}, {860, 900}, Color{0.25f, 0.07f, 0.08f, 0.95f});
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -70}, {820, 90})->transform(), "A DEVIL'S OFFER", 60,
               TextAnchor::MiddleCenter, Color{1, 0.55f, 0.35f, 1});
  _itemName = UiKit::Label(UiKit::Rect(p, "ItemName", {0.5f, 1}, {0, -160}, {760, 80})->transform(), "", 52);
  _itemIconDisplay = ItemIconDisplay::Create(p, "ItemIconDisplay", {0.5f, 1}, {0, -300}, 170);
  _itemQuantityText =
      UiKit::Label(UiKit::Rect(p, "ItemQuantity", {0.5f, 1}, {0, -430}, {760, 70})->transform(), "", 46);
  UiKit::Label(UiKit::Rect(p, "ForHeader", {0.5f, 0.5f}, {0, -40}, {760, 60})->transform(), "for", 40);
  _healthPercentageForfeitText =
      UiKit::Label(UiKit::Rect(p, "HealthForfeit", {0.5f, 0.5f}, {0, -130}, {760, 100})->transform(), "", 72,
                   TextAnchor::MiddleCenter, Color{1, 0.3f, 0.3f, 1});
  auto* buttons = UiKit::Rect(p, "AcceptOrDecline", {0.5f, 0}, {0, 140}, {820, 140});
  _acceptOrDeclineCanvasGroup = UiKit::Group(buttons->gameObject());
  // The button handlers check a Ref to the screen before calling it, so a late click on a
  // destroyed screen is ignored.
  Ref<DevilTradeOfferViewModel> self(this);
  UiKit::MakeButton(buttons->transform(), "DevilAcceptButton", "ACCEPT", {0.25f, 0.5f}, {0, 0}, {360, 130},
                    Color{0.2f, 0.65f, 0.3f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnPressAcceptTradeOffer();
      });
  UiKit::MakeButton(buttons->transform(), "DevilDeclineButton", "DECLINE", {0.75f, 0.5f}, {0, 0}, {360, 130},
                    Color{0.45f, 0.45f, 0.5f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnPressDeclineTradeOffer();
      });
}

// The small addition lifts a product that float rounding left just under a whole number before the
// fraction is cut. 0.25 gives "-25% HP", and 0.278 is cut to "-27% HP" rather than rounded up.
std::string DevilTradeOfferViewModel::ForfeitText(float share) {
  return fmt::format("{0}{1}{2}{3}", "-", static_cast<int>(std::fabs(std::trunc(share * 100.0f + 1e-4f))), "%", " HP");
}

// Shows the screen with whatever it last held; the stored offer is checked only to log a warning,
// and the screen opens either way.
void DevilTradeOfferViewModel::Show() {
  if (!_tradeOfferResourceData) Log::Warning("[DevilTradeOfferViewModel] Shown without an offer");
  ViewModel::Show();
}

void DevilTradeOfferViewModel::Show(const ResourceQuantityData& rewardData, float healthForfeitPercentage,
                                    DevilTraderOfferEncounter* devilEncounter) {
  _devilTradeEncounter = devilEncounter;
  _tradeOfferResourceData = rewardData;
  _healthForfeitPercentage = healthForfeitPercentage;
  // The buttons are disabled before the screen opens, because both press handlers use this flag as
  // their gate.
  _acceptOrDeclineCanvasGroup->interactable = false;
  _acceptOrDeclineCanvasGroup->alpha = 0;
  const ResourceConfig* resource = rewardData.ResourceConfig.get();
  _itemName->text = resource ? resource->ResourceTitle : "";
  // A skill has no amount to show, so its quantity line is switched off and emptied; another item
  // with quantity 3 shows "x3".
  const bool skill = resource && resource->ResourceConfigType == ResourceConfig::ResourceType::Skill;
  _itemQuantityText->gameObject().SetActive(!skill);
  _itemQuantityText->text = skill ? "" : "x" + std::to_string(rewardData.Quantity);
  _healthPercentageForfeitText->text = ForfeitText(healthForfeitPercentage);
  ViewModel::Show();
  _itemIconDisplay->Init(rewardData);
  // A fade-out from an earlier Hide may still be running, and its completion would close the
  // screen just reopened. Both groups' tweens are stopped before new ones start.
  Tween::KillTweensOf(_canvasGroup.Get());
  Tween::KillTweensOf(_acceptOrDeclineCanvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
  Ref<DevilTradeOfferViewModel> self(this);
  // The wait of 2 s and the fade of 0.5 s mean the buttons accept a press about 2.5 s after
  // opening.
  UiKit::Fade(*_acceptOrDeclineCanvasGroup, 1, cFadeSeconds).SetDelay(cButtonsDelay).OnComplete([self] {
    if (self) self->_acceptOrDeclineCanvasGroup->interactable = true;
  });
}

void DevilTradeOfferViewModel::OnPressAcceptTradeOffer() {
  if (!_acceptOrDeclineCanvasGroup->interactable) return;
  // Clearing the flag at once makes a second press during the fade-out return early, so the offer
  // is answered once.
  _acceptOrDeclineCanvasGroup->interactable = false;
  // Hide clears the stored encounter, so it is copied first. The encounter is called after Hide,
  // when the fade-out has already begun.
  Ref<DevilTraderOfferEncounter> offer = _devilTradeEncounter;
  const float share = _healthForfeitPercentage;
  Hide();
  if (offer) offer->AcceptedTradeOffer(share);
}

void DevilTradeOfferViewModel::OnPressDeclineTradeOffer() {
  if (!_acceptOrDeclineCanvasGroup->interactable) return;
  _acceptOrDeclineCanvasGroup->interactable = false;
  Ref<DevilTraderOfferEncounter> offer = _devilTradeEncounter;
  Hide();
  if (offer) offer->DeclinedTradeOffer();
}

// Lets go of the encounter at once, but leaves the screen up for the 0.5 s fade.
void DevilTradeOfferViewModel::Hide() {
  _devilTradeEncounter = nullptr;
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<DevilTradeOfferViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    // The qualified call reaches the base class; a plain Hide() would come back to this override
    // and start another fade.
    if (self) self->ViewModel::Hide();
  });
}

bool DevilTradeOfferViewModel::OpenForShowing() {
  auto* root = ConfigFinder::Instance();
  const DevilTradeOfferConfig* config = root ? root->DevilTradeOfferConfig() : nullptr;
  if (!config || config->DevilTradeOfferItems.empty()) return false;
  auto* screen = EnsureScreenOnTop<DevilTradeOfferViewModel>("DevilTradeOfferViewModel");
  if (!screen) return false;
  // With no encounter behind it, either button just closes the screen. The share of 0.25 shows as
  // "-25% HP".
  screen->Show(config->DevilTradeOfferItems.front(), 0.25f, nullptr);
  return true;
}

}  // namespace Quenzo
