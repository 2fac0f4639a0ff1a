#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

namespace Quenzo {

class Level;

// A generated RGBA texture, four bytes a pixel, pixel (x, z) at x + z × width (row 0
// first), no mipmaps, clamped. `texture` is what materials and shader globals are given.
struct LevelTexture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  std::shared_ptr<engine::Texture> texture;

  LevelTexture(int w, int h, std::string name);
  // A channel value of 0..1 as a byte: clamped, × 255, rounded half to even.
  static uint8_t ToByte(float value);
  static float FromByte(uint8_t value) { return static_cast<float>(value) / 255.0f; }
  void SetPixel(int x, int z, float r, float g, float b, float a);
  float Channel(int x, int z, int channel) const;
  // Marks the pixels as handed to the renderer.
  void Apply() { ++uploads; }
  int uploads = 0;
};

// The walkable, distance-field and liquid-flow textures of a level.
class LevelTextures : public engine::Component {
 public:
  void Init(Level* level) { _level = level; }

  void GenerateWalkableAreaTexture();
  std::shared_ptr<LevelTexture> CreateEnviromentTexture();
  std::shared_ptr<LevelTexture> CreateLiquidFlowTexture();
  engine::Routine GenerateEnviromentDistanceFieldRoutine();
  // The distance field within one call.
  void GenerateEnviromentDistanceFieldNow();
  engine::Routine GenerateLiquidFlowTextureRoutine();
  void GenerateLiquidFlowTextureNow();

  const std::shared_ptr<LevelTexture>& WalkableTex() const { return _walkableTex; }
  const std::shared_ptr<LevelTexture>& EnviromentTexture() const { return _enviromentTexture; }
  const std::shared_ptr<LevelTexture>& LiquidFlowTex() const { return _liquidFlowTex; }

 private:
  std::shared_ptr<LevelTexture> _walkableTex;
  std::shared_ptr<LevelTexture> _enviromentTexture;
  std::shared_ptr<LevelTexture> _liquidFlowTex;
  engine::Ref<Level> _level;
};

// The static fills of the textures.
class LevelTextureGenerator {
 public:
  static std::shared_ptr<LevelTexture> GenerateGroundWalkableTex(const Level& level);
  // Distance field over the cell types: 0 on the border of open ground, rising to 1 one
  // falloff away on either side (green); blue 1 on every cell that is not free ground.
  static void GenerateGroundDistanceField(const std::vector<int>& cellTypes, LevelTexture& texture, float groundFalloff,
                                          float surfaceFalloff);
  // Liquid flow: the banded grey of each cell's fill step (the form the liquid shader reads).
  static void GenerateLiquidFlow(const std::vector<int>& cellTypes, LevelTexture& texture);
  static std::string GetPath(const std::string& zoneAreaID, const std::string& fileName);
};

}  // namespace Quenzo
