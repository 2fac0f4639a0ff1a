#pragma once
#include <functional>
#include <memory>
#include <string>

#include "config/ItemTier.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "screens/ScreenOpener.h"

namespace Quenzo {

class AllEquipmentConfig;
class Character;
class CharacterEquipment;
class EquipmentConfig;

// Builds the equipment screens on the main view stack, with the stage the page shows.
void AttachEquipmentScreens();
// The equipment screens `--show-screen` can open once the home shows.
void RegisterEquipmentScreenKinds(ScreenKindRegistry& screens, const std::function<bool()>& homeUp);

// What the equipment screens read, each null while absent.
Character* PlayerHero();
CharacterEquipment* HeroEquipment();
const AllEquipmentConfig* EquipmentCatalogue();
std::shared_ptr<EquipmentConfig> EquipmentConfigOf(const ClientServerShared::CharacterEquipmentData& item);
// The slot icon of a type, from the catalogue.
std::string TypeIconOf(EquipmentType type);
// The object is switched on (its parents aside).
inline bool ObjectShown(const engine::GameObject* go) { return go && go->activeSelf(); }
// Writes the save to disk (one write for one action on the screens).
void CommitEquipmentChange();

// The equipment lesson's pointer: the screen darkens but for `target`, which alone takes
// presses, and the pointer shows once the hole is around it (then `onInPosition` runs).
void PointEquipmentLessonAt(engine::RectTransform* target, float delay, float extraHeight,
                            std::function<void()> onInPosition);
// The lesson's darkened screen goes, when it is up.
void EndEquipmentLessonPointer();
bool EquipmentLessonPointerShown();

}  // namespace Quenzo
