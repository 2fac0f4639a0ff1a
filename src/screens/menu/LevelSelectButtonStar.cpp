/*
 * Shows one star as an earned or empty sprite.
 */
#include "screens/menu/LevelSelectButtonStar.h"

#include "engine/core/GameObject.h"

namespace Quenzo {

void LevelSelectButtonStar::Init(bool earned) {
  // The image is found or added once; later calls only swap the sprite.
  if (!_initiated) {
    _image = GetComponent<engine::Image>();
    if (!_image) _image = gameObject().AddComponent<engine::Image>();
    _image->raycastTarget = false;
    _initiated = true;
  }
  _earned = earned;
  _image->spriteName = earned ? _starCompleteSprite : _starEmptySprite;
}

}  // namespace Quenzo
