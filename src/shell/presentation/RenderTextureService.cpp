/*
 * Lends out render textures from a pool and sizes them by screen height and graphics quality. Once
 * the graphics service appears, the sizes are worked out and a subscription to quality changes
 * begins; a fetch before that works them out itself. A fetch looks for a free pooled texture of
 * the exact size, makes one if there is none, and records the loan in a separate in-use list.
 * Quality-sized and scaled textures are dropped when the quality changes, while constant ones
 * stay, and two events tell users when to let go and when to fetch again.
 */
#include "shell/presentation/RenderTextureService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "foundation/Service.h"
#include "shell/presentation/GraphicsController.h"

namespace Quenzo {

namespace {

using Quality = RenderTextureService::RenderTextureQuality;

const char* LowerName(Quality quality) {
  switch (quality) {
    case Quality::Low:
      return "low";
    case Quality::Medium:
      return "medium";
    case Quality::High:
      return "high";
    case Quality::None:
      break;
  }
  return "none";
}

const char* Name(Quality quality) {
  switch (quality) {
    case Quality::Low:
      return "Low";
    case Quality::Medium:
      return "Medium";
    case Quality::High:
      return "High";
    case Quality::None:
      break;
  }
  return "None";
}

std::string Size(int a, int b) { return std::to_string(a) + "x" + std::to_string(b); }

// A divisor of 0 (or below) in the configuration would divide by zero: it counts as 1.
int Divisor(int factor) {
  if (factor >= 1) return factor;
  engine::Log::Error("[RenderTextureService] Scaling factor " + std::to_string(factor) + " is below 1, using 1");
  return 1;
}

// Matches by pointer, not by size or name, so two textures of the same size stay distinct. As a
// template it serves both const and mutable lists and returns the matching iterator kind.
template <class List>
auto FindTexture(List& list, const RenderTextureService::TexturePtr& tex) {
  return std::find_if(list.begin(), list.end(), [&](const auto& data) { return data.RenderTexture == tex; });
}

}  // namespace

// OnDestroy may already have run by the time the destructor calls it, so its steps have to bear
// being repeated.
RenderTextureService::~RenderTextureService() { OnDestroy(); }

void RenderTextureService::Awake() { Service<RenderTextureService>::Register(this); }

// The quality subscription captures this object, so it has to be cut here or a later quality
// change would call into a destroyed service.
void RenderTextureService::OnDestroy() {
  Service<RenderTextureService>::Unregister(this);
  _qualityConnection.Disconnect();
}

void RenderTextureService::Start() { StartRoutine(FindGraphicsService()); }

// Waits a frame before the first lookup and repeats until the graphics service is registered, so
// the sizes are set a frame after Start at the earliest. Sizes come before the subscription, so
// the first change event finds them already filled in.
engine::Routine RenderTextureService::FindGraphicsService() {
  GraphicsController* graphics = nullptr;
  do {
    co_await engine::NextFrame{};
    graphics = Service<GraphicsController>::Get();
  } while (!graphics);
  SetResolutionOfTextures();
  _qualityConnection = graphics->OnGraphicsQualitySet.Subscribe(
      [this](GraphicsController::GraphicsQuality) { OnGraphicsQualityChangedOrSet(); });
}

// Without a graphics service the level counts as 0, the low row. A level outside 0 to 2 gives
// null, and callers then skip scaling.
const RTQualityScalingFactor* RenderTextureService::RowForQualityLevel() const {
  auto* graphics = Service<GraphicsController>::Get();
  switch (graphics ? graphics->GraphicsQualityInt() : 0) {
    case 0:
      return &_renderTextureConfig.LowQualityLevelScalingFactors;
    case 1:
      return &_renderTextureConfig.MediumQualityLevelScalingFactors;
    case 2:
      return &_renderTextureConfig.HighQualityLevelScalingFactors;
    default:
      return nullptr;
  }
}

// Divides the screen height by the row's divisors, rounds to a power of two and raises the result
// to the configured minimum. With a height of 1080 and the medium row 2, 4, 6 the quotients are
// 540, 270 and 180, rounded to 512, 256 and 128; the default minimum of 256 lifts the last, giving
// 512, 256 and 256.
void RenderTextureService::SetResolutionOfTextures() {
  if (const auto* row = RowForQualityLevel()) {
    const int screen = engine::Screen::height();
    _highQualityLevelHeight = screen / Divisor(row->HighScalingFactor);
    _mediumQualityLevelHeight = screen / Divisor(row->MediumScalingFactor);
    _lowQualityLevelHeight = screen / Divisor(row->LowScalingFactor);
  }
  // This part also runs when no row was found, working on the heights left from the previous call.
  const auto& config = _renderTextureConfig;
  _highQualityLevelHeight =
      std::max(engine::Mathf::ClosestPowerOfTwo(_highQualityLevelHeight), config.HighSettingMinimumRenderTextureSize);
  _mediumQualityLevelHeight = std::max(engine::Mathf::ClosestPowerOfTwo(_mediumQualityLevelHeight),
                                       config.MediumSettingMinimumRenderTextureSize);
  _lowQualityLevelHeight =
      std::max(engine::Mathf::ClosestPowerOfTwo(_lowQualityLevelHeight), config.LowSettingMinimumRenderTextureSize);
  _highQualityLevelWidth = _highQualityLevelHeight;
  _mediumQualityLevelWidth = _mediumQualityLevelHeight;
  _lowQualityLevelWidth = _lowQualityLevelHeight;
  engine::Log::Info("[RenderTextureService] High resolution set to: " + std::to_string(_highQualityLevelHeight));
  engine::Log::Info("[RenderTextureService] Medium resolution set to: " + std::to_string(_mediumQualityLevelWidth));
  engine::Log::Info("[RenderTextureService] Low resolution set to: " + std::to_string(_lowQualityLevelHeight));
}

int RenderTextureService::HeightOf(Quality quality) const {
  switch (quality) {
    case Quality::Low:
      return _lowQualityLevelHeight;
    case Quality::Medium:
      return _mediumQualityLevelHeight;
    case Quality::High:
      return _highQualityLevelHeight;
    case Quality::None:
      break;
  }
  return 0;
}

// A null texture counts as not in use.
bool RenderTextureService::IsInUse(const TexturePtr& tex) const {
  return tex && FindTexture(_inUseRenderTextures, tex) != _inUseRenderTextures.end();
}

// Stores a copy of the record, so the loan list and the pool share the texture but not the entry.
// Erasing from one list leaves the other intact.
RenderTextureService::TexturePtr RenderTextureService::MarkInUse(const RenderTextureData& data) {
  _inUseRenderTextures.push_back(data);
  return data.RenderTexture;
}

RenderTextureService::RenderTextureData RenderTextureService::CreateRenderTexture(int width, int height) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = Size(width, height);
  texture->width = width;
  texture->height = height;
  return RenderTextureData{width, height, std::move(texture), Quality::None};
}

