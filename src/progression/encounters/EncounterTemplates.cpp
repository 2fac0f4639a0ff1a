/*
 * Builds the roadside encounters' objects in code and registers each builder under a template
 * name. A builder is given a root object, adds the level's record component and, except for the
 * orb stall, an encounter component, then hangs the visible parts below the root as children.
 * References to the parts an encounter works with go into its fields, and the trigger volume comes
 * last and is pointed at the encounter. Positions are local to the root: the volume lies on the
 * negative z side, with the walk spot behind it and the figure or model to one side.
 * RegisterEncounterTemplates is the way in.
 */
#include "progression/encounters/EncounterTemplates.h"

#include <string>

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/WorldText.h"
#include "level/objects/effects/EffectComponents.h"
#include "level/objects/placed/AbilityAngel.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "level/objects/placed/DevilTraderOffer.h"
#include "level/objects/placed/MsMammetTraderStand.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "level/objects/placed/SpawnablePrefab.h"
#include "level/objects/placed/WheelOfFortuneTrader.h"
#include "progression/encounters/AbilityAngelEncounter.h"
#include "progression/encounters/CheckpointFireplaceEncounter.h"
#include "progression/encounters/DevilTraderOfferEncounter.h"
#include "progression/encounters/EncounterActionVolume.h"
#include "progression/encounters/MarketOwner.h"
#include "progression/encounters/MarketTraderActionVolume.h"
#include "progression/encounters/MsMammetAttackTrader.h"
#include "progression/encounters/MsMammetHealthTrader.h"
#include "progression/encounters/OrbTraderVolume.h"
#include "progression/encounters/SkillUpgradeTraderEncounter.h"
#include "progression/encounters/TraderOfferMarketOwner.h"
#include "progression/encounters/WheelOfFortuneSegmentUI.h"
#include "progression/encounters/WheelOfFortuneTraderEncounter.h"
#include "progression/encounters/WheelOfFortuneWheel.h"
#include "progression/encounters/WheelOfFortuneWorldUI.h"

