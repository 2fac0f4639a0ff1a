#pragma once
#include <string>
#include <vector>

#include "enemies/EnemySpeech.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

// A short line of text that follows an object in the level for a while (game time).
class SpeachBubbleUI : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void Init(engine::Transform* followTransform, const std::string& text, float duration);
  void Despawn();

  // Taken from the pool (also while waiting out its delay) until it despawns.
  bool InUse() const { return _inUse; }
  void Take() { _inUse = true; }
  bool Initiated() const { return _initiated; }
  float TimeSinceShow() const;
  const std::string& Text() const { return _text->text; }
  engine::Vector2 AnchoredPosition() const { return _rectTransform->anchoredPosition; }

 private:
  void Follow();
  engine::Ref<engine::Text> _text;
  bool _initiated = false;
  bool _inUse = false;
  float _timeOfShow = 0;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Transform> _followTransform;
  float _duration = 1;
};

// Hands out pooled bubbles; the enemies' bubbles while it lives.
class SpeachBubbleUIManager : public engine::Component, public EnemySpeech {
 public:
  static constexpr int cPoolSize = 8;

  ~SpeachBubbleUIManager() override;
  void Awake() override;
  void OnDestroy() override;
  void ShowBubble(engine::Transform* follow, const std::string& text, float duration, float delay) override {
    ShowSpeachBubble(follow, text, duration, delay);
  }
  // The bubble that will show (after `delay` seconds), or null when every bubble is in use.
  SpeachBubbleUI* ShowSpeachBubble(engine::Transform* followTransform, const std::string& text, float duration,
                                   float delay);
  int BubblesInUse() const;

 private:
  engine::Routine InitAfterRoutine(engine::Ref<SpeachBubbleUI> bubble, engine::Ref<engine::Transform> follow,
                                   std::string text, float duration, float delay);
  std::vector<engine::Ref<SpeachBubbleUI>> _pool;
};

}  // namespace Quenzo
