/*
 * Shows short texts that hover over moving objects, using a fixed set of bubbles built once and
 * reused. The manager takes a free bubble, marks it as taken and starts it at once or after a
 * delay. From then on the bubble runs itself: it tracks its target each frame and goes back to the
 * pool when its time is up or its target is gone. The in-use mark is what ties the two classes
 * together: it covers the delay as well as the time on screen.
 */
#include "screens/hud/SpeechBubbles.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void SpeachBubbleUI::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  _rectTransform->anchorMin = _rectTransform->anchorMax = {0, 0};
  _rectTransform->pivot = {0.5f, 0};
  _rectTransform->sizeDelta = {320, 90};
  auto* back = gameObject().AddComponent<Image>();
  back->color = Color{1, 1, 1, 0.92f};
  back->raycastTarget = false;
  _text = UiKit::Label(transform(), "", 30, TextAnchor::MiddleCenter, Color{0.1f, 0.1f, 0.15f, 1});
}

void SpeachBubbleUI::Init(Transform* followTransform, const std::string& text, float duration) {
  // Switched on before the text is set, since _text is made in Awake. The clock starts here and
  // not at the request: with a delay of 1 and a duration of 2 the bubble goes about 3 seconds
  // after it was asked for.
  gameObject().SetActive(true);
  _duration = duration;
  _text->text = text;
  _followTransform = followTransform;
  _timeOfShow = Time::time();
  _initiated = true;
  // Placed right away, so the bubble does not appear for a frame where its last target stood.
  Follow();
}

float SpeachBubbleUI::TimeSinceShow() const { return Time::time() - _timeOfShow; }

void SpeachBubbleUI::Update() {
  if (!_initiated) return;
  if (!_followTransform) {
    Despawn();
    return;
  }
  Follow();
  if (TimeSinceShow() > _duration) Despawn();
}

// Turns the world point into canvas units counted from the lower left corner, which is why Awake
// puts both anchors at {0, 0}. With viewport x 0.5, a screen 1080 wide and a scale factor of 0.5,
// x becomes 0.5 * 1080 / 0.5 = 1080. Without a camera or canvas the bubble stays where it was.
void SpeachBubbleUI::Follow() {
  Camera* camera = Camera::main();
  auto* canvas = _rectTransform->rootCanvas();
  if (!camera || !canvas || !_followTransform) return;
  Vector3 viewport = camera->WorldToViewportPoint(_followTransform->position() + Vector3(0, 0.25f, 0));
  float scale = canvas->scaleFactor();
  if (scale <= 0) scale = 1;
  _rectTransform->anchoredPosition = {viewport.x * static_cast<float>(Screen::width()) / scale,
                                      viewport.y * static_cast<float>(Screen::height()) / scale};
}

void SpeachBubbleUI::Despawn() {
  _initiated = false;
  _inUse = false;
  _followTransform = nullptr;
  gameObject().SetActive(false);
}

SpeachBubbleUIManager::~SpeachBubbleUIManager() { OnDestroy(); }

void SpeachBubbleUIManager::OnDestroy() { Service<EnemySpeech>::Unregister(this); }

void SpeachBubbleUIManager::Awake() {
  // The newest battle canvas wins.
  Service<EnemySpeech>::Register(this, true);
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  for (int i = 0; i < cPoolSize; ++i) {
    auto* go = GameObject::Create("SpeachBubbleUI", &transform());
    go->AddComponent<RectTransform>();
    auto* bubble = go->AddComponent<SpeachBubbleUI>();
    go->SetActive(false);
    _pool.emplace_back(bubble);
  }
}

SpeachBubbleUI* SpeachBubbleUIManager::ShowSpeachBubble(Transform* followTransform, const std::string& text,
                                                        float duration, float delay) {
  SpeachBubbleUI* bubble = nullptr;
  for (auto& candidate : _pool)
    if (candidate && !candidate->InUse()) {
      bubble = candidate.Get();
      break;
    }
  if (!bubble) return nullptr;
  // Marked before any wait, so a second request during the delay picks another bubble.
  bubble->Take();
  bubble->gameObject().SetActive(false);
  if (delay > 0)
    StartRoutine(InitAfterRoutine(Ref<SpeachBubbleUI>(bubble), Ref<Transform>(followTransform), text, duration, delay));
  else
    bubble->Init(followTransform, text, duration);
  return bubble;
}

// The arguments come by value because the routine outlives the call that started it; references
// could dangle after the wait. Both Refs are tested again afterwards, as either object may have
// been destroyed meanwhile.
Routine SpeachBubbleUIManager::InitAfterRoutine(Ref<SpeachBubbleUI> bubble, Ref<Transform> follow, std::string text,
                                                float duration, float delay) {
  co_await WaitForSeconds(delay);
  if (!bubble) co_return;
  if (!follow) {
    // Without this the bubble would keep its in-use mark and be lost to the pool.
    bubble->Despawn();
    co_return;
  }
  bubble->Init(follow.Get(), text, duration);
}

int SpeachBubbleUIManager::BubblesInUse() const {
  int n = 0;
  for (const auto& bubble : _pool)
    if (bubble && bubble->InUse()) ++n;
  return n;
}

}  // namespace Quenzo