namespace Quenzo {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

GameObject* Child(GameObject& parent, const char* name, Vector3 localPosition = Vector3::zero) {
  auto* go = GameObject::Create(name, &parent.transform());
  go->transform().SetLocalPosition(localPosition);
  return go;
}

// The trigger the character walks into: across the whole path, in front of the encounter.
template <class Volume>
Volume* AddVolume(GameObject& root, Vector3 centre, Vector3 size) {
  auto* go = Child(root, "EncounterVolume", centre);
  // The box spans the whole path, so it sits on this layer to keep it out of the way of raycasts
  // that respect the layer.
  go->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  box->SetSize(size);
  // The box is a trigger of the right size before the volume joins it. The caller sets the
  // volume's encounter only after this returns, so the volume must cope with an empty reference
  // while it is being added.
  return go->AddComponent<Volume>();
}

// The spot in front of the encounter, facing back down the path the character comes along.
engine::Transform* AddActivationSpot(GameObject& root, Vector3 at) {
  auto* spot = Child(root, "ActivationArea", at);
  spot->transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  return &spot->transform();
}

void Label(GameObject& root, const char* text, Vector3 at) {
  auto* label = Child(root, "Label", at);
  auto* world = label->AddComponent<WorldText>();
  world->text = text;
  world->size = 0.3f;
}

// The first builder under a name wins: an empty name or one already taken is skipped without a
// message. Encounter builders therefore have to be registered before a plainer template of the
// same name, or the plain one stays.
template <class Builder>
void Register(const engine::TemplateRef& ref, Builder builder) {
  if (ref.empty() || engine::Templates::Exists(ref.name)) return;
  engine::Templates::Register(ref.name, builder);
}

// The fireplace has no figure: the model stands to the right of the path, and the encounter gets
// the model's transform along with its three fire states.
void BuildCheckpointFireplace(GameObject& go) {
  go.AddComponent<CheckpointFireplace>();
  auto* fire = go.AddComponent<CheckpointFireplaceEncounter>();
  auto* model = Child(go, "FireplaceModel", {1.4f, 0, 0.6f});
  const Color stone{0.45f, 0.45f, 0.48f, 1};
  BrickModelParts::Add(*model, "Stones", PrimitiveType::Cylinder, {0, 0.1f, 0}, {1.1f, 0.2f, 1.1f}, stone);
  // Unlit logs, the lighting burst and the burning flame are separate children, so each can be
  // switched on its own. The stones belong to the model itself and stay whichever state shows. All
  // three states leave this builder active.
  auto* logs = Child(*model, "FireInActive");
  BrickModelParts::Add(*logs, "Logs", PrimitiveType::Box, {0, 0.3f, 0}, {0.7f, 0.18f, 0.18f}, {0.35f, 0.22f, 0.1f, 1});
  auto* burst = Child(*model, "FireActivate");
  BrickModelParts::Add(*burst, "Burst", PrimitiveType::Sphere, {0, 0.8f, 0}, {1.3f, 1.3f, 1.3f}, {1, 0.9f, 0.4f, 1});
  auto* burning = Child(*model, "FireActive");
  BrickModelParts::Add(*burning, "Flame", PrimitiveType::Capsule, {0, 0.6f, 0}, {0.5f, 0.6f, 0.5f},
                       {1, 0.45f, 0.1f, 1});
  // A lit fire spits a puff of embers now and then.
  auto* embers = Child(*burning, "Embers", {0, 1, 0});
  auto* puff = embers->AddComponent<engine::ParticleSystem>();
  // With looping and play on awake off, the puff waits until it is told to play. The zero rate
  // below leaves the burst of 12 as its only particles, and the component added after it sits on
  // the same object to drive it.
  puff->main.loop = false;
  puff->main.playOnAwake = false;
  puff->main.duration = 0.1f;
  puff->main.startLifetime = 1.2f;
  puff->main.startSpeed = 1.5f;
  puff->main.startSize = 0.1f;
  puff->main.startColor = {1, 0.6f, 0.2f, 1};
  puff->main.gravityModifier = -0.2f;
  puff->emission.rateOverTime = 0;
  puff->emission.burstCount = 12;
  puff->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  embers->AddComponent<PlayPSOnDelay>();
  Label(*model, "CHECKPOINT", {0, 1.8f, 0});
  fire->_firePlaceModelTransform = &model->transform();
  fire->_fireInActiveVFX = logs;
  fire->_fireActivateVFX = burst;
  fire->_fireActiveVFX = burning;
  // One unit to the left of the model, which is at x 1.4, and level with it in depth, so the
  // character stops beside the stones and not in them.
  fire->_activationAreaTransform = AddActivationSpot(go, {0.4f, 0, 0.6f});
  fire->_cameraConfigVolume = Child(go, "CameraConfigVolume");
  // A depth of 1.6 around z -0.4 covers z -1.2 to 0.4, so the character meets the volume before
  // the spot at 0.6. The width of 6 reaches 3 units to either side of the root.
  AddVolume<EncounterActionVolume>(go, {0, 1, -0.4f}, {6, 3, 1.6f})->_encounter = fire;
}

// A figure standing beside the path: body, head and a colour of its own.
template <class Owner>
Owner* AddFigure(GameObject& root, const char* name, Vector3 at, Color body, Color head) {
  // Owner has to carry the three clip fields set below, as MarketOwner does. Extra parts such as
  // horns or a hat are added by the builders to the returned owner's object, so they move with the
  // figure.
  auto* figure = Child(root, name, at);
  BrickModelParts::Add(*figure, "Body", PrimitiveType::Capsule, {0, 0.7f, 0}, {0.6f, 0.7f, 0.6f}, body);
  BrickModelParts::Add(*figure, "Head", PrimitiveType::Sphere, {0, 1.6f, 0}, {0.5f, 0.5f, 0.5f}, head);
  auto* owner = figure->AddComponent<Owner>();
  // Only names are set here and no Animation is added. On a figure without one, MarketOwner still
  // records the clip asked for and times a one-shot clip as one second.
  owner->_idleClip = "Idle";
  owner->_waveClip = "Wave";
  owner->_tradeClip = "Trade";
  return owner;
}

// The wheel is built from the stand outward: the post and ticker hang on the stand, the segments
// on a container of their own. Turning the container moves the segments and leaves the post and
// ticker still.
void BuildWheelOfFortuneTrader(GameObject& go) {
  go.AddComponent<WheelOfFortuneTrader>();
  auto* trader = go.AddComponent<WheelOfFortuneTraderEncounter>();
  trader->_marketOwner =
      AddFigure<MarketOwner>(go, "WheelTrader", {-1.6f, 0, 1.2f}, {0.2f, 0.6f, 0.35f, 1}, {0.95f, 0.8f, 0.65f, 1});
  auto* stand = Child(go, "WheelOfFortuneWheel", {1.3f, 0, 1.4f});
  BrickModelParts::Add(*stand, "Post", PrimitiveType::Box, {0, 0.9f, 0.15f}, {0.2f, 1.8f, 0.2f},
                       {0.45f, 0.3f, 0.15f, 1});
  auto* wheel = stand->AddComponent<WheelOfFortuneWheel>();
  auto* container = Child(*stand, "WheelContainer", {0, 2.2f, 0});
  auto* face = container->AddComponent<WheelOfFortuneWorldUI>();
  constexpr float cRadius = 1.1f;
  // Segments are stored in angle order, so index i in _uiSegments is the one built at i times 45
  // degrees: index 2 sits at 90. The angle does not follow from the count; eight segments close
  // the circle, and another count would need another step.
  for (int i = 0; i < WheelOfFortuneWheel::cTotalItemsOnWheel; ++i) {
    auto* segmentGo = Child(*container, "Segment");
    segmentGo->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(i) * 45.0f));
    auto* segment = segmentGo->AddComponent<WheelOfFortuneSegmentUI>();
    // Parts are placed along the segment's own y axis, and the segment's rotation swings them into
    // place. The background is centred at 0.66 and 0.935 long, so it runs from about 0.19 to 1.13,
    // just past the radius of 1.1.
    segment->_background = BrickModelParts::Add(*segmentGo, "Background", PrimitiveType::Box, {0, cRadius * 0.6f, 0},
                                                {0.55f, cRadius * 0.85f, 0.08f}, {0.55f, 0.55f, 0.58f, 1});
    // Lies in front of the background to avoid both sharing a surface: the background's front face
    // is at z -0.04, while the flash fills -0.07 to -0.05. The quantity text at -0.1 stays in
    // front of both.
    auto* flash = BrickModelParts::Add(*segmentGo, "Flash", PrimitiveType::Box, {0, cRadius * 0.6f, -0.06f},
                                       {0.5f, cRadius * 0.8f, 0.02f}, {1, 1, 1, 1});
    segment->_flashImage = flash;
    segment->_bestTierShineAnimated = BrickModelParts::Add(
        *segmentGo, "Shine", PrimitiveType::Sphere, {0, cRadius, -0.08f}, {0.18f, 0.18f, 0.05f}, {1, 1, 0.7f, 1});
    // A bare marker on the rim that turns with its segment. Measured from the stand, its height
    // goes from 3.3 with the segment at the top to 1.1 at the bottom, so heights can be compared
    // to find the top segment.
    auto* top = Child(*segmentGo, "HighestPoint", {0, cRadius, 0});
    segment->_highestPoint = &top->transform();
    auto* label = Child(*segmentGo, "Quantity", {0, cRadius * 0.55f, -0.1f});
    auto* text = label->AddComponent<WorldText>();
    text->size = 0.1f;
    segment->_quantityText = text;
    face->_uiSegments.emplace_back(segment);
  }
  // Centred at 2.2 + 1.1 + 0.15 = 3.45 with a pointer 0.3 tall, so the pointer's lower end is at
  // 3.3, right on the wheel's rim. A change of radius moves it along; a change of the container's
  // height has to be made here too.
  auto* ticker = Child(*stand, "Ticker", {0, 2.2f + cRadius + 0.15f, -0.1f});
  BrickModelParts::Add(*ticker, "Pointer", PrimitiveType::Box, {0, 0, 0}, {0.12f, 0.3f, 0.05f}, {0.9f, 0.1f, 0.1f, 1});
  wheel->_wheelContainer = &container->transform();
  wheel->_ticker = &ticker->transform();
  wheel->_worldUI = face;
  trader->_wheelOfFortuneWheel = wheel;
  trader->_winVFX = BrickModelParts::Add(*stand, "WinVFX", PrimitiveType::Sphere, {0, 3.6f, 0}, {0.5f, 0.5f, 0.5f},
                                         {1, 0.95f, 0.5f, 1});
  trader->_winBestVFX = BrickModelParts::Add(*stand, "WinBestVFX", PrimitiveType::Sphere, {0, 3.6f, 0},
                                             {0.9f, 0.9f, 0.9f}, {1, 0.8f, 0.1f, 1});
  // Both win effects occupy the same place above the wheel and start hidden, so neither shows
  // before a win.
  trader->_winVFX->SetActive(false);
  trader->_winBestVFX->SetActive(false);
  Label(go, "PRIZE WHEEL", {0, 3.9f, 1.4f});
  trader->_activationAreaTransform = AddActivationSpot(go, {0, 0, 0.2f});
  trader->_cameraConfigVolume = Child(go, "CameraConfigVolume");
  // These camera objects are bare children; the encounter holds one for each view so that it can
  // switch between them.
  trader->_spinWheelConfigVolume = Child(go, "SpinWheelConfigVolume");
  trader->_rewardsUpdateCameraConfigVolume = Child(go, "RewardsUpdateCameraConfigVolume");
  AddVolume<MarketTraderActionVolume>(go, {0, 1, -1.0f}, {6, 3, 1.6f})->_marketTrader = trader;
}

