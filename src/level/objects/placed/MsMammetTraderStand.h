#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/MsMammetTraderData.h"

namespace Quenzo {

class LevelSectionObjects;
class SpawnableObjectsData;
struct ObjectPlacing;

// The record holder of a soup trader, health or attack, whose pot the trader drinks from.
class MsMammetTraderStand : public PlacedObject<MsMammetTraderData> {
 public:
  static constexpr const char* cHealthListName = "MsMammetHealthTraderData";
  static constexpr const char* cAttackListName = "MsMammetAttackTraderData";
  static constexpr const char* cHealthTemplate = "MsMammetHealthTrader";
  static constexpr const char* cAttackTemplate = "MsMammetAttackTrader";

  bool IsAttackTrader() const { return _attack; }
  void TakeFreeSip() { _data.TakenFreeSip = true; }
  void EmptyPot() { _data.TraderUnlocked = true; }

  // Build the section's records of each kind.
  static void PlaceHealthTraders(ObjectPlacing& placing);
  static void PlaceAttackTraders(ObjectPlacing& placing);
  // Writes both kinds' live stands into the record's lists.
  static void RecordAll(const LevelSectionObjects& objects, SpawnableObjectsData& record);

 private:
  static void PlaceAll(ObjectPlacing& placing, bool attack);
  bool _attack = false;
};

}  // namespace Quenzo
