/*
 * Builds three cell-by-cell textures for a level: the ground that can be walked on, the distance
 * of each cell from the border of open ground, and a banded grey for liquid. LevelTextures keeps
 * the results and takes its inputs from the level, while LevelTextureGenerator does the fills and
 * holds no state. The distance and liquid paths run from a Now method through a Create method,
 * which reuses a texture of the right size, to a fill and then Apply. Init has to supply the level
 * first, since without one the generating methods do nothing.
 */
#include "level/generation/LevelTextures.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_set>

#include "config/BrickConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Log.h"
#include "level/generation/Level.h"
#include "level/generation/LevelCache.h"

namespace Quenzo {

namespace {

constexpr int kFree = static_cast<int>(EnviromentBrickType::Free);
constexpr int kLiquid = static_cast<int>(EnviromentBrickType::LiquidFlow);
// Every cell is measured against every stored edge, so this cap limits the distance field to width
// × height × 3000 distance computations.
constexpr size_t kMaxEdgeCells = 3000;

// Liquid counts as open just like free ground, so a shore between the two makes no border; only a
// change to another type does.
bool Open(int type) { return type == kFree || type == kLiquid; }

}  // namespace

// The members width and height are declared before pixels and so are set first. The buffer is
// sized from them, not from w and h, because a negative argument cast to size_t would ask for an
// enormous allocation; here it gives an empty texture.
LevelTexture::LevelTexture(int w, int h, std::string name)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0),
      texture(std::make_shared<engine::Texture>(engine::Texture{std::move(name), width, height})) {}

uint8_t LevelTexture::ToByte(float value) {
  if (!(value > 0.0f)) return 0;  // also NaN
  if (value >= 1.0f) return 255;
  // 0.5 gives 127.5, a tie, which becomes the even 128 under the default rounding mode.
  return static_cast<uint8_t>(std::nearbyint(value * 255.0f));
}

void LevelTexture::SetPixel(int x, int z, float r, float g, float b, float a) {
  if (x < 0 || z < 0 || x >= width || z >= height) return;
  // In a texture 4 wide, pixel (1, 2) is number 1 + 2 × 4 = 9 and starts at byte 36. Writes
  // outside the texture were dropped above, so the index stays within the buffer.
  const size_t i = (static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(width)) * 4;
  pixels[i] = ToByte(r);
  pixels[i + 1] = ToByte(g);
  pixels[i + 2] = ToByte(b);
  pixels[i + 3] = ToByte(a);
}

// Values come back in steps of 1/255, so a stored 0.5 reads as 128/255, about 0.502. A pixel or
// channel out of range reads as 0.
float LevelTexture::Channel(int x, int z, int channel) const {
  if (x < 0 || z < 0 || x >= width || z >= height || channel < 0 || channel > 3) return 0;
  return FromByte(pixels[(static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(width)) * 4 +
                         static_cast<size_t>(channel)]);
}

// ---------------------------------------------------------------- LevelTextures

void LevelTextures::GenerateWalkableAreaTexture() {
  if (_level) _walkableTex = LevelTextureGenerator::GenerateGroundWalkableTex(*_level);
}

// An unchanged size returns the same object, so whoever already holds the pointer sees the next
// fill. A changed size replaces the stored texture, and earlier holders keep the old one.
std::shared_ptr<LevelTexture> LevelTextures::CreateEnviromentTexture() {
  const engine::BoundsInt env = _level ? _level->EnviromentBounds() : engine::BoundsInt{};
  if (_enviromentTexture && _enviromentTexture->width == env.size.x && _enviromentTexture->height == env.size.z)
    return _enviromentTexture;
  _enviromentTexture = std::make_shared<LevelTexture>(env.size.x, env.size.z, "EnviromentTexture");
  return _enviromentTexture;
}

// Unlike CreateEnviromentTexture, this does not store a new texture; the caller has to assign the
// result to _liquidFlowTex.
std::shared_ptr<LevelTexture> LevelTextures::CreateLiquidFlowTexture() {
  const engine::BoundsInt env = _level ? _level->EnviromentBounds() : engine::BoundsInt{};
  if (_liquidFlowTex && _liquidFlowTex->width == env.size.x && _liquidFlowTex->height == env.size.z)
    return _liquidFlowTex;
  return std::make_shared<LevelTexture>(env.size.x, env.size.z, "LiquidFlowTex");
}