void BuildDevilTradeOffer(GameObject& go) {
  go.AddComponent<DevilTraderOffer>();
  auto* offer = go.AddComponent<DevilTraderOfferEncounter>();
  auto* owner =
      AddFigure<TraderOfferMarketOwner>(go, "Devil", {1.2f, 0, 1.2f}, {0.75f, 0.1f, 0.1f, 1}, {0.85f, 0.2f, 0.15f, 1});
  // AddFigure fills only the clips that all owners share, so the offer clip is set here on the
  // more specific owner type.
  owner->_offerClip = "Offer";
  BrickModelParts::Add(owner->gameObject(), "HornLeft", PrimitiveType::Capsule, {-0.18f, 1.95f, 0},
                       {0.08f, 0.18f, 0.08f}, {0.15f, 0.05f, 0.05f, 1});
  BrickModelParts::Add(owner->gameObject(), "HornRight", PrimitiveType::Capsule, {0.18f, 1.95f, 0},
                       {0.08f, 0.18f, 0.08f}, {0.15f, 0.05f, 0.05f, 1});
  offer->_marketOwner = owner;
  offer->_tradeOfferDevilTransform = &owner->transform();
  Label(go, "DEVIL'S OFFER", {1.2f, 2.6f, 1.2f});
  offer->_activationAreaTransform = AddActivationSpot(go, {0, 0, 0.2f});
  offer->_cameraConfigVolume = Child(go, "CameraConfigVolume");
  offer->_offerCameraConfigVolume = Child(go, "OfferCameraConfigVolume");
  AddVolume<EncounterActionVolume>(go, {0, 1, -1.0f}, {6, 3, 1.6f})->_encounter = offer;
}

