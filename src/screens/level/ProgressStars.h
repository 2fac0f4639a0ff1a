#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class QuestConfig;

// One star of a row: white while locked, yellow once unlocked.
class ProgressStarUI : public engine::Component {
 public:
  static const engine::Color cLockedColor;
  static const engine::Color cUnlockedColor;
  static constexpr const char* cLockedSprite = "star-empty";
  static constexpr const char* cUnlockedSprite = "star-complete";

  void Awake() override;
  void Init(float xPosition);
  void Unlock(bool doAnimation);
  bool Unlocked() const { return _unlocked; }
  engine::Color Colour() const { return _image->color; }

 private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _unlocked = false;
};

// The level complete screen's star row and the quest's star total.
class ProgressStarUIManager : public engine::Component {
 public:
  void Awake() override;
  void ResetProgressStarUI();
  void ResetStarText();
  void EnableProgressStarEmbeds();
  void EnableProgressStarUI(int star);
  void SetTotalStarsEarnedForQuest(int star);
  // The unlock sound's name for a 1-based star number.
  static std::string StarUnlockedSound(int starNumber);
  void PlayStarUnlockedSoundEffect(int starNumber);

  engine::RectTransform& Rect() const { return *_rect; }
  const std::string& TotalStarsText() const { return _totalStarsText->text; }
  bool StarShowing(int index) const;
  bool EmbedsShowing() const;
  // The quest's star count and its caption.
  bool TotalStarsShowing() const;
  const std::string& LastSound() const { return _lastSound; }

 private:
  engine::Ref<engine::RectTransform> _rect;
  std::vector<engine::Ref<ProgressStarUI>> _progressStarUIs;
  std::vector<engine::Ref<engine::Image>> _progressStarEmbeds;
  engine::Ref<engine::Text> _totalStarsText;
  std::vector<engine::Ref<engine::GameObject>> _totalStarsParts;
  std::string _lastSound;
};

// The quest star text: "shown / 3L". `star` is the number of stars revealed so far on the
// level complete screen, `levelStars` the level's own stars, `questStars` the quest's total
// (the level's included) and `levels` the quest's level count.
std::string QuestStarsText(int star, int levelStars, int questStars, int levels);

// Lights every star it holds, one after the other, a second after it starts.
class ProgressStarManager : public engine::Component {
 public:
  void Start() override;
  std::vector<engine::Ref<ProgressStarUI>> _progressStarUis;

 private:
  engine::Routine UnlockRoutine(int index);
};

// A row of small star images for the current level's recorded stars.
class ProgressStars : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Init();
  void SetProgressStars(int starCount);
  bool StarEnabled(int index) const;
  std::vector<engine::Ref<engine::Image>> _starImages;

 private:
  int _totalLevelStars = 0;
};

}  // namespace Quenzo