void LevelTextures::GenerateEnviromentDistanceFieldNow() {
  Level* level = _level.Get();
  if (!level) return;
  auto texture = CreateEnviromentTexture();
  const auto& quest = level->GetQuestConfig();
  const auto* visuals = quest ? quest->GetVisualsConfigForLevel(level->LevelInQuestNumber()).get() : nullptr;
  // A level without its quest (design-time paths) has no falloffs: the texture stays as it was.
  if (visuals && visuals->EnviromentSurfaceConfig && level->LevelAreaCache()) {
    LevelTextureGenerator::GenerateGroundDistanceField(
        level->LevelAreaCache()->BrickTypeArray(), *texture,
        visuals->EnviromentSurfaceConfig->GroundDistanceFieldFalloff,
        visuals->EnviromentSurfaceConfig->EnviromentSurfaceDistanceFieldFalloff);
    texture->Apply();
  }
  // Runs after the fill, and also when the fill was skipped, so the materials are set up in both
  // cases.
  level->SetupMaterials();
}

engine::Routine LevelTextures::GenerateEnviromentDistanceFieldRoutine() {
  // The job completes within the call, so the routine ends without waiting.
  GenerateEnviromentDistanceFieldNow();
  co_return;
}

void LevelTextures::GenerateLiquidFlowTextureNow() {
  Level* level = _level.Get();
  if (!level || !level->LevelAreaCache()) return;
  _liquidFlowTex = CreateLiquidFlowTexture();
  LevelTextureGenerator::GenerateLiquidFlow(level->LevelAreaCache()->BrickTypeArray(), *_liquidFlowTex);
  _liquidFlowTex->Apply();
}

engine::Routine LevelTextures::GenerateLiquidFlowTextureRoutine() {
  GenerateLiquidFlowTextureNow();
  co_return;
}

// ---------------------------------------------------------------- LevelTextureGenerator

std::shared_ptr<LevelTexture> LevelTextureGenerator::GenerateGroundWalkableTex(const Level& level) {
  const engine::BoundsInt bounds = level.Bounds();
  auto texture = std::make_shared<LevelTexture>(bounds.size.x, bounds.size.z, "WalkableTex");
  for (int x = 0; x < texture->width; ++x)
    for (int z = 0; z < texture->height; ++z) {
      // Texture coordinates start at 0 while the level is asked in world cells, hence the added
      // bounds position. Open cells become black and the rest white.
      const float v = level.IsWorldCellOpen(bounds.position.x + x, bounds.position.z + z, false) ? 0.0f : 1.0f;
      texture->SetPixel(x, z, v, v, v, 1.0f);
    }
  texture->Apply();
  return texture;
}

void LevelTextureGenerator::GenerateGroundDistanceField(const std::vector<int>& cellTypes, LevelTexture& texture,
                                                        float groundFalloff, float surfaceFalloff) {
  const int w = texture.width;
  const int h = texture.height;
  auto type = [&](int x, int z) {
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(w);
    // Cells beyond the end of the type list count as solid, so a list shorter than the texture is
    // never read past its end.
    return i < cellTypes.size() ? cellTypes[i] : static_cast<int>(EnviromentBrickType::Solid);
  };
  std::vector<std::pair<int, int>> edges;
  std::unordered_set<long> edgeSet;
  edges.reserve(kMaxEdgeCells);
  for (int x = 0; x < w; ++x)
    for (int z = 0; z < h; ++z) {
      // This leaves only the z loop, but each later column stops at its first check too. The edges
      // kept are therefore the ones with the lowest x.
      if (edges.size() >= kMaxEdgeCells) break;
      // An edge is a cell that is not open but has an open neighbour on one of its four sides. The
      // outermost ring is left out so that the four lookups stay inside the grid.
      if (x < 1 || z < 1 || x > w - 2 || z > h - 2 || Open(type(x, z))) continue;
      if (Open(type(x - 1, z)) || Open(type(x + 1, z)) || Open(type(x, z - 1)) || Open(type(x, z + 1))) {
        edges.emplace_back(x, z);
        edgeSet.insert(static_cast<long>(x) + static_cast<long>(z) * w);
      }
    }
  for (int x = 0; x < w; ++x)
    for (int z = 0; z < h; ++z) {
      const int t = type(x, z);
      float d = 0;
      if (!edgeSet.count(static_cast<long>(x) + static_cast<long>(z) * w)) {
        // Without any edge this stays 999, which after the division and clamp gives 1 for falloffs
        // up to 999.
        float nearest = 999;
        for (const auto& [ex, ez] : edges) {
          const float dx = static_cast<float>(ex - x);
          const float dz = static_cast<float>(ez - z);
          nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
        }
        // Only free ground uses the ground falloff; liquid and solid cells use the surface one.
        // With a falloff of 4, a cell 2 away from its nearest edge gets 0.5, stored as 128.
        d = nearest / (t == kFree ? groundFalloff : surfaceFalloff);
        d = std::clamp(d, 0.0f, 1.0f);
      }
      const size_t i = (static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(w)) * 4;
      if (i + 3 >= texture.pixels.size()) continue;
      // Only green and blue are written; red and alpha keep what the texture already held.
      texture.pixels[i + 1] = LevelTexture::ToByte(d);
      texture.pixels[i + 2] = LevelTexture::ToByte(t == kFree ? 0.0f : 1.0f);
    }
}

