#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "level/objects/BrickPalette.h"

namespace Quenzo {

class GraphicsConfig;

// The battle arena's walls draw with this shared material, which the look's palette colours.
inline constexpr const char* cArenaWallMaterial = "Mat-ArenaWall";
// The props' parts draw with these; every look colours them its own way.
inline constexpr const char* cPropTrunkMaterial = "Mat-Prop-Trunk";
inline constexpr const char* cPropLeavesMaterial = "Mat-Prop-Leaves";
inline constexpr const char* cPropRockMaterial = "Mat-Prop-Rock";
inline constexpr const char* cPropWoodMaterial = "Mat-Prop-Wood";
inline constexpr const char* cPropMetalMaterial = "Mat-Prop-Metal";
inline constexpr const char* cPropGrassMaterial = "Mat-Prop-Grass";
// The asset every look's palette is read from.
inline constexpr const char* cLookPalettesAsset = "presentation/LookPalettes";
// The palette of levels whose look has none of its own.
inline constexpr const char* cDefaultLookPalette = "default";

// The colours one level look gives every material of its levels.
struct LookPalette {
  std::string Look;
  engine::Color Ground{1, 1, 1, 1};
  engine::Color Path{1, 1, 1, 1};
  engine::Color Walls{1, 1, 1, 1};
  // From the weakest bricks to the strongest, one colour a band.
  std::vector<engine::Color> BrickBands;
  engine::Color Sky{1, 1, 1, 1};
  engine::Color Fog{1, 1, 1, 1};
  // By prop part: "Trunk", "Leaves", "Rock", "Wood", "Metal", "Grass".
  std::map<std::string, engine::Color, std::less<>> Props;

  engine::Color BrickColor(float fraction) const;
};

// Every palette of the content, by look; a palette with a fault is left out with a log line.
std::map<std::string, LookPalette, std::less<>> LoadLookPalettes(const std::string& asset = cLookPalettesAsset);
// The same from the asset's JSON (null when it could not be read); `source` names it in the log.
std::map<std::string, LookPalette, std::less<>> ReadLookPalettes(const nlohmann::json* json, const std::string& source);

// The look a graphics configuration stands for: a quest look's ID, else the default.
std::string LookOf(const GraphicsConfig* config);

// Puts the look of the level being played on every material of the level: the floors, the
// walls, the props, the bricks by health band, the sky and the fog. The main scene keeps
// one beside the graphics service.
class LevelPalette : public engine::Component, public BrickPalette {
 public:
  ~LevelPalette() override;
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  std::optional<engine::Color> BrickColorForHealth(float fraction) const override;
  // Null until a level look is worn.
  const LookPalette* Active() const { return _active; }
  const std::string& ActiveLook() const { return _activeLook; }

  // The sky a quest's look shows; none for other configurations, which keep their own.
  std::optional<engine::Color> SkyOf(const GraphicsConfig* config);

  // Puts `look`'s palette (the default one when it has none) on the level's materials.
  void Wear(const std::string& look, const GraphicsConfig* config);

 private:
  const LookPalette* Find(const std::string& look);

  std::map<std::string, LookPalette, std::less<>> _palettes;
  const LookPalette* _active = nullptr;
  std::string _activeLook;
  bool _loaded = false;
  bool _registered = false;
};

}  // namespace Quenzo