void BuildAbilityAngel(GameObject& go) {
  go.AddComponent<AbilityAngel>();
  auto* angel = go.AddComponent<AbilityAngelEncounter>();
  // Raised by 0.4, so the angel hovers while the other figures stand at height 0. The halo is a
  // child of the figure and rises with it; the label hangs on the root and has its own height.
  auto* owner = AddFigure<MarketOwner>(go, "Angel", {1.2f, 0.4f, 1.2f}, {0.95f, 0.95f, 1, 1}, {1, 0.9f, 0.75f, 1});
  BrickModelParts::Add(owner->gameObject(), "Halo", PrimitiveType::Cylinder, {0, 2.0f, 0}, {0.45f, 0.03f, 0.45f},
                       {1, 0.85f, 0.2f, 1});
  angel->_marketOwner = owner;
  angel->_abilityAngelTransform = &owner->transform();
  Label(go, "ANGEL", {1.2f, 2.8f, 1.2f});
  angel->_activationAreaTransform = AddActivationSpot(go, {0, 0, 0.2f});
  angel->_cameraConfigVolume = Child(go, "CameraConfigVolume");
  AddVolume<EncounterActionVolume>(go, {0, 1, -1.0f}, {6, 3, 1.6f})->_encounter = angel;
}

// A cook beside the path with a pot of soup, full or drunk empty.
template <class Trader>
void BuildMsMammetTrader(GameObject& go, const char* label, Color soup) {
  // Shared by both soup traders, which differ here only in encounter type, label and soup colour.
  // Trader must have the pot, steam, camera and owner fields assigned below, as MsMammetTrader's
  // subclasses do.
  go.AddComponent<MsMammetTraderStand>();
  auto* trader = go.AddComponent<Trader>();
  trader->_marketOwner =
      AddFigure<MarketOwner>(go, "Cook", {1.5f, 0, 1.3f}, {0.85f, 0.85f, 0.8f, 1}, {0.95f, 0.78f, 0.62f, 1});
  BrickModelParts::Add(trader->_marketOwner->gameObject(), "Hat", PrimitiveType::Cylinder, {0, 2.0f, 0},
                       {0.4f, 0.25f, 0.4f}, {1, 1, 1, 1});
  auto* pot = Child(go, "CookingPot", {0.5f, 0, 1.4f});
  const Color iron{0.2f, 0.2f, 0.22f, 1};
  // The full and empty pots have the same shape in the same place, the empty one lacking the soup
  // disc, so swapping which is active looks like the soup being drunk. Both active at once would
  // overlap.
  auto* full = Child(*pot, "FullCookingPot");
  BrickModelParts::Add(*full, "Pot", PrimitiveType::Cylinder, {0, 0.35f, 0}, {0.9f, 0.35f, 0.9f}, iron);
  BrickModelParts::Add(*full, "Soup", PrimitiveType::Cylinder, {0, 0.71f, 0}, {0.8f, 0.02f, 0.8f}, soup);
  auto* empty = Child(*pot, "EmptyCookingPot");
  BrickModelParts::Add(*empty, "Pot", PrimitiveType::Cylinder, {0, 0.35f, 0}, {0.9f, 0.35f, 0.9f}, iron);
  auto* vfx = Child(*pot, "SuperChargedSoupVFX");
  // Steam takes the soup's colour at 0.6 alpha: green soup of {0.45, 0.9, 0.4, 1} gives {0.45,
  // 0.9, 0.4, 0.6}.
  BrickModelParts::Add(*vfx, "Steam", PrimitiveType::Sphere, {0, 1.1f, 0}, {0.5f, 0.5f, 0.5f},
                       {soup.r, soup.g, soup.b, 0.6f});
  // Matches a stand nobody has drunk from: full pot, no steam. MsMammetTrader::Init later sets all
  // three parts from the stand's data.
  empty->SetActive(false);
  vfx->SetActive(false);
  trader->_fullCookingPot = full;
  trader->_emptyCookingPot = empty;
  trader->_superChargedSoupVFX = vfx;
  Label(go, label, {1.0f, 2.6f, 1.3f});
  trader->_activationAreaTransform = AddActivationSpot(go, {0, 0, 0.2f});
  trader->_cameraConfigVolume = Child(go, "CameraConfigVolume");
  trader->_takingSipCameraConfigVolume = Child(go, "TakingSipCameraConfigVolume");
  AddVolume<MarketTraderActionVolume>(go, {0, 1, -1.0f}, {6, 3, 1.6f})->_marketTrader = trader;
}

