#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

// A quest's levels as a row of icons, shown by the level complete screen (which plays the
// icons' clips) and laid out by the overworld and the quest information screen. In a quest
// the rows hold six icons each and run in snake order; outside one every icon shares the
// first grid, which wraps by its width.
class LevelProgressIcons : public engine::Component {
 public:
  static constexpr int cIconsPerRow = 6;

  struct Grid {
    // The number the grid's parent is named with: 0, then 2, 3, 4 ...
    int rowNumber = 0;
    bool startsUpperRight = false;
    float topInset = 0;
    int icons = 0;
  };
  static std::vector<Grid> Layout(int levelCount, bool inQuest);

  void Awake() override;
  void Init(int totalLevels);
  void Play(int index, const std::string& clip);
  int Count() const { return static_cast<int>(_icons.size()); }
  const std::string& ClipOf(int index) const { return _clips.at(index); }
  engine::RectTransform* Icon(int index) const;

 private:
  std::vector<engine::Ref<engine::Image>> _icons;
  std::vector<std::string> _clips;
};

}  // namespace Quenzo
