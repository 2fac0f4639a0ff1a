/*
 * Gives the rest of the game one registered entry point to message popups, a loading spinner,
 * toasts, circle transitions and the gating of the home tabs. Awake registers the service and
 * caches the canvas components; OnDestroy and the destructor both unregister it. The popup methods
 * share one popup instance, so each resets it before filling it in, and a later message replaces
 * an earlier one. Tab gating combines title data, the game configuration and the player's records,
 * and copes with each being absent. Circle transitions are coroutines started here, while the tab
 * unlock checks are returned for the caller to run.
 */
#include "shell/ui/UIService.h"

#include <utility>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllCardsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/SkillConfig.h"
#include "data/SaveRecords.h"
#include "data/TitleData.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "shell/ui/CircleScreenTransitionViewModel.h"
#include "shell/ui/FeedbackNotification.h"
#include "shell/ui/GenericPopup.h"
#include "shell/ui/UIPlayerRecords.h"
#include "shell/ui/UiTweens.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

using ClientServerShared::TDFeatureState;

namespace {
// The label of the confirming buttons: the localisation term, shown as it stands until the
// game carries translations.
const std::string cOkTerm = "ok";

// Names a tab for the log. A value without a case comes out as its number, so 7 gives "7".
std::string SocialTabName(SocialTabs t) {
  switch (t) {
    case SocialTabs::Clans:
      return "Clans";
    case SocialTabs::Friends:
      return "Friends";
  }
  return std::to_string(static_cast<int>(t));
}

// False while there is no game configuration, which turns the Armory and Shop tabs off and leaves
// Store and Equipment to the title data.
bool NewMetaMode() {
  const GameConfig* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

// Null both when no records service is registered and when no profile is loaded, so callers have
// to check it before reading a flag.
ClientServerShared::PlayerGeneralData* GeneralData() {
  auto* records = Service<UIPlayerRecords>::Get();
  return records ? records->GeneralData() : nullptr;
}

// Stays false until both the records service and the card configuration are there: a missing
// source never unlocks the tab.
bool ShouldHaveAccessToArmory() {
  auto* records = Service<UIPlayerRecords>::Get();
  const AllCardsConfig* cards = ConfigFinder::Cards();
  return records && cards && cards->CheckIfShouldHaveAccessToArmory(records->CurrentOverallLevelNewMetaAB());
}

bool ShouldHaveAccessToShop() {
  auto* records = Service<UIPlayerRecords>::Get();
  return records && records->CheckIfShouldHaveAccessToShop();
}

// A fresh default-constructed state on each call, so a tab that is off still gets a non-null
// answer that is shared with nobody.
std::shared_ptr<TDFeatureState> NotImplemented() { return std::make_shared<TDFeatureState>(); }

// A new state with the title data's placement and the given state and unlock.
std::shared_ptr<TDFeatureState> Unlocked(const std::shared_ptr<TDFeatureState>& titleState,
                                         TDFeatureState::FeatureState state) {
  // A copy is made because the title data hands out its states by shared pointer: setting
  // `Unlocked` on the original would change it for every later reader.
  auto out = std::make_shared<TDFeatureState>();
  out->State = state;
  out->Unlocked = true;
  if (titleState) {
    out->ShowInTabMenu = titleState->ShowInTabMenu;
    out->OrderInTabMenu = titleState->OrderInTabMenu;
  }
  return out;
}
}  // namespace

// Shows a powerup's title and description on the shared popup. Apart from the log line it does
// nothing until Init has supplied the service and that service has a popup.
void UIInfoScreens::ShopInfoForPowerup(const SkillConfig& skillConfig) {
  engine::Log::Info("Show info for " + skillConfig.ResourceTitle);
  if (!_uiService || !_uiService->GenericPopup()) return;
  Quenzo::GenericPopup& popup = *_uiService->GenericPopup();
  popup.Reset();
  popup.SetText(skillConfig.ResourceTitle, skillConfig.ResourceDescription);
  popup.ShowCloseButton(nullptr);
  // The button can be pressed long after this method has returned, so the handler holds a Ref and
  // tests it instead of keeping the raw reference.
  engine::Ref<Quenzo::GenericPopup> ref(&popup);
  popup.ShowOKButton("Close", [ref] {
    if (ref) ref->Hide();
  });
  popup.Show();
  popup.transform().SetAsLastSibling();
}

// Repeats the unregistering of OnDestroy, so the registration cannot outlive the object if
// OnDestroy did not run.
UIService::~UIService() { Service<UIService>::Unregister(this, true); }

// The spinner and the joystick start inactive whatever state the scene gave them. The info screens
// get their back pointer here and show no popup before that.
void UIService::Awake() {
  Service<UIService>::Register(this);
  _canvas = GetComponent<engine::Canvas>();
  _canvasRectTransform = GetComponent<engine::RectTransform>();
  if (_loadingSpinnerCanvasGroup) _loadingSpinnerCanvasGroup->gameObject().SetActive(false);
  if (_joystick) _joystick->gameObject().SetActive(false);
  _uiInfoScreens.Init(this);
}

void UIService::OnDestroy() { Service<UIService>::Unregister(this, true); }

float UIService::UIScale() const { return transform().localScale().x; }

// Falls back to 1 without a canvas, so a caller can multiply or divide by it unconditionally.
float UIService::ScaleFactor() const { return _canvas ? _canvas->scaleFactor() : 1.0f; }

// Each call restarts the fade from fully transparent, even if the spinner is already visible.
void UIService::ShowSpinner() {
  if (!_loadingSpinnerCanvasGroup) return;
  engine::CanvasGroup& spinner = *_loadingSpinnerCanvasGroup;
  spinner.gameObject().SetActive(true);
  spinner.alpha = 0.0f;
  // Stops a fade-out that is still running. If HideSpinner ran 0.2 s ago, its completion would
  // otherwise switch the object off 0.3 s from now, in the middle of the new fade-in.
  UiTweens::Kill(spinner);
  UiTweens::Fade(spinner, 1.0f, 0.5f);
}

// The object stays active during the 0.5 s fade and is deactivated only on completion; ShowSpinner
// can cancel that by killing the tween.
void UIService::HideSpinner() {
  if (!_loadingSpinnerCanvasGroup) return;
  engine::CanvasGroup& spinner = *_loadingSpinnerCanvasGroup;
  UiTweens::Kill(spinner);
  engine::Ref<engine::CanvasGroup> ref(&spinner);
  UiTweens::Fade(spinner, 0.0f, 0.5f).OnComplete([ref] {
    if (ref) ref->gameObject().SetActive(false);
  });
}

void UIService::PushPopupToFront() {
  if (_genericPopup) _genericPopup->transform().SetAsLastSibling();
}

// Without a popup the error goes to the log only, and no sound is played.
void UIService::ShowErrorPopup(const std::string& titleText, const std::string& bodyText) {
  if (!_genericPopup) {
    engine::Log::Error("[UIService] No generic popup for the error '" + titleText + "'");
    return;
  }
  Quenzo::GenericPopup& popup = *_genericPopup;
  engine::Ref<Quenzo::GenericPopup> ref(&popup);
  popup.Reset();
  popup.SetText(titleText, bodyText);
  popup.ShowCloseButton([] {});
  popup.ShowOKButton(cOkTerm, [ref] {
    if (ref) ref->Hide();
  });
  popup.Show();
  PushPopupToFront();
  engine::SoundManager::PlaySound("GenericError", 1.0f);
}

// Asks the player to confirm or close. Without a popup only the log line is written and neither
// callback runs.
void UIService::ShowConfirmationPopup(const std::string& titleText, const std::string& bodyText, Callback closedPopup,
                                      Callback confirmedPopup) {
  if (!_genericPopup) {
    engine::Log::Error("[UIService] No generic popup for the confirmation '" + titleText + "'");
    return;
  }
  Quenzo::GenericPopup& popup = *_genericPopup;
  engine::Ref<Quenzo::GenericPopup> ref(&popup);
  popup.Reset();
  popup.SetText(titleText, bodyText);
  // The callbacks are moved into the button handlers because they have to live until a button is
  // pressed.
  popup.ShowOKButton(cOkTerm, [ref, confirmedPopup = std::move(confirmedPopup)] {
    // Hiding comes before the callback, since the callback may open the same shared popup for a
    // next message; in the reverse order this Hide would close that new message.
    if (ref) ref->Hide();
    if (confirmedPopup) confirmedPopup();
  });
  popup.ShowCloseButton([ref, closedPopup = std::move(closedPopup)] {
    if (ref) ref->Hide();
    if (closedPopup) closedPopup();
  });
  popup.Show();
  PushPopupToFront();
  engine::SoundManager::PlaySound("GenericSuccess", 1.0f);
}

// Like ShowConfirmationPopup, but it sets up the OK button alone, so `abortConfirmed` is the only
// answer a caller can get.
void UIService::ShowConfirmationWithoutClosePopup(const std::string& title, const std::string& body,
                                                  Callback abortConfirmed) {
  if (!_genericPopup) {
    engine::Log::Error("[UIService] No generic popup for the confirmation '" + title + "'");
    return;
  }
  Quenzo::GenericPopup& popup = *_genericPopup;
  engine::Ref<Quenzo::GenericPopup> ref(&popup);
  // This variant never hides the close button itself and depends on Reset to clear what an earlier
  // message had set up.
  popup.Reset();
  popup.SetText(title, body);
  popup.ShowOKButton(cOkTerm, [ref, abortConfirmed = std::move(abortConfirmed)] {
    if (ref) ref->Hide();
    if (abortConfirmed) abortConfirmed();
  });
  popup.Show();
  PushPopupToFront();
  engine::SoundManager::PlaySound("GenericSuccess", 1.0f);
}

// Every call makes its own instance under the canvas, so several toasts can exist at once.
void UIService::ShowFeedbackNotification(const std::string& feedback) {
  engine::GameObject* made = _feedbackNotification.Instantiate(&transform());
  if (!made) return;
  auto* notification = made->GetComponent<FeedbackNotification>();
  if (!notification) {
    engine::Log::Error("[UIService] The feedback notification template '" + _feedbackNotification.name +
                       "' has no FeedbackNotification");
    // Without the component nothing would ever remove the new object, so it is destroyed here.
    engine::Destroy(made);
    return;
  }
  notification->Show(feedback, true);
}

// Decides by mode first: Store and Equipment exist only outside the new meta mode, Armory and Shop
// only inside it. The other tabs follow the title data directly.
UIService::FeatureState UIService::GetFeatureStateForMenuType(MainTabMenuType menuType) const {
  const auto& titleData = TitleDataService::QuenzoTitleData();
  const ClientServerShared::TDMajorFeatures* features =
      titleData && titleData->Features ? titleData->Features->MajorFeatures.get() : nullptr;
  // Picks one feature by member pointer. It returns the title data's own shared object, not a
  // copy, so callers should only read it. An entry that is empty in the loaded title data comes
  // back as null.
  auto title = [&](FeatureState ClientServerShared::TDMajorFeatures::*field) {
    return features ? features->*field : NotImplemented();
  };
  using M = ClientServerShared::TDMajorFeatures;
  const bool newMeta = NewMetaMode();
  switch (menuType) {
    case MainTabMenuType::Store:
      return newMeta ? NotImplemented() : title(&M::Store);
    case MainTabMenuType::Play:
      return title(&M::Play);
    case MainTabMenuType::Social:
      return title(&M::Social);
    case MainTabMenuType::Events:
      return title(&M::Events);
    case MainTabMenuType::Settings:
      return title(&M::Settings);
    case MainTabMenuType::CharacterLevel:
      return title(&M::CharacterLevel);
    case MainTabMenuType::Equipment: {
      if (newMeta) return NotImplemented();
      FeatureState state = title(&M::Equipment);
      auto* records = Service<UIPlayerRecords>::Get();
      const ClientServerShared::PlayerEquipmentData* equipment = records ? records->EquipmentData() : nullptr;
      // Owning at least one item unlocks the tab whatever the title data says about unlocking: a
      // locked entry comes back as a copy with the same `State` but `Unlocked` true. A null entry
      // stays null.
      if (equipment && !equipment->OwnedEquipment.empty() && state) return Unlocked(state, state->State);
      return state;
    }
    case MainTabMenuType::Armory: {
      if (!newMeta) return NotImplemented();
      const auto* general = GeneralData();
      // The viewed flag is enough by itself, so a tab the player has already seen unlocked stays
      // open even if the level rule is no longer met.
      if ((general && general->ArmoryUnlockedViewed) || ShouldHaveAccessToArmory())
        return Unlocked(title(&M::Armory), TDFeatureState::FeatureState::Unlockable);
      return title(&M::Armory);
    }
    case MainTabMenuType::Shop: {
      if (!newMeta) return NotImplemented();
      const auto* general = GeneralData();
      if ((general && general->ShopUnlockedViewed) || ShouldHaveAccessToShop())
        return Unlocked(title(&M::Shop), TDFeatureState::FeatureState::Unlockable);
      return title(&M::Shop);
    }
  }
  engine::Log::Error("No type set up for MainTabMenu '" + EnumName(menuType) + "', cant see if menu is disabled");
  return nullptr;
}

// Maps the tab to a class name that the view stack compares at run time. Renaming a screen class
// therefore needs the same change here, and the compiler will not point it out.
ViewModel* UIService::GetViewModelFromType(MainTabMenuType menuType, bool logMissing) const {
  if (!_viewStack) return nullptr;
  const char* screen = nullptr;
  switch (menuType) {
    case MainTabMenuType::Store:
      screen = "StoreViewModel";
      break;
    case MainTabMenuType::Play: {
      const GameConfig* game = ConfigFinder::Game();
      // The new meta mode wins over the overworld setting: with both on, the result is
      // "LevelSelectViewModel".
      screen = NewMetaMode()                    ? "LevelSelectViewModel"
               : (game && game->UseOverworld()) ? "OverworldViewModel"
                                                : "QuestSelectViewModel";
      break;
    }
    case MainTabMenuType::Social:
      screen = "SocialViewModel";
      break;
    case MainTabMenuType::Equipment:
      screen = "EquipmentViewModel";
      break;
    case MainTabMenuType::Armory:
      screen = "ArmoryViewModel";
      break;
    case MainTabMenuType::Events:
      screen = "EventsViewModel";
      break;
    case MainTabMenuType::Settings:
      screen = "SettingsViewModel";
      break;
    case MainTabMenuType::CharacterLevel:
      screen = "CharacterLevelViewModel";
      break;
    case MainTabMenuType::Shop:
      screen = "ShopViewModel";
      break;
  }
  if (!screen) {
    engine::Log::Error("No type set up for MainTabMenu '" + EnumName(menuType) + "'");
    return nullptr;
  }
  return logMissing ? _viewStack->GetViewModelByClassName(screen) : _viewStack->FindViewModelByClassName(screen);
}

ViewModel* UIService::GetViewModelFromSocialType(SocialTabs menuType) const {
  if (!_viewStack) return nullptr;
  switch (menuType) {
    case SocialTabs::Friends:
      return _viewStack->GetViewModelByClassName("FriendsTabViewModel");
    case SocialTabs::Clans:
      return _viewStack->GetViewModelByClassName("ClansTabViewModel");
  }
  engine::Log::Error("No type set up for MainTabMenu '" + SocialTabName(menuType) + "'");
  return nullptr;
}

// Both parameters are taken by value, because the coroutine goes on over later frames, after the
// caller's own variables are gone.
engine::Routine UIService::CircleRoutine(engine::Routine transition, Callback onComplete) {
  try {
    co_await transition;
  } catch (const std::exception& e) {
    // The caller goes on behind whatever the screen shows: a dropped completion would leave
    // the game waiting for a teleport that never comes.
    engine::Log::Error(std::string("[UIService] Circle transition failed: ") + e.what());
  }
  // Runs outside the try block, so an exception from the caller's callback is not logged as a
  // failed transition.
  if (onComplete) onComplete();
}

// On failure it has already run `onComplete`, before the public method returns. Callers must just
// return on null; calling it again would complete the flow twice.
CircleScreenTransitionViewModel* UIService::CircleFor(const Callback& onComplete) {
  auto* circle = _viewStack ? _viewStack->GetViewModelAndPushToTop<CircleScreenTransitionViewModel>() : nullptr;
  if (circle) return circle;
  engine::Log::Error("[UIService] Circle transition failed: no circle transition screen");
  if (onComplete) onComplete();
  return nullptr;
}

// Without a player controller or character the circle still runs, aimed at the default-constructed
// position, so `onComplete` is not lost.
void UIService::AwaitForCircleTransitionToPlayerPosition(float delay, Callback onComplete) {
  engine::Vector3 position;
  if (auto* player = Service<PlayerController>::Get())
    if (Character* character = player->Character()) position = character->transform().position();
  AwaitForCircleTransitionToWorldPosition(position, delay, std::move(onComplete));
}

void UIService::AwaitForCircleTransitionToWorldPosition(engine::Vector3 worldPosition, float delay,
                                                        Callback onComplete) {
  // Passed by reference and moved only further down, once a circle exists, so the failure path
  // still has a callback to run.
  auto* circle = CircleFor(onComplete);
  if (!circle) return;
  StartRoutine(CircleRoutine(circle->TransitionInWorldSpaceTarget(worldPosition, delay), std::move(onComplete)));
}

void UIService::AwaitForCircleTransitionToScreenPoint(engine::RectTransform* screenPoint, float delay,
                                                      Callback onComplete) {
  auto* circle = CircleFor(onComplete);
  if (!circle) return;
  StartRoutine(CircleRoutine(circle->TransitionInScreenSpaceTarget(screenPoint, delay), std::move(onComplete)));
}

// Plays the unlock of one tab at most once per profile: it checks, starts the animation, records
// it as seen, saves, then waits. Any type other than Armory is treated as Shop.
engine::Routine UIService::TabUnlockRoutine(MainTabMenuType menuType) {
  const bool armory = menuType == MainTabMenuType::Armory;
  ClientServerShared::PlayerGeneralData* general = GeneralData();
  const bool seen = general && (armory ? general->ArmoryUnlockedViewed : general->ShopUnlockedViewed);
  const bool due = armory ? ShouldHaveAccessToArmory() : ShouldHaveAccessToShop();
  if (seen || !due) co_return;
  if (_mainTabMenu)
    if (engine::Component* button = _mainTabMenu->FindVisibleTabButton(menuType))
      _mainTabMenu->UnlockTabMenuSequence(button);
  // The conditional yields a reference to the chosen flag, so the assignment writes to the profile
  // itself. The flag is set and saved before the wait, so quitting during the animation does not
  // replay it, and it is set even when no visible tab button was found.
  if (general) (armory ? general->ArmoryUnlockedViewed : general->ShopUnlockedViewed) = true;
  if (auto* records = Service<UIPlayerRecords>::Get()) records->CacheSaveCheckpoint();
  // The menu is tested again on each frame through this Ref, so the wait ends if the menu is
  // destroyed during the sequence.
  engine::Ref<Quenzo::MainTabMenu> menu = _mainTabMenu;
  while (menu && menu->InMenuTabButtonUnlockSequence()) co_await engine::NextFrame();
}

engine::Routine UIService::CheckForArmoryTabButtonUnlock() { return TabUnlockRoutine(MainTabMenuType::Armory); }

engine::Routine UIService::CheckForShopTabButtonUnlock() { return TabUnlockRoutine(MainTabMenuType::Shop); }

// The flag is kept even without a tab menu, so AllowMenuControl still answers with the last value
// set.
void UIService::SetIfUserCanUseMenu(bool canUseMenu) {
  _allowMenuControl = canUseMenu;
  if (_mainTabMenu) _mainTabMenu->SetPagingEnabled(canUseMenu);
}

// Passes `active` on as given, not inverted, although the event's name speaks of hiding.
void UIService::Toggle3DRenderingUIObjectsActiveState(bool active) {
  if (!OnHide3DRenderingUIObjects.Empty()) OnHide3DRenderingUIObjects.Invoke(active);
}

}  // namespace Quenzo
