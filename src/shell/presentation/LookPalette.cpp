/*
 * Level palettes are parsed from a JSON asset, and the one matching the current look is painted
 * onto shared materials by name. LateUpdate asks the graphics service for the map's configuration,
 * turns it into a look name, calls Wear when that name changes, and then writes the fog settings.
 * Find loads the asset on the first lookup and falls back to the default palette. Bricks get their
 * colours through the BrickPalette service, which answers from the palette Wear made active.
 */
#include "shell/presentation/LookPalette.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/EnviromentSurfaceConfig.h"
#include "config/GraphicsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/sections/FloorMaterials.h"
#include "shell/presentation/GraphicsController.h"

namespace Quenzo {

namespace {

// [r, g, b] or [r, g, b, a], each 0 to 1.
std::optional<engine::Color> ReadColor(const nlohmann::json& j) {
  // A bad entry rejects the whole colour instead of being clamped: [1, 0, 0, 1.5] gives nothing.
  // With three numbers alpha keeps its starting 1.
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return std::nullopt;
  float c[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return std::nullopt;
    const float v = j[i].get<float>();
    if (!std::isfinite(v) || v < 0 || v > 1) return std::nullopt;
    c[i] = v;
  }
  return engine::Color{c[0], c[1], c[2], c[3]};
}

// Stops at the first problem and leaves in fault the end of a sentence that ReadLookPalettes
// begins: "Palette 2 of presentation/LookPalettes" is followed by "has no colour Fog".
std::optional<LookPalette> ReadPalette(const nlohmann::json& j, std::string& fault) {
  if (!j.is_object()) {
    fault = "is not an object";
    return std::nullopt;
  }
  LookPalette p;
  auto look = j.find("Look");
  if (look == j.end() || !look->is_string() || look->get<std::string>().empty()) {
    fault = "names no look";
    return std::nullopt;
  }
  p.Look = look->get<std::string>();
  // All five colours are required; one that is absent or malformed drops the palette.
  for (auto [key, into] : {std::pair<const char*, engine::Color*>{"Ground", &p.Ground},
                           {"Path", &p.Path},
                           {"Walls", &p.Walls},
                           {"Sky", &p.Sky},
                           {"Fog", &p.Fog}}) {
    auto it = j.find(key);
    auto colour = it == j.end() ? std::nullopt : ReadColor(*it);
    if (!colour) {
      fault = std::string("has no colour ") + key;
      return std::nullopt;
    }
    *into = *colour;
  }
  auto bands = j.find("BrickBands");
  if (bands == j.end() || !bands->is_array() || bands->empty()) {
    fault = "has no brick bands";
    return std::nullopt;
  }
  for (const auto& band : *bands) {
    auto colour = ReadColor(band);
    if (!colour) {
      fault = "has a brick band that is not a colour";
      return std::nullopt;
    }
    p.BrickBands.push_back(*colour);
  }
  // Props are optional, and a part left out keeps the colour its material already has. A malformed
  // prop colour still drops the whole palette, while an unknown part name is stored but not
  // painted, since Wear looks up six fixed names.
  if (auto props = j.find("Props"); props != j.end() && props->is_object())
    for (const auto& [part, value] : props->items()) {
      auto colour = ReadColor(value);
      if (!colour) {
        fault = "has a prop colour " + part + " that is not a colour";
        return std::nullopt;
      }
      p.Props[part] = *colour;
    }
  return p;
}

void Paint(const std::string& material, engine::Color colour) {
  if (auto m = engine::MaterialLibrary::Shared(material)) m->SetColor(colour);
}

}  // namespace

// Splits 0 to 1 into equal bands. With four bands 0.6 gives 2.4, floored to index 2, the third
// colour; 1.0 gives 4, which the clamp brings back to 3, so full health takes the last band
// instead of reading past the end. Negative fractions take the first.
engine::Color LookPalette::BrickColor(float fraction) const {
  if (BrickBands.empty()) return engine::Color::white;
  const auto count = static_cast<int>(BrickBands.size());
  const int band = std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(count))), 0, count - 1);
  return BrickBands[static_cast<std::size_t>(band)];
}

std::map<std::string, LookPalette, std::less<>> LoadLookPalettes(const std::string& asset) {
  const auto json = engine::Resources::LoadJson(asset);
  return ReadLookPalettes(json ? &*json : nullptr, asset);
}

std::map<std::string, LookPalette, std::less<>> ReadLookPalettes(const nlohmann::json* json, const std::string& asset) {
  std::map<std::string, LookPalette, std::less<>> palettes;
  const nlohmann::json* list = nullptr;
  if (json && json->is_object())
    if (auto it = json->find("Palettes"); it != json->end()) list = &*it;
  if (!list || !list->is_array()) {
    engine::Log::Error("[LevelPalette] " + asset + " holds no list of palettes: levels keep their plain colours");
    return palettes;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string fault;
    auto palette = ReadPalette((*list)[i], fault);
    if (!palette) {
      engine::Log::Error("[LevelPalette] Palette " + std::to_string(i) + " of " + asset + " " + fault +
                         ": it is left out");
      continue;
    }
    if (palettes.count(palette->Look)) {
      engine::Log::Error("[LevelPalette] Look '" + palette->Look + "' has a second palette in " + asset +
                         ": the first is kept");
      continue;
    }
    // The key is copied first because the same call moves the palette, its Look included.
    std::string look = palette->Look;
    palettes.emplace(std::move(look), std::move(*palette));
  }
  return palettes;
}

