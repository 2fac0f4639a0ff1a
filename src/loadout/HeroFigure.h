#pragma once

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
// Registers it, once.
void RegisterHeroFigure();

}  // namespace Quenzo