// The returned pointer refers into the pool's vector, so it holds only until that vector next
// changes; use it at once. None yields null and creates nothing.
RenderTextureService::RenderTextureData* RenderTextureService::CreateNewRenderTextureData(Quality quality) {
  if (quality == Quality::None) return nullptr;
  const int size = HeightOf(quality);
  RenderTextureData data = CreateRenderTexture(size, size);
  data.RenderTextureQualityLevel = quality;
  _generatedRenderTextures.push_back(data);
  engine::Log::Info(std::string("[RenderTextureService] Created new ") + LowerName(quality) +
                    " resolution render texture at: " + Size(size, size));
  return &_generatedRenderTextures.back();
}

// None is refused first, which is what lets the last line dereference the newly created entry
// without a null check.
RenderTextureService::TexturePtr RenderTextureService::FetchRenderTexture(Quality qualityLevel) {
  if (qualityLevel == Quality::None) {
    engine::Log::Error("[RenderTextureService] A render texture of quality None was asked for");
    return nullptr;
  }
  // A height of 0 means the sizes have not been worked out yet, as when a screen asks before the
  // graphics service was found.
  if (_highQualityLevelHeight == 0 || _mediumQualityLevelHeight == 0 || _lowQualityLevelHeight == 0)
    SetResolutionOfTextures();
  const int size = HeightOf(qualityLevel);
  for (const auto& data : _generatedRenderTextures) {
    if (IsInUse(data.RenderTexture)) continue;
    // Only the size decides, not the quality the texture was made for. When Medium and Low both
    // come to 256, a free texture made for one serves the other.
    if (data.Height != size || data.Width != size) continue;
    engine::Log::Info(std::string("[RenderTextureService]  Found ") + LowerName(qualityLevel) +
                      " resolution render texture not in use, reusing: " + Size(data.Height, data.Width));
    return MarkInUse(data);
  }
  if (!_generatedRenderTextures.empty())
    engine::Log::Info(std::string("[RenderTextureService]  All render textures at: ") + Name(qualityLevel) +
                      " quality level in use or no exist at this resolution, creating new");
  return MarkInUse(*CreateNewRenderTextureData(qualityLevel));
}