std::string LookOf(const GraphicsConfig* config) {
  const auto* visuals = config ? config->AsVisuals() : nullptr;
  return visuals && !visuals->ID.empty() ? visuals->ID : cDefaultLookPalette;
}

LevelPalette::~LevelPalette() { OnDestroy(); }

// Only the first instance registers. A later one leaves _registered false, so its destruction does
// not take the first one's services away.
void LevelPalette::Awake() {
  if (!Service<BrickPalette>::Exists()) {
    Service<BrickPalette>::Register(this);
    Service<LevelPalette>::Register(this);
    _registered = true;
  }
}

void LevelPalette::OnDestroy() {
  if (!_registered) return;
  Service<BrickPalette>::Unregister(this);
  Service<LevelPalette>::Unregister(this);
  _registered = false;
}

std::optional<engine::Color> LevelPalette::BrickColorForHealth(float fraction) const {
  if (!_active) return std::nullopt;
  return _active->BrickColor(fraction);
}

// _loaded is set even when the asset gave no palettes, so a missing asset is read and logged once.
// The map is not changed after loading, which keeps the pointers handed out here, _active among
// them, valid.
const LookPalette* LevelPalette::Find(const std::string& look) {
  if (!_loaded) {
    _palettes = LoadLookPalettes();
    _loaded = true;
  }
  auto it = _palettes.find(look);
  if (it == _palettes.end()) it = _palettes.find(cDefaultLookPalette);
  return it == _palettes.end() ? nullptr : &it->second;
}

std::optional<engine::Color> LevelPalette::SkyOf(const GraphicsConfig* config) {
  if (!config || !config->AsVisuals()) return std::nullopt;
  const LookPalette* palette = Find(LookOf(config));
  if (!palette) return std::nullopt;
  return palette->Sky;
}

// The look name is stored even if no palette is found, so LateUpdate does not call again each
// frame for the same look. _active must change before the bricks are recoloured, because
// BrickColorForHealth answers from it.
void LevelPalette::Wear(const std::string& look, const GraphicsConfig* config) {
  _activeLook = look;
  _active = Find(look);
  if (_active && _active->Look != look)
    engine::Log::Warning("[LevelPalette] Look '" + look + "' has no palette: it wears the default one");
  if (!_active) return;
  const LookPalette& p = *_active;

  const auto* visuals = config ? config->AsVisuals() : nullptr;
  const auto* surface = visuals ? visuals->EnviromentSurfaceConfig.get() : nullptr;
  // The configuration's surface names the floor and wall materials; without one, only the arena
  // walls, props and bricks are painted.
  if (surface) {
    Paint(surface->GroundMaterial, p.Ground);
    Paint(PathMaterialName(surface->GroundMaterial), p.Path);
    Paint(surface->SurfaceMaterial, p.Walls);
    Paint(surface->SurfaceEdgeMaterial, p.Walls);
  }
  Paint(cArenaWallMaterial, p.Walls);
  for (auto [part, material] : {std::pair<const char*, const char*>{"Trunk", cPropTrunkMaterial},
                                {"Leaves", cPropLeavesMaterial},
                                {"Rock", cPropRockMaterial},
                                {"Wood", cPropWoodMaterial},
                                {"Metal", cPropMetalMaterial},
                                {"Grass", cPropGrassMaterial}}) {
    auto colour = p.Props.find(part);
    if (colour != p.Props.end()) Paint(material, colour->second);
  }
  // Bricks already standing take the new bands at once; a pooled one, on no board, takes
  // them when it is placed again.
  for (Brick* brick : engine::GameObject::FindObjectsOfType<Brick>(true))
    if (brick->Board()) brick->SetTrueColor();
  engine::Log::Info("[LevelPalette] Level look '" + look + "' wears palette '" + p.Look + "' (" +
                    std::to_string(p.BrickBands.size()) + " brick bands)");
}

void LevelPalette::LateUpdate() {
  auto* graphics = Service<GraphicsController>::Get();
  if (!graphics) return;
  const GraphicsConfig* config = graphics->GetVisualsConfigForMap();
  const std::string look = LookOf(config);
  // Materials and bricks are repainted on a change of look, not per frame; the fog below is
  // written every frame.
  if (!_loaded || look != _activeLook) Wear(look, config);

  // The sky and the fog: the graphics service says whether and where, the palette its colour.
  const SceneLook& scene = graphics->Look();
  // A range of zero or negative length, such as start 10 and end 10, switches the fog off.
  engine::RenderSettings::fog = scene.fog && scene.fogEndDistance > scene.fogStartDistance;
  engine::RenderSettings::fogStartDistance = scene.fogStartDistance;
  engine::RenderSettings::fogEndDistance = scene.fogEndDistance;
  // Outside a quest's look (the home, the default) the graphics configuration's own colours stay.
  const bool levelLook = _active && config && config->AsVisuals();
  engine::RenderSettings::fogColor = levelLook ? _active->Fog : scene.fogColor;
}

}  // namespace Quenzo
