#pragma once
// A player's picture on every screen that shows one: the picture on a background coloured
// from the player's id, and the level. Pressing it opens the player's profile.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
struct Texture;
}

namespace Quenzo {

class QuenzoProfile;

class AvatarDisplay : public engine::Component {
 public:
  // A display under `parent`, as a scene holds one.
  static AvatarDisplay* Make(engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position, float size);
  // The hue in [0, 1) of a master player id: characters 0 and 7 seed the generator of the
  // seeded random source; a character past the end of a short id counts as 0.
  static float BackgroundHue(const std::string& masterPlayerID);

  void OnEnable() override;
  void OnDisable() override;
  void Init(std::shared_ptr<QuenzoProfile> profile);
  void OnPressed();
  // A picture, or null for the player's initial.
  void OnAvatarReady(std::shared_ptr<engine::Texture> texture);

  const std::shared_ptr<QuenzoProfile>& Profile() const { return _quenzoProfile; }
  engine::Color BackgroundColor() const;
  const std::string& LevelText() const;
  // The picture shown, null while it is the initial.
  engine::Texture* Picture() const;

 private:
  engine::Ref<engine::Text> _playerAvatarInitial;
  engine::Ref<engine::RawImage> _playerAvatarImage;
  engine::Ref<engine::Image> _avatarBG;
  engine::Ref<engine::GameObject> _loadingSpinner;
  engine::Ref<engine::Text> _levelText;
  std::shared_ptr<QuenzoProfile> _quenzoProfile;
  engine::Connection _avatarUpdated;
};

}  // namespace Quenzo