RenderTextureService::TexturePtr RenderTextureService::FetchCustomResolutionTexture(int width, int height,
                                                                                    bool allowScalingToQuality) {
  // Scaling uses the row's high divisor whatever the size asked for. On the low row that is 4, so
  // 1000x600 becomes 250x150, and the minimum of 256 then makes it 250x256.
  if (allowScalingToQuality)
    if (const auto* row = RowForQualityLevel()) {
      width /= Divisor(row->HighScalingFactor);
      height /= Divisor(row->HighScalingFactor);
    }
  height = std::max(height, _renderTextureConfig.LowSettingMinimumRenderTextureSize);
  // Integer division drops the remainder, so an odd size goes down to the even number below: 301
  // becomes 300.
  width = width / 2 * 2;
  height = height / 2 * 2;

  auto findFree = [&](const std::vector<RenderTextureData>& list) -> const RenderTextureData* {
    for (const auto& data : list)
      if (!IsInUse(data.RenderTexture) && data.Height == height && data.Width == width) return &data;
    return nullptr;
  };
  // Taken before the new texture is added, because the log message further down depends on whether
  // the pool was empty at the start.
  const bool anyMade = !_generatedRenderTextures.empty() || !_constantRenderTextures.empty();
  if (anyMade) {
    if (const auto* free = findFree(_generatedRenderTextures)) {
      engine::Log::Info("[RenderTextureService]  Found custom res texture not in use at: " + Size(width, height) +
                        ", resuing");
      return MarkInUse(*free);
    }
    if (const auto* free = findFree(_constantRenderTextures)) {
      engine::Log::Info("[RenderTextureService]  Found constant custom res texture not in use at: " +
                        Size(width, height) + ", resuing");
      return MarkInUse(*free);
    }
  }
  // The flag also picks the list: scaled textures join the generated ones and go at the next
  // quality change, unscaled ones join the constant list and survive it.
  RenderTextureData data = CreateRenderTexture(width, height);
  (allowScalingToQuality ? _generatedRenderTextures : _constantRenderTextures).push_back(data);
  if (anyMade)
    engine::Log::Info("[RenderTextureService] All custom resolution render textures in use, creating new at: " +
                      Size(width, height));
  else
    engine::Log::Info("[RenderTextureService]  Created new custom res render texture at: " + Size(width, height));
  return MarkInUse(data);
}

void RenderTextureService::RemoveTextureFromUse(const TexturePtr& tex) {
  // Headless textures hold no device memory; the renderer frees a texture's storage itself.
  if (auto it = FindTexture(_inUseRenderTextures, tex); it != _inUseRenderTextures.end()) {
    _inUseRenderTextures.erase(it);
    return;
  }
  // Giving back a constant texture that is not on loan is accepted silently; for other unknown
  // textures an error is logged.
  if (FindTexture(_constantRenderTextures, tex) != _constantRenderTextures.end()) return;
  engine::Log::Error(
      "[RenderTextureService] Trying to remove a render texture from use that doesn't seem to be in use");
}

// Ends the loan first, so the in-use list does not keep an entry for a texture the pool has
// dropped. Constant textures stay pooled. The texture object itself lives on while a caller still
// holds its pointer.
void RenderTextureService::DeleteRenderTexure(const TexturePtr& tex) {
  RemoveTextureFromUse(tex);
  if (auto it = FindTexture(_generatedRenderTextures, tex); it != _generatedRenderTextures.end())
    _generatedRenderTextures.erase(it);
}

void RenderTextureService::CacheNewRenderTexture(Quality quality) {
  if (_highQualityLevelHeight == 0 || _mediumQualityLevelHeight == 0 || _lowQualityLevelHeight == 0)
    SetResolutionOfTextures();
  CreateNewRenderTextureData(quality);
}

// Users hear of the destruction before the lists change, so they can detach their cameras while
// the textures are still pooled.
void RenderTextureService::DeleteAllNonConstantRenderTextures(bool updateCameraTextures) {
  OnPreRenderTextureDestroy.Invoke();
  // A constant texture is not destroyed and may still be on screen: it stays in use, or it
  // could be handed to a second user.
  std::erase_if(_inUseRenderTextures, [&](const RenderTextureData& data) {
    return FindTexture(_constantRenderTextures, data.RenderTexture) == _constantRenderTextures.end();
  });
  _generatedRenderTextures.clear();
  if (updateCameraTextures) OnTextureResolutionsUpdated.Invoke();
  engine::Log::Info("[RenderTextureService] Deleted all non-constant render textures");
}

void RenderTextureService::OnGraphicsQualityChangedOrSet() {
  OnPreRenderTextureDestroy.Invoke();
  // Passing false holds back the update event until the new sizes are set; users fetching earlier
  // would get textures of the old size.
  DeleteAllNonConstantRenderTextures(false);
  SetResolutionOfTextures();
  OnTextureResolutionsUpdated.Invoke();
  engine::Log::Info("[RenderTextureService] Updated all non-constant render textures with qualityLevel resolutions");
}

}  // namespace Quenzo
