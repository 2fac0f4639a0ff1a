/*
 * Builds the lessons' object trees in code and wires their parts into the fields the lesson
 * components read. BuildTutorials opens a world construction, adds each of the two screens only if
 * the stack lacks it, then creates the service object with one child object per battle lesson and
 * links both to it. Both screens are switched off before they are pushed, so nothing shows until a
 * lesson asks for it. The helpers at the top make panels, centred boxes, sprites and captions that
 * the builders combine.
 */
#include "shell/tutorials/TutorialScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/HoleMask.h"
#include "shell/ui/ViewStack.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

GameObject* TutorialPanel(const std::string& name, Transform* parent) {
  return &UiKit::Fill(*parent, name)->gameObject();
}

GameObject* TutorialBox(const std::string& name, Transform* parent, Vector2 offset, Vector2 size) {
  return &UiKit::Rect(*parent, name, {0.5f, 0.5f}, offset, size)->gameObject();
}

// Lessons show over the game and never take a touch from it.
Image* Sprite(GameObject& go, const char* sprite) {
  auto* image = go.AddComponent<Image>();
  image->spriteName = sprite;
  image->raycastTarget = false;
  return image;
}

// White on a dark band: it reads on the light floors and the dark ones alike.
Text* Caption(const std::string& name, Transform* parent, Vector2 offset, const char* text) {
  GameObject* band = TutorialBox(name + "Band", parent, offset, {860, 100});
  auto* shade = band->AddComponent<Image>();
  shade->color = {0, 0, 0, 0.55f};
  shade->raycastTarget = false;
  // The label is 20 units narrower and 10 lower than its band, which leaves a margin of 10 at each
  // side and 5 above and below.
  auto* label = TutorialBox(name, &band->transform(), {0, 0}, {840, 90})->AddComponent<Text>();
  label->text = text;
  label->fontSize = 48;
  label->alignment = TextAnchor::MiddleCenter;
  label->color = {1, 1, 1, 1};
  return label;
}

// The hand swings between its markers above the hero, over the board.
AimingTutorialUI* BuildHand(Transform* parent) {
  GameObject* go = TutorialPanel("AimingTutorialUI", parent);
  auto* ui = go->AddComponent<AimingTutorialUI>();
  // Markers and hand are boxes with the same anchor under the same parent, so AnimateHandUpdate
  // can blend their anchored positions directly. Giving one of them another parent or anchor would
  // shift the swing.
  ui->_targetOne = TutorialBox("TargetOne", &go->transform(), {-260, -80}, {10, 10})->GetComponent<RectTransform>();
  ui->_targetTwo = TutorialBox("TargetTwo", &go->transform(), {260, -80}, {10, 10})->GetComponent<RectTransform>();
  GameObject* hand = TutorialBox("Hand", &go->transform(), {0, -80}, {180, 180});
  // The fingertip, at the top of the drawing, is the point the hand aims at.
  hand->GetComponent<RectTransform>()->pivot = {0.4f, 0.95f};
  Sprite(*hand, "tutorial-hand");
  ui->_handRectTransform = hand->GetComponent<RectTransform>();
  Caption("AimingTutorialText", &go->transform(), {0, -640}, "Drag to aim, let go to fire");
  go->SetActive(false);
  return ui;
}

JoystickTutorialUI* BuildJoystickLesson(Transform* parent) {
  GameObject* go = TutorialPanel("JoystickTutorialUI", parent);
  GameObject* pad = TutorialBox("Joystick", &go->transform(), {0, -560}, {260, 260});
  Sprite(*pad, "tutorial-joystick");
  // MoveHand takes its reach from the parent's width: on this strip of 240 the hand travels 120 to
  // each side of the centre. Resize the strip to change the swing.
  GameObject* strip = TutorialBox("HandStrip", &go->transform(), {0, -600}, {240, 10});
  GameObject* hand = TutorialBox("Hand", &strip->transform(), {0, 0}, {150, 150});
  hand->GetComponent<RectTransform>()->pivot = {0.4f, 0.95f};
  Sprite(*hand, "tutorial-hand");
  hand->AddComponent<MoveHand>()->_speed = 2;
  Caption("JoystickTutorialText", &go->transform(), {0, -340}, "Drag anywhere to move");
  // Nothing is switched off here, unlike in BuildHand, because JoystickTutorialUI hides its own
  // object in Awake.
  return go->AddComponent<JoystickTutorialUI>();
}

TutorialViewModel* BuildTutorialScreen(ViewStack& stack) {
  GameObject* go = TutorialPanel("TutorialViewModel", &stack.transform());
  auto* screen = go->AddComponent<TutorialViewModel>();
  screen->_aimingTutorialUI = BuildHand(&go->transform());
  screen->_joystickTutorialUI = BuildJoystickLesson(&go->transform());
  go->SetActive(false);
  stack.PushViewModel(screen);
  return screen;
}

// As the circle transition: the screen darkens everywhere but the hole, and only the widget
// in the hole can be pressed.
ScreenTutorialViewModel* BuildHighlight(ViewStack& stack) {
  GameObject* go = TutorialPanel("ScreenTutorialViewModel", &stack.transform());
  Image* hole = AddHoleMask(go->transform(), Color{0, 0, 0, 0.6f});
  GameObject* pointer = TutorialBox("Pointer", &go->transform(), {0, 0}, {120, 120});
  // The pivot is at the middle of the bottom edge, so the position the highlight gives the pointer
  // is where its lower end stands, with the drawing above it.
  pointer->GetComponent<RectTransform>()->pivot = {0.5f, 0};
  Sprite(*pointer, "tutorial-pointer");
  auto* highlight = go->AddComponent<ScreenTutorialViewModel>();
  highlight->_transitionParent = go->GetComponent<RectTransform>();
  // The size this image has when the highlight first runs Init is kept as the open size, to which
  // the closing transition returns.
  highlight->_maskImage = hole;
  highlight->_pointerRectTransform = pointer->GetComponent<RectTransform>();
  highlight->_pointerCanvasGroup = pointer->AddComponent<CanvasGroup>();
  pointer->SetActive(false);
  go->SetActive(false);
  stack.PushViewModel(highlight);
  return highlight;
}

}  // namespace

TutorialService* BuildTutorials(ViewStack& stack) {
  auto& world = World::Current();
  world.BeginConstruction();
  if (!stack.HasViewModel<TutorialViewModel>()) BuildTutorialScreen(stack);
  if (!stack.HasViewModel<ScreenTutorialViewModel>()) BuildHighlight(stack);
  // The service is created on each call, while the screens above are reused when the stack has
  // them.
  GameObject* go = GameObject::Create("TutorialService");
  auto* service = go->AddComponent<TutorialService>();
  auto* aiming = GameObject::Create("AimingTutorial", &go->transform())->AddComponent<AimingTutorial>();
  // The type has to be set here, as it defaults to None: the service reports it as the active
  // lesson and compares it before starting one.
  aiming->_type = TutorialType::Aiming;
  auto* held = GameObject::Create("HeldAbilityTutorial", &go->transform())->AddComponent<HeldAbilityTutorial>();
  held->_type = TutorialType::HeldAbility;
  service->_aimingTutorial = aiming;
  service->_heldAbilityTurotial = held;
  world.EndConstruction();
  return service;
}

}  // namespace Quenzo
