/*
 * Plays the chest opening for one or several items, built from simple shapes in code. Create makes
 * both chests, a glow and a particle burst under one object. Each item then runs through
 * OpenChestRoutine, which opens the matching chest in the item's tier colour, offers the item on
 * the selection screen and waits until that offer is over. The two Begin routines add a pause
 * after each item and report completion once at the end.
 */
#include "screens/gacha/ChestGachaSequence.h"

#include <memory>

#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/ItemConfig.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Figure.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "shell/presentation/SoundController.h"

namespace Quenzo {

using namespace engine;

namespace {

// The turn is about the hinge's x axis and goes past a right angle, so the open lid leans beyond
// upright.
constexpr float cLidOpenDegrees = -110;

// A box with a hinged lid, banded in `trim`.
GameObject* BuildChest(Transform& parent, const char* name, Color body, Color trim, Ref<Transform>& lid) {
  namespace Figure = engine::Figure;
  auto* chest = GameObject::Create(name, &parent);
  auto& t = chest->transform();
  Figure::Part(t, "Body", PrimitiveType::Box, {0, 0.4f, 0}, {1.4f, 0.8f, 0.9f}, body);
  // The bands are 0.02 taller and deeper than the body, so they stand out by 0.01 on each side
  // instead of sharing its faces.
  for (float x : {-0.5f, 0.5f}) Figure::Part(t, "Band", PrimitiveType::Box, {x, 0.4f, 0}, {0.12f, 0.82f, 0.92f}, trim);
  // The hinge lies on the body's top back edge: 0.4 + 0.8 / 2 = 0.8 up and 0.9 / 2 = 0.45 back.
  // The lid is set 0.45 forward of it, so turning the hinge swings the lid about that edge.
  auto& hinge = Figure::Joint(t, "LidHinge", {0, 0.8f, -0.45f})->transform();
  Figure::Part(hinge, "Lid", PrimitiveType::Box, {0, 0.15f, 0.45f}, {1.42f, 0.3f, 0.92f}, body);
  Figure::Part(hinge, "Lock", PrimitiveType::Box, {0, 0.02f, 0.92f}, {0.18f, 0.22f, 0.06f}, trim);
  lid = &hinge;
  return chest;
}

}  // namespace

ChestGachaSequence* ChestGachaSequence::Create(Transform& parent) {
  auto* go = GameObject::Create("ChestGachaSequence", &parent);
  auto* sequence = go->AddComponent<ChestGachaSequence>();
  Ref<Transform> woodLid, goldLid;
  sequence->_woodenChest =
      BuildChest(go->transform(), "WoodenChest", {0.55f, 0.35f, 0.18f, 1}, {0.35f, 0.33f, 0.36f, 1}, woodLid);
  sequence->_goldChest =
      BuildChest(go->transform(), "GoldChest", {0.95f, 0.75f, 0.25f, 1}, {0.7f, 0.45f, 0.1f, 1}, goldLid);
  sequence->_goldChest->SetActive(false);
  // One lid opens: the chest shown decides which (see OpenChestRoutine).
  sequence->_lid = woodLid;
  sequence->_glow =
      Figure::Part(go->transform(), "Glow", PrimitiveType::Sphere, {0, 1.0f, 0}, {1.1f, 0.5f, 0.8f}, Color::white);
  sequence->_glow->SetActive(false);
  auto* burstObject = GameObject::Create("Burst", &go->transform());
  burstObject->transform().SetLocalPosition({0, 1.0f, 0});
  auto* burst = burstObject->AddComponent<ParticleSystem>();
  // The burst neither loops nor starts by itself; it fires when OpenChestRoutine calls Play.
  burst->main.loop = false;
  burst->main.playOnAwake = false;
  burst->main.duration = 0.6f;
  burst->main.startLifetime = 0.8f;
  burst->main.startSpeed = 3;
  burst->main.startSize = 0.2f;
  burst->emission.burstCount = 30;
  burst->shape.shapeType = ParticleSystemShapeType::Hemisphere;
  burst->shape.radius = 0.4f;
  sequence->_burst = burst;
  // Done last, when all the parts exist, so that they all take the parent's layer.
  go->SetLayerRecursively(parent.gameObject().layer());
  return sequence;
}

// The item and callback are taken by value because a coroutine keeps its own copies across waits,
// while a reference could outlive its target.
Routine ChestGachaSequence::BeginSequenceForSingleItem(std::shared_ptr<ItemConfig> item, bool isGoldChest,
                                                       OnComplete onComplete) {
  co_await OpenChestRoutine(std::move(item), isGoldChest);
  co_await WaitForSeconds(cBetweenItemsSeconds);
  if (onComplete) onComplete();
}

// Items run strictly one after another. An empty list completes at once, and a null entry opens
// nothing but still takes the pause.
Routine ChestGachaSequence::BeginSequenceForMultipleItems(std::vector<std::shared_ptr<ItemConfig>> items,
                                                          bool isGoldChest, OnComplete onComplete) {
  for (auto& item : items) {
    co_await OpenChestRoutine(item, isGoldChest);
    co_await WaitForSeconds(cBetweenItemsSeconds);
  }
  if (onComplete) onComplete();
}

Routine ChestGachaSequence::OpenChestRoutine(std::shared_ptr<ItemConfig> item, bool isGoldChest) {
  if (!item) co_return;
  auto* sound = Service<SoundController>::Get();
  if (sound) sound->FadeOutThemeSong(0.5f);
  if (_woodenChest) _woodenChest->SetActive(!isGoldChest);
  if (_goldChest) _goldChest->SetActive(isGoldChest);
  GameObject* chest = isGoldChest ? _goldChest.Get() : _woodenChest.Get();
  // Looks the hinge up by the name BuildChest gave it, so the two strings must match. If nothing
  // is found, the previous lid stays in use.
  if (auto* hinge = chest ? chest->transform().Find("LidHinge") : nullptr) _lid = hinge;
  const Color colour = AllEquipmentConfig::TierColourOf(item->ItemTier);
  if (auto* lid = _lid.Get()) {
    // The lid is shut before the tween starts, so each item begins with a closed chest.
    lid->SetLocalEulerAngles(Vector3::zero);
    Tween::LocalRotate(*lid, {cLidOpenDegrees, 0, 0}, cLidOpenSeconds).SetEase(Ease::OutBack);
  }
  if (auto* glow = _glow.Get()) {
    glow->SetActive(true);
    if (auto* renderer = glow->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(Figure::Paint(colour));
    // The glow starts small and grows to the size it was built with, in the same time as the lid
    // takes to open.
    glow->transform().SetLocalScale(Vector3{0.2f, 0.1f, 0.2f});
    Tween::Scale(glow->transform(), Vector3{1.1f, 0.5f, 0.8f}, cLidOpenSeconds).SetEase(Ease::OutBack);
  }
  if (auto* burst = _burst.Get()) {
    burst->main.startColor = colour;
    burst->Play();
  }
  if (sound) sound->PlaySFXFromString("SFX-Chest-Open");
  // The extra 0.1 seconds lets the lid's tween finish before the selection screen comes up.
  co_await WaitForSeconds(cLidOpenSeconds + 0.1f);

  auto* screen = PushScreenToTop<ItemSelectionViewModel>();
  if (!screen) {
    Log::Error("[ChestGachaSequence] No item selection screen to show the item on");
    // The scene is reset here too, but the item is not added to _itemsDone.
    EndSequence();
    co_return;
  }
  // Shared with the screen's callback, which may outlive this routine.
  auto done = std::make_shared<bool>(false);
  Ref<ChestGachaSequence> self(this);
  screen->OfferSingleItem(item, item->ItemTier, false, [self, done] {
    // The screen is searched for again when the callback runs, so no pointer to it has to be kept.
    if (auto* shown = FindScreen<ItemSelectionViewModel>()) shown->Hide();
    // The item was granted at the purchase; its place in the save is kept now.
    GrantCommits::Request();
    if (self) self->EndSequence();
    *done = true;
  });
  // Closed some other way, the item is done as well: the scene never stays on for ever.
  Ref<ItemSelectionViewModel> shownScreen(screen);
  // The Ref is tested before the screen is asked anything, as the screen may be destroyed between
  // frames. A withdrawn offer or a switched-off screen also ends the wait.
  while (!*done && shownScreen && shownScreen->SingleItemOffer() && shownScreen->gameObject().activeSelf())
    co_await NextFrame();
  // The callback has already reset the scene when `done` is set, so this covers only the other
  // ways out.
  if (!*done) EndSequence();
  ++_itemsDone;
}

void ChestGachaSequence::EndSequence() {
  if (auto* lid = _lid.Get()) {
    // The tween is killed before the reset; still running, it would turn the lid open again.
    Tween::KillTweensOf(lid);
    lid->SetLocalEulerAngles(Vector3::zero);
  }
  if (_glow) _glow->SetActive(false);
}

}  // namespace Quenzo
