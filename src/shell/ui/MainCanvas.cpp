/*
 * Builds the main canvas in code: a stack holding the popup and two screen transitions, a separate
 * group of fades and clouds, a loading spinner, and the UIService that is given references to
 * them. The helpers create a rectangle, add components and fill in their fields; the stack's
 * screens are switched off before they are pushed. The feedback toast is not built here but
 * registered as a template, which the service refers to by name.
 */
#include "shell/ui/MainCanvas.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/CircleScreenTransitionViewModel.h"
#include "shell/ui/FeedbackNotification.h"
#include "shell/ui/GenericPopup.h"
#include "shell/ui/HoleMask.h"
#include "shell/ui/ScreenTransitions.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewStack.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

const Color cCover{0.02f, 0.02f, 0.05f, 1.0f};

// Fills its parent, unlike Box, which has a fixed size.
GameObject* Panel(const std::string& name, Transform* parent) { return &UiKit::Fill(*parent, name)->gameObject(); }

// A widget of `size` centred at `offset` from its parent's centre.
GameObject* Box(const std::string& name, Transform* parent, Vector2 offset, Vector2 size) {
  return &UiKit::Rect(*parent, name, {0.5f, 0.5f}, offset, size)->gameObject();
}

Text* Label(const std::string& name, Transform* parent, Vector2 offset, Vector2 size, float fontSize) {
  auto* text = Box(name, parent, offset, size)->AddComponent<Text>();
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  return text;
}

Button* MakeButton(const std::string& name, const std::string& label, Transform* parent, Vector2 offset) {
  GameObject* go = Box(name, parent, offset, {320, 120});
  go->AddComponent<Image>()->color = {0.2f, 0.45f, 0.85f, 1};
  // The label gets the same box as the button and so is centred on it. Its object is a child of
  // the button, where GenericPopup::ShowOKButton looks for the text to change.
  Label(name + "Label", &go->transform(), {0, 0}, {320, 120}, 44)->text = label;
  return go->AddComponent<Button>();
}

GenericPopup* BuildGenericPopup(ViewStack& stack) {
  GameObject* go = Panel("GenericPopup", &stack.transform());
  GameObject* scrim = Panel("Scrim", &go->transform());
  scrim->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject* holder = Box("Holder", &go->transform(), {0, 0}, {900, 800});
  holder->AddComponent<Image>()->color = {0.95f, 0.93f, 0.88f, 1};
  // GenericPopup::Awake reads the holder and the buttons assigned below, so it has to run after
  // they are set.
  auto* popup = go->AddComponent<GenericPopup>();
  popup->_holder = holder;
  popup->_scrimCanvasGroup = scrim->AddComponent<CanvasGroup>();
  popup->_textHeader = Label("Header", &holder->transform(), {0, 300}, {820, 100}, 56);
  popup->_textBody = Label("Body", &holder->transform(), {0, 40}, {820, 360}, 40);
  popup->_closeButton = MakeButton("Close", "X", &holder->transform(), {360, 340});
  // MakeButton gives 320 by 120; at (360, 340) a 100-unit square spans 310 to 410 across and 290
  // to 390 up, inside the holder's half size of 450 by 400.
  popup->_closeButton->GetComponent<RectTransform>()->sizeDelta = {100, 100};
  // OK covers x from 20 to 340 and Cancel from -340 to -20, which leaves 40 units between them.
  popup->_buttonOK = MakeButton("OK", "OK", &holder->transform(), {180, -290});
  popup->_buttonCancel = MakeButton("Cancel", "Cancel", &holder->transform(), {-180, -290});
  // Hidden until a message shows it: an open screen holds the player's input.
  go->SetActive(false);
  stack.PushViewModel(popup);
  return popup;
}

// The screen darkens everywhere but the hole, which shrinks onto the point the game names.
CircleScreenTransitionViewModel* BuildCircle(ViewStack& stack) {
  GameObject* go = Panel("CircleScreenTransitionViewModel", &stack.transform());
  Image* hole = AddHoleMask(go->transform(), cCover);
  auto* circle = go->AddComponent<CircleScreenTransitionViewModel>();
  circle->_transitionParent = go->GetComponent<RectTransform>();
  // Init records the mask's size once and does not look again, so the mask must be assigned before
  // Awake runs.
  circle->_maskImage = hole;
  go->SetActive(false);
  stack.PushViewModel(circle);
  return circle;
}

ScreenTransitionViewModel* BuildTwoHalves(ViewStack& stack) {
  GameObject* go = Panel("ScreenTransitionViewModel", &stack.transform());
  auto* screen = go->AddComponent<ScreenTransitionViewModel>();
  screen->_canvasGroup = go->AddComponent<CanvasGroup>();
  GameObject* halves = Panel("CloseToCentre", &go->transform());
  // The start offsets come from the view model's own field, so both halves lie equally far from
  // the centre.
  GameObject* top = Box("TopHalf", &halves->transform(), {0, screen->_offScreenYPos}, {1080, 960});
  // With the pivot on its lower edge, the top half reaches up from the centre once its y is 0; the
  // bottom half mirrors it. Together they then cover 1080 by 1920, with no gap at the middle.
  top->GetComponent<RectTransform>()->pivot = {0.5f, 0};
  top->AddComponent<Image>()->color = cCover;
  GameObject* bottom = Box("BottomHalf", &halves->transform(), {0, -screen->_offScreenYPos}, {1080, 960});
  bottom->GetComponent<RectTransform>()->pivot = {0.5f, 1};
  bottom->AddComponent<Image>()->color = cCover;
  GameObject* black = Panel("FadeToBlack", &go->transform());
  black->AddComponent<Image>()->color = {0, 0, 0, 1};
  screen->_closeToCentreParent = halves;
  screen->_fadeToBlackParent = black;
  screen->_topHalfTransitionRect = top->GetComponent<RectTransform>();
  screen->_bottomHalfTransitionRect = bottom->GetComponent<RectTransform>();
  screen->_fadeToBlackCanvasGroup = black->AddComponent<CanvasGroup>();
  go->SetActive(false);
  stack.PushViewModel(screen);
  return screen;
}

