#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class HumanoidOutfit;

// The hero's body on `model`: the outfit and a figure of the engine's shapes (head and
// hair, tunic, belt, arms with hands, legs with boots, a shield on the left forearm) on
// joints the outfit's poses turn. About 1.8 tall, standing on the object, facing +z.
HumanoidOutfit* BuildHeroFigure(engine::GameObject& model);

// The template the hero's outfit is made from.
inline constexpr const char* cHeroOutfitTemplate = "Outfit-Hero";

// One playable character's colours on the hero's body, and the template that builds it.
struct HeroPalette {
  const char* templateName;
  engine::Color skin, tunic, sleeve, belt, trousers, boots, hair;
};
HumanoidOutfit* BuildHeroFigure(engine::GameObject& model, const HeroPalette& palette);
// Registers the hero's template and every other playable character's, once.
void RegisterHeroFigure();

}  // namespace Quenzo
