/*
 * Stores one trade offer: its place, whether the trade is complete and its optional reward, all
 * named by the key table.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/ResourceQuantityData.h"
#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class DevilTraderOffer;

class TradeOfferData {
 public:
  engine::Vector3 Position, Rotation;
  bool TradeComplete = false;
  // Empty when the offer carries no reward, so test it before reading.
  std::optional<ResourceQuantityData> Reward;
  TradeOfferData() = default;
  // The live side of this record is a DevilTraderOffer; the two names differ.
  explicit TradeOfferData(const DevilTraderOffer* live);
  static constexpr auto Members() {
    using R = TradeOfferData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("TradeComplete", &R::TradeComplete), ObjectRecords::F<R>("Reward", &R::Reward));
  }
};

}  // namespace Quenzo