ScreenTransitionFadeColor* BuildFade(const std::string& name, Transform* parent, Color color) {
  GameObject* go = Panel(name, parent);
  auto* fade = go->AddComponent<ScreenTransitionFadeColor>();
  auto* image = go->AddComponent<Image>();
  image->color = color;
  fade->_imageRect = image;
  return fade;
}

UIScreenTransitions* BuildTransitions(Transform* parent) {
  GameObject* go = Panel("UIScreenTransitions", parent);
  auto* transitions = go->AddComponent<UIScreenTransitions>();
  transitions->_blackScreenTransition = BuildFade("BlackScreenTransition", &go->transform(), {0, 0, 0, 1});
  transitions->_whiteScreenTransition = BuildFade("WhiteScreenTransition", &go->transform(), {1, 1, 1, 1});
  GameObject* cloud = Panel("CloudTransition", &go->transform());
  cloud->AddComponent<Image>()->color = {0.92f, 0.95f, 1, 1};
  auto* clouds = cloud->AddComponent<CloudTransition>();
  clouds->_canvasGroup = cloud->AddComponent<CanvasGroup>();
  clouds->_animator = cloud->AddComponent<Animator>();
  // Each clip gets only a name: the animator then has the states Enter and Exit, but no motion is
  // set up here.
  for (const char* state : {"Enter", "Exit"}) {
    AnimationClip clip;
    clip.name = state;
    clouds->_animator->AddState(clip);
  }
  transitions->_cloudTransition = clouds;
  GameObject* tips = Box("LoadingInfoContainer", &go->transform(), {0, -760}, {1000, 160});
  tips->AddComponent<Image>()->color = {0, 0, 0, 0.55f};
  Label("LoadingText", &tips->transform(), {0, 0}, {960, 140}, 40)->text = "Loading...";
  transitions->_loadingInfoContainer = tips;
  return transitions;
}

void RegisterFeedbackNotification() {
  // BuildMainCanvas may be called more than once, while the template is registered only if it does
  // not exist yet.
  if (Templates::Exists(cFeedbackNotificationTemplate)) return;
  Templates::Register(cFeedbackNotificationTemplate, [](GameObject& go) {
    auto* rt = go.AddComponent<RectTransform>();
    // Anchor and pivot both at the top middle make the toast hang down from its parent's top edge.
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {900, 120};
    go.AddComponent<Image>()->color = {0.1f, 0.1f, 0.12f, 0.85f};
    // Added before FeedbackNotification, whose Awake looks for it on the same object.
    go.AddComponent<CanvasGroup>();
    auto* text = Label("Text", &go.transform(), {0, 0}, {860, 110}, 40);
    go.AddComponent<FeedbackNotification>()->_text = text;
  });
}

}  // namespace

UIService* BuildMainCanvas() {
  RegisterFeedbackNotification();
  auto& world = World::Current();
  // Components here are added first and wired afterwards, so all of the building stays between
  // BeginConstruction and EndConstruction.
  world.BeginConstruction();
  auto* canvasObject = GameObject::Create("MainCanvas");
  canvasObject->AddComponent<RectTransform>();
  // Over the battle's own canvas: popups and transitions cover the HUD.
  canvasObject->AddComponent<Canvas>()->sortingOrder = 20;
  GameObject* stackObject = Panel("ViewStack", &canvasObject->transform());
  auto* stack = stackObject->AddComponent<ViewStack>();
  auto* popup = BuildGenericPopup(*stack);
  // These two results are not kept: both screens are already on the stack, while the popup is also
  // handed to the service directly.
  BuildTwoHalves(*stack);
  BuildCircle(*stack);
  UIScreenTransitions* transitions = BuildTransitions(&canvasObject->transform());
  // Spans y from -680 to -520, so it sits right above the loading text's box, which spans -840 to
  // -680.
  GameObject* spinnerObject = Box("LoadingSpinner", &canvasObject->transform(), {0, -600}, {160, 160});
  spinnerObject->AddComponent<Image>()->color = {1, 1, 1, 0.9f};
  auto* ui = canvasObject->AddComponent<UIService>();
  ui->_viewStack = stack;
  ui->_uiScreenTransitions = transitions;
  ui->_genericPopup = popup;
  ui->_feedbackNotification = TemplateRef{cFeedbackNotificationTemplate};
  ui->_loadingSpinnerCanvasGroup = spinnerObject->AddComponent<CanvasGroup>();
  world.EndConstruction();
  return ui;
}

}  // namespace Quenzo
