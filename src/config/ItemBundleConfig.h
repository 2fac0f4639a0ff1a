#pragma once
#include <memory>

#include "config/ConfigRecord.h"
#include "config/ItemConfig.h"

namespace Quenzo {

// A quantity of one level-1 item, offered as one thing.
class ItemBundleConfig : public ItemConfig {
 public:
  std::shared_ptr<Quenzo::ItemConfig> ItemConfig;
  int Quantity = 1;
  float AppearWeight = 1;

  // Authoring check: a bundle holds only level-1 items.
  static bool MustBeLevel1(const Quenzo::ItemConfig* itemConfig);

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(ItemConfig::Members(), Field("ItemConfig", &ItemBundleConfig::ItemConfig),
                  Field("Quantity", &ItemBundleConfig::Quantity),
                  Field("AppearWeight", &ItemBundleConfig::AppearWeight));
  }
};

}  // namespace Quenzo