void BuildSkillUpgradeTrader(GameObject& go) {
  go.AddComponent<SkillUpgradeTrader>();
  auto* trader = go.AddComponent<SkillUpgradeTraderEncounter>();
  trader->_marketOwner =
      AddFigure<MarketOwner>(go, "SkillTrader", {1.5f, 0, 1.3f}, {0.25f, 0.35f, 0.75f, 1}, {0.95f, 0.8f, 0.65f, 1});
  auto* tent = Child(go, "Tent", {1.5f, 0, 2.2f});
  BrickModelParts::Add(*tent, "Roof", PrimitiveType::Box, {0, 1.2f, 0}, {2.2f, 0.12f, 1.4f}, {0.75f, 0.2f, 0.25f, 1});
  // The poles reach from 0 to 1.2, the height of the roof's centre, so no gap shows between them.
  // Both stand towards the back, leaving the front open.
  BrickModelParts::Add(*tent, "PoleLeft", PrimitiveType::Box, {-1, 0.6f, 0.6f}, {0.1f, 1.2f, 0.1f},
                       {0.45f, 0.3f, 0.15f, 1});
  BrickModelParts::Add(*tent, "PoleRight", PrimitiveType::Box, {1, 0.6f, 0.6f}, {0.1f, 1.2f, 0.1f},
                       {0.45f, 0.3f, 0.15f, 1});
  Label(go, "SKILL TRADER", {1.2f, 2.6f, 1.3f});
  trader->_activationAreaTransform = AddActivationSpot(go, {0, 0, 0.2f});
  trader->_cameraConfigVolume = Child(go, "CameraConfigVolume");
  AddVolume<MarketTraderActionVolume>(go, {0, 1, -1.0f}, {6, 3, 1.6f})->_marketTrader = trader;
}

