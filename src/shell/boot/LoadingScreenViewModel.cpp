/*
 * Builds the loading cover in code and moves it with the boot chain's progress. Awake creates the
 * canvas, bar and labels that the other methods write to, so it has to run first. Update eases one
 * value towards the controller's progress and derives both the bar's width and the percentage from
 * it. Show and Hide fade the whole cover through its canvas group.
 */
#include "shell/boot/LoadingScreenViewModel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

namespace {
constexpr float cLoadingBarWidth = 700;
}

void LoadingScreenViewModel::Awake() {
  if (!GetComponent<engine::RectTransform>()) gameObject().AddComponent<engine::RectTransform>();
  // Above the game's screens, below the developer panel.
  gameObject().AddComponent<engine::Canvas>()->sortingOrder = 90;
  _canvasGroup = UiKit::Group(gameObject());
  _canvasGroup->blocksRaycasts = false;
  engine::Image* cover = UiKit::Panel(transform(), "Cover", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.09f, 0.11f, 0.16f, 1});
  cover->GetComponent<engine::RectTransform>()->Stretch();
  auto* track =
      UiKit::Panel(transform(), "LoadingBar", {0.5f, 0.4f}, {0, 0}, {cLoadingBarWidth, 36}, {0.2f, 0.22f, 0.3f, 1});
  _loadingBar = UiKit::Panel(track->transform(), "Fill", {0, 0.5f}, {0, 0}, {0, 36}, {0.96f, 0.79f, 0.27f, 1});
  auto* text = UiKit::Rect(transform(), "LoadingText", {0.5f, 0.4f}, {0, 70}, {400, 70});
  _loadingText = UiKit::Label(text->transform(), "0%", 48);
  auto* version = UiKit::Rect(transform(), "AppVersion", {0.5f, 0}, {0, 60}, {600, 50});
  _appVersion = UiKit::Label(version->transform(), "", 28, engine::TextAnchor::MiddleCenter, {0.6f, 0.62f, 0.7f, 1});
  // Runs after the last label is made, because the loop reaches just the graphics that exist by
  // then.
  for (auto* graphic : GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
}

void LoadingScreenViewModel::Start() {
  _loadingValue = 0;
  _loadingController = Service<LoadingController>::Get();
  std::string version = engine::Application::version();
  // The lambda takes an unsigned char because tolower is undefined for negative values; "1.2.0B"
  // is shown as "v1.2.0b".
  std::transform(version.begin(), version.end(), version.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  _appVersion->text = "v" + version;
}

void LoadingScreenViewModel::Update() {
  // The controller may not have been registered yet when Start ran, so the lookup is repeated
  // until it succeeds.
  if (!_loadingController) _loadingController = Service<LoadingController>::Get();
  auto* levels = Service<LevelController>::Get();
  const bool loading = (_loadingController && _loadingController->IsLoading()) || (levels && levels->IsLoading());
  if (!loading || !_loadingController) return;
  _targetLoadingPercent = _loadingController->LoadingProgress();
  // A quarter of the way each frame: the bar never jumps.
  _loadingValue += (_targetLoadingPercent - _loadingValue) * 0.25f;
  // With a target of 1 the first frames give 0.25, 0.4375 and 0.578, shown as 25%, 43% and 57%
  // because the cast drops the fraction.
  _loadingText->text = std::to_string(static_cast<int>(_loadingValue * 100)) + "%";
  // Anchored at the track's left end by its centre: it grows to the right.
  if (auto* rt = _loadingBar->GetComponent<engine::RectTransform>()) {
    // At 0.25 the fill is 175 wide with its centre at 87.5, which keeps its left edge at 0.
    rt->sizeDelta.x = cLoadingBarWidth * std::clamp(_loadingValue, 0.0f, 1.0f);
    rt->anchoredPosition.x = rt->sizeDelta.x * 0.5f;
  }
}

void LoadingScreenViewModel::Show() {
  gameObject().SetActive(true);
  engine::Tween::KillTweensOf(_canvasGroup.Get());
  UiKit::Fade(*_canvasGroup, 1, cFadeTime);
}

void LoadingScreenViewModel::Hide() {
  engine::Tween::KillTweensOf(_canvasGroup.Get());
  // The fade outlasts this call, so the callback holds a Ref and tests it: the object may be gone
  // by then.
  engine::Ref<engine::GameObject> self(&gameObject());
  UiKit::Fade(*_canvasGroup, 0, cFadeTime).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace Quenzo