void LevelTextureGenerator::GenerateLiquidFlow(const std::vector<int>& cellTypes, LevelTexture& texture) {
  const int w = texture.width;
  const int h = texture.height;
  const size_t cells = static_cast<size_t>(w) * static_cast<size_t>(h);
  // A step of -99 marks a cell that is not liquid, -1 liquid not yet reached, and a positive
  // number a reached cell.
  std::vector<int> steps(cells, -99);
  for (size_t i = 0; i < cells && i < cellTypes.size(); ++i)
    if (cellTypes[i] == kLiquid) steps[i] = -1;
  static constexpr int kNeighbours[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (int x = 0; x < w; ++x)
    for (int z = 0; z < h; ++z) {
      const size_t start = static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(w);
      // Each liquid area not connected to an earlier one starts its own breadth-first fill here,
      // from its first cell in scan order.
      if (steps[start] != -1) continue;
      std::deque<std::pair<size_t, int>> queue;
      queue.emplace_back(start, 0);
      // The start is marked 1 while its queue entry carries 0, so its direct neighbours also get 1
      // and the next ring gets 2. Diagonals count as one step.
      steps[start] = 1;
      size_t taken = 0;
      while (!queue.empty()) {
        if (taken >= cells) {
          engine::Log::Error("Reached max, somthing went wrong!");
          break;
        }
        const auto [cell, s] = queue.front();
        queue.pop_front();
        ++taken;
        const int cx = static_cast<int>(cell % static_cast<size_t>(w));
        const int cz = static_cast<int>(cell / static_cast<size_t>(w));
        for (const auto& n : kNeighbours) {
          const int nx = cx + n[0];
          const int nz = cz + n[1];
          if (nx < 0 || nz < 0 || nx >= w || nz >= h) continue;
          const size_t ni = static_cast<size_t>(nx) + static_cast<size_t>(nz) * static_cast<size_t>(w);
          if (steps[ni] != -1) continue;
          // Marking a cell when it is queued, not when it is taken out, keeps it from entering the
          // queue twice.
          steps[ni] = s + 1;
          queue.emplace_back(ni, s + 1);
        }
      }
    }
  // The banded grey of the step is what the liquid shader reads; the flow direction the
  // fill could also give is not used by any shader.
  for (int x = 0; x < w; ++x)
    for (int z = 0; z < h; ++z) {
      const float v =
          static_cast<float>(steps[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(w)]) / 20.0f;
      // The grey repeats every 20 steps: step 1 gives 0.05 (byte 13), step 19 gives 0.95 (byte
      // 242) and step 20 is back at 0. Subtracting the floor keeps negatives in range as well: -99
      // gives -4.95 + 5 = 0.05, the same grey as step 1.
      const float band = v - std::floor(v);
      const size_t i = (static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(w)) * 4;
      texture.pixels[i] = texture.pixels[i + 1] = texture.pixels[i + 2] = LevelTexture::ToByte(band);
    }
}

std::string LevelTextureGenerator::GetPath(const std::string& zoneAreaID, const std::string& fileName) {
  return "Assets/_Main/Configs/ZoneAreaData/" + zoneAreaID + "/" + fileName + ".png";
}

}  // namespace Quenzo