// A stall of orbs beside the path; its volume lies across the path in front of it.
void BuildOrbTrader(GameObject& go) {
  // The stall has no encounter, walk spot or camera object; its volume does the work itself, which
  // is why the pointer returned by AddVolume below is not needed.
  go.AddComponent<SpawnablePrefab>();
  auto* stall = Child(go, "OrbStall", {-2.2f, 0, 0.6f});
  BrickModelParts::Add(*stall, "Table", PrimitiveType::Box, {0, 0.45f, 0}, {1.6f, 0.9f, 0.8f}, {0.4f, 0.28f, 0.15f, 1});
  const Color orb{0.6f, 0.45f, 1, 1};
  // Places the orbs at x -0.5, 0 and 0.5. With a radius of 0.175 at height 1.1 they rest just
  // above the table top at 0.9.
  for (int i = 0; i < 3; ++i)
    BrickModelParts::Add(*stall, "Orb", PrimitiveType::Sphere, {-0.5f + 0.5f * static_cast<float>(i), 1.1f, 0},
                         {0.35f, 0.35f, 0.35f}, orb);
  auto* seller = Child(*stall, "OrbSeller", {0, 0, 0.9f});
  BrickModelParts::Add(*seller, "Body", PrimitiveType::Capsule, {0, 0.7f, 0}, {0.6f, 0.7f, 0.6f},
                       {0.35f, 0.25f, 0.6f, 1});
  BrickModelParts::Add(*seller, "Head", PrimitiveType::Sphere, {0, 1.6f, 0}, {0.5f, 0.5f, 0.5f},
                       {0.95f, 0.8f, 0.65f, 1});
  Label(*stall, "ORB TRADER", {0, 2.5f, 0.9f});
  AddVolume<OrbTraderVolume>(go, {0, 1, -1.0f}, {6, 3, 1.6f});
}

}  // namespace

// Without a configuration nothing is registered, not even the orb and soup templates, whose names
// come from constants.
void RegisterEncounterTemplates(const PrefabsConfig* prefabs) {
  if (!prefabs) return;
  Register(prefabs->CheckpointFireplacePrefab, BuildCheckpointFireplace);
  Register(prefabs->WheelOfFortuneTrader, BuildWheelOfFortuneTrader);
  Register(prefabs->DevilTradeOfferPrefab, BuildDevilTradeOffer);
  Register(prefabs->AbilityAngelPrefab, BuildAbilityAngel);
  Register(prefabs->SkillUpgradeTrader, BuildSkillUpgradeTrader);
  Register(engine::TemplateRef{OrbTraderVolume::cTemplate}, BuildOrbTrader);
  // A builder takes only the root object, so the lambda supplies the trader type, label and soup
  // colour.
  Register(engine::TemplateRef{MsMammetTraderStand::cHealthTemplate}, [](GameObject& go) {
    BuildMsMammetTrader<MsMammetHealthTrader>(go, "HEALTH SOUP", {0.45f, 0.9f, 0.4f, 1});
  });
  Register(engine::TemplateRef{MsMammetTraderStand::cAttackTemplate}, [](GameObject& go) {
    BuildMsMammetTrader<MsMammetAttackTrader>(go, "ATTACK SOUP", {0.95f, 0.4f, 0.2f, 1});
  });
}

}  // namespace Quenzo
