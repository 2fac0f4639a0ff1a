/*
 * Turns an ease's configured name into the engine's value by searching a fixed table from top to
 * bottom. The match is exact, so "outquart" is unknown where "OutQuart" is found, and an unknown
 * name is logged before the fallback is returned.
 */
#include "foundation/EaseNames.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Quenzo {

engine::Ease EaseFromName(std::string_view name, engine::Ease fallback) {
  using E = engine::Ease;
  // The size must follow the entries: too small does not compile, and too large adds slots with an
  // empty name, which an empty `name` would then match instead of reaching the fallback.
  static constexpr std::array<std::pair<std::string_view, E>, 32> cNames = {{
      {"Unset", E::Default},
      {"Linear", E::Linear},
      {"InSine", E::InSine},
      {"OutSine", E::OutSine},
      {"InOutSine", E::InOutSine},
      {"InQuad", E::InQuad},
      {"OutQuad", E::OutQuad},
      {"InOutQuad", E::InOutQuad},
      {"InCubic", E::InCubic},
      {"OutCubic", E::OutCubic},
      {"InOutCubic", E::InOutCubic},
      {"InQuart", E::InQuart},
      {"OutQuart", E::OutQuart},
      {"InOutQuart", E::InOutQuart},
      {"InQuint", E::InQuint},
      {"OutQuint", E::OutQuint},
      {"InOutQuint", E::InOutQuint},
      {"InExpo", E::InExpo},
      {"OutExpo", E::OutExpo},
      {"InOutExpo", E::InOutExpo},
      {"InCirc", E::InCirc},
      {"OutCirc", E::OutCirc},
      {"InOutCirc", E::InOutCirc},
      {"InBack", E::InBack},
      {"OutBack", E::OutBack},
      {"InOutBack", E::InOutBack},
      {"InElastic", E::InElastic},
      {"OutElastic", E::OutElastic},
      {"InOutElastic", E::InOutElastic},
      {"InBounce", E::InBounce},
      {"OutBounce", E::OutBounce},
      {"InOutBounce", E::InOutBounce},
  }};
  for (const auto& [n, e] : cNames)
    if (n == name) return e;
  engine::Log::Error("[EaseFromName] Unknown ease '" + std::string(name) + "'");
  return fallback;
}

}  // namespace Quenzo
