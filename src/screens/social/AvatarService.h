#pragma once
// Avatar pictures by title player id for every screen that shows a player: the profile's
// picture when its address gives one (fetched safely, see PictureDownloads), else the
// portrait of the equipped character the generator renders, kept for the run. Two asks for
// one player never fetch or render twice.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
struct Texture;
}

namespace Quenzo {

class AvatarGenerator;
class QuenzoProfile;

namespace ClientServerShared {
enum class AvatarType;
}
using ClientServerShared::AvatarType;

class AvatarService : public engine::Component {
 public:
  // A null texture stands in where nothing draws: the display shows the player's initial.
  using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  using RenderCallback = std::function<void(bool success, std::shared_ptr<engine::Texture>)>;

  void Awake() override;
  void OnDestroy() override;

  // True when the avatar came from the cache and `onReady` already ran.
  bool GetAvatarForPlayer(const std::string& playerTitleID, const TextureCallback& onReady);
  void ForceRenderOfAvatar(const std::string& titlePlayerID, const TextureCallback& onReady);
  void RenderAvatarForType(AvatarType type, const std::shared_ptr<QuenzoProfile>& profile,
                           const RenderCallback& onReady);
  // The generator hands itself in when it starts; portraits asked for before wait for it.
  void RegisterGenerator(AvatarGenerator* avatarGenerator);
  AvatarGenerator* Generator() const { return _avatarGenerator.Get(); }

  bool IsProcessing(const std::string& id) const { return _avatarsProcessing.contains(id); }
  bool IsCached(const std::string& id) const { return _avatarCache.contains(id); }

  // An avatar that was cached was produced again.
  engine::Event<const std::string&, std::shared_ptr<engine::Texture>> OnAvatarUpdated;

 private:
  engine::Routine WaitForProcessing(std::string id, TextureCallback onReady);
  void Finish(const std::string& id, const std::shared_ptr<engine::Texture>& texture, const TextureCallback& onReady);
  std::shared_ptr<engine::Texture> _defaultAvatar;
  engine::Ref<AvatarGenerator> _avatarGenerator;
  bool _generatorRegistered = false;
  // Portraits asked for before the generator started.
  std::vector<std::pair<std::shared_ptr<QuenzoProfile>, RenderCallback>> _waitingForGenerator;
  std::map<std::string, std::shared_ptr<engine::Texture>> _avatarCache;
  std::set<std::string> _avatarsProcessing;
};

}  // namespace Quenzo
