/*
 * Holds two buildings for one spot and keeps at most one of them active, so a spot can change
 * between tower and castle without being rebuilt. Build has to run first, then InitTower or
 * InitCastle picks the building and passes on its level. The remaining calls go to whichever
 * building Shown finds active, and do nothing or give a zero vector when there is none.
 */
#include "progression/LevelSpot.h"

#include "engine/core/GameObject.h"
#include "progression/LevelSpotBuilding.h"
#include "progression/LevelSpotCastle.h"

namespace Quenzo {

using namespace engine;

void LevelSpot::Build() {
  auto* tower = GameObject::Create("Tower", &transform());
  _tower = tower->AddComponent<LevelSpotBuilding>();
  _tower->Build(false);
  auto* castle = GameObject::Create("Castle", &transform());
  _castle = castle->AddComponent<LevelSpotBuilding>();
  _castle->Build(true);
  // The chest sits on the castle's own object, so it is shown and hidden together with the castle
  // building.
  _chest = castle->AddComponent<LevelSpotCastle>();
  _chest->Build();
  // Both start hidden, so Shown gives null until one of the Init calls has run.
  tower->SetActive(false);
  castle->SetActive(false);
}

void LevelSpot::InitTower(int level, bool active) {
  // Does nothing before Build has made the two buildings.
  if (!_tower || !_castle) return;
  _castle->gameObject().SetActive(false);
  _tower->gameObject().SetActive(true);
  _tower->Init(level, active);
}

void LevelSpot::InitCastle(int level, bool active) {
  if (!_tower || !_castle) return;
  _tower->gameObject().SetActive(false);
  _castle->gameObject().SetActive(true);
  _castle->Init(level, active);
}

LevelSpotBuilding* LevelSpot::Shown() const {
  if (_tower && _tower->gameObject().activeSelf()) return _tower.Get();
  if (_castle && _castle->gameObject().activeSelf()) return _castle.Get();
  return nullptr;
}

void LevelSpot::ShowSelected(bool selected) {
  if (auto* shown = Shown()) shown->ShowSelected(selected);
}

void LevelSpot::Break() {
  if (auto* shown = Shown()) shown->Break();
}

void LevelSpot::Reset() {
  if (auto* shown = Shown()) shown->Reset();
}

Vector3 LevelSpot::GetLineEndPoint() const {
  auto* shown = Shown();
  // A world position from the building; zero here means that no building is shown, not a place on
  // the path.
  return shown ? shown->LineEndPoint() : Vector3::zero;
}

Vector3 LevelSpot::GetCircleTransitionPoint() const {
  auto* shown = Shown();
  return shown ? shown->CircleTransitionPoint() : Vector3::zero;
}

}  // namespace Quenzo
