#pragma once
// One emote of the emote panel; choosing an emote sends nothing yet.
#include <string>

#include "engine/core/Component.h"

namespace Quenzo {

class EmoteButton : public engine::Component {
 public:
  std::string emote;
};

}  // namespace Quenzo
