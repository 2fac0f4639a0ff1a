#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
struct Texture;
}

namespace Quenzo {

// Divisors of the screen height for the three texture sizes, one row per graphics level.
struct RTQualityScalingFactor {
  int HighScalingFactor = 1;
  int MediumScalingFactor = 2;
  int LowScalingFactor = 4;
};

struct RTWidthHeight {
  int Width = 1024;
  int Height = 1024;
  bool ScaleToQualitySetting = true;
};

struct RenderTexturesConfig {
  RTQualityScalingFactor HighQualityLevelScalingFactors{1, 2, 4};
  RTQualityScalingFactor MediumQualityLevelScalingFactors{2, 4, 6};
  RTQualityScalingFactor LowQualityLevelScalingFactors{4, 6, 6};
  int HighSettingMinimumRenderTextureSize = 256;
  int MediumSettingMinimumRenderTextureSize = 256;
  int LowSettingMinimumRenderTextureSize = 256;
  RTWidthHeight EquipmentScreenTextureSettings;
};

// A pool of the square render textures that screens show live 3D scenes in. A texture
// handed out stays in use, and is never handed out again, until it is given back.
class RenderTextureService : public engine::Component {
 public:
  enum class RenderTextureQuality { None = 0, Low = 1, Medium = 2, High = 3 };
  using TexturePtr = std::shared_ptr<engine::Texture>;

  struct RenderTextureData {
    int Width = 0;
    int Height = 0;
    TexturePtr RenderTexture;
    RenderTextureQuality RenderTextureQualityLevel = RenderTextureQuality::None;
  };

  ~RenderTextureService() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Users clear their cameras' targets on the first and fetch again on the second.
  engine::Event<> OnPreRenderTextureDestroy;
  engine::Event<> OnTextureResolutionsUpdated;

  void SetConfig(const RenderTexturesConfig& config) { _renderTextureConfig = config; }
  int MaxRenderTextureResolution() const { return _highQualityLevelHeight; }
  int MinRenderTextureResolution() const { return _lowQualityLevelHeight; }

  // Callers ask for Low, Medium or High.
  TexturePtr FetchRenderTexture(RenderTextureQuality qualityLevel);
  TexturePtr FetchCustomResolutionTexture(int width, int height, bool allowScalingToQuality);
  void RemoveTextureFromUse(const TexturePtr& tex);
  void DeleteRenderTexure(const TexturePtr& tex);
  void CacheNewRenderTexture(RenderTextureQuality quality);
  void DeleteAllNonConstantRenderTextures(bool updateCameraTextures);
  void SetResolutionOfTextures();
  void OnGraphicsQualityChangedOrSet();

  bool IsInUse(const TexturePtr& tex) const;
  std::size_t PooledTextureCount() const { return _generatedRenderTextures.size() + _constantRenderTextures.size(); }

 private:
  engine::Routine FindGraphicsService();
  const RTQualityScalingFactor* RowForQualityLevel() const;
  int HeightOf(RenderTextureQuality quality) const;
  static RenderTextureData CreateRenderTexture(int width, int height);
  RenderTextureData* CreateNewRenderTextureData(RenderTextureQuality quality);
  TexturePtr MarkInUse(const RenderTextureData& data);

  std::vector<RenderTextureData> _generatedRenderTextures;
  std::vector<RenderTextureData> _inUseRenderTextures;
  std::vector<RenderTextureData> _constantRenderTextures;
  int _highQualityLevelHeight = 0;
  int _highQualityLevelWidth = 0;
  int _mediumQualityLevelHeight = 0;
  int _mediumQualityLevelWidth = 0;
  int _lowQualityLevelHeight = 0;
  int _lowQualityLevelWidth = 0;
  RenderTexturesConfig _renderTextureConfig;
  engine::Connection _qualityConnection;
};

}  // namespace Quenzo
