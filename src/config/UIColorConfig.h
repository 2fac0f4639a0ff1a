/*
 * Holds a set of UI colours as plain public fields, each with a built-in starting value. FromJson
 * builds a palette from a JSON record, and Members ties each JSON name to its field. Assigning a
 * colour does not notify anyone, so code that changes one has to call Refresh afterwards for
 * subscribers to repaint.
 */
#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Quenzo {

// The palette that screens colour themselves from.
class UIColorConfig : public ConfigAsset {
 public:
  // Screens subscribe to repaint when the palette is refreshed.
  engine::Event<> UpdateUIVisuals;

  engine::Color PrimaryColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color SecondaryColor{0, 0, 1, 1};
  engine::Color TertiaryColor{1, 0.92156863f, 0.015686275f, 1};
  engine::Color PrimaryButtonColor{0, 1, 1, 1};
  engine::Color SecondaryButtonColor{0, 0, 1, 1};
  engine::Color TertiaryButtonColor{1, 0.92156863f, 0.015686275f, 1};
  engine::Color GreenButtonColor{0, 1, 0, 1};
  engine::Color RedButtonColor{1, 0, 0, 1};
  engine::Color BlueButtonColor{0, 0, 1, 1};
  engine::Color YellowButtonColor{1, 0.92156863f, 0.015686275f, 1};

  // Raises UpdateUIVisuals when anyone listens.
  void Refresh();

  static std::shared_ptr<UIColorConfig> FromJson(const nlohmann::json& j);

  // A new colour needs an entry here besides its field, under the name the JSON uses.
  // UpdateUIVisuals is left out because it holds listeners, not palette data.
  static constexpr auto Members() {
    return MemberTable(Field("PrimaryColor", &UIColorConfig::PrimaryColor),
                       Field("SecondaryColor", &UIColorConfig::SecondaryColor),
                       Field("TertiaryColor", &UIColorConfig::TertiaryColor),
                       Field("PrimaryButtonColor", &UIColorConfig::PrimaryButtonColor),
                       Field("SecondaryButtonColor", &UIColorConfig::SecondaryButtonColor),
                       Field("TertiaryButtonColor", &UIColorConfig::TertiaryButtonColor),
                       Field("GreenButtonColor", &UIColorConfig::GreenButtonColor),
                       Field("RedButtonColor", &UIColorConfig::RedButtonColor),
                       Field("BlueButtonColor", &UIColorConfig::BlueButtonColor),
                       Field("YellowButtonColor", &UIColorConfig::YellowButtonColor));
  }
};

}  // namespace Quenzo
