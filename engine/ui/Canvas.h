#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDraw.h"

namespace engine {

// The root of a tree of widgets drawn over the scene. Its canvas units scale to the screen
// from a reference resolution, matching width, height or a blend of the two.
class Canvas : public Component {
 public:
  enum class ScreenMatchMode {
    MatchWidthOrHeight,
    // The reference rectangle always fits: a screen of another shape widens or heightens
    // the canvas instead of cutting its sides off.
    Expand,
  };

  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  void OnEnable() override;
  // The enabled root canvases on active objects of the current world, in the order a walk of
  // the world meets them.
  static std::vector<Canvas*> RootCanvases();

  Vector2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.5f;  // 0: width, 1: height; read in MatchWidthOrHeight mode
  // Pixels per canvas unit when above zero, instead of the reference resolution's.
  float scaleFactorOverride = 0.0f;
  int sortingOrder = 0;

  float scaleFactor() const;
  // The canvas in its own units: (0, 0) to the screen's size over the scale factor.
  Rect canvasRect() const;
  bool isRootCanvas() const;
};

// Fades and gates everything beneath it.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips what is beneath it to its rectangle, for drawing and for pointer hits.
class RectMask2D : public Component {};

}  // namespace engine
