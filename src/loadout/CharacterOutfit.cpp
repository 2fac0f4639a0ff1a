/*
 * Swaps the character's visible model for one made from a named outfit template. InitPart and
 * SetOutfit may come in either order: each hands the character to the outfit if it can, so a model
 * put on early still learns its owner later.
 */
#include "loadout/CharacterOutfit.h"

#include <fmt/format.h>

#include "combat/Character.h"
#include "data/CatalogCharacterConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "loadout/HumanoidOutfit.h"

namespace Quenzo {

void CharacterOutfit::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  if (auto* outfit = _outfit.Get()) outfit->SetCharacter(&character);
}

void CharacterOutfit::SetOutfit(const std::string& outfitTemplate) {
  // Removed at once, inactive ones too, so that a search for "Model" cannot find the old body
  // beside the new. This happens before the template is checked, so a bad name leaves the
  // character undressed.
  for (auto* worn : GetComponentsInChildren<HumanoidOutfit>(true)) engine::DestroyImmediate(&worn->gameObject());
  _outfit = nullptr;
  if (outfitTemplate.empty() || !engine::Templates::Exists(outfitTemplate)) {
    engine::Log::Error("[CharacterOutfit] Passed in null outfit config to character!");
    return;
  }
  auto* model = engine::Templates::Instantiate(outfitTemplate, &transform());
  auto* outfit = model ? model->GetComponent<HumanoidOutfit>() : nullptr;
  if (!outfit) {
    engine::Log::Error(fmt::format(
        "[CharacterOutfit] Trying to set an outfit {0} which does not have an outfit component!", outfitTemplate));
    if (model) engine::DestroyImmediate(model);
    return;
  }
  // Others find the body as the character's "Model".
  model->SetName("Model");
  model->transform().SetLocalPosition(engine::Vector3::zero);
  model->transform().SetLocalScale(engine::Vector3::one);
  auto* character = _character.Get();
  if (!character) character = GetComponent<Quenzo::Character>();
  outfit->SetCharacter(character);
  // The shield model shows only if the character has a shield; with no character known it shows.
  if (auto* shield = outfit->ShieldTransform.Get())
    shield->gameObject().SetActive(!character || character->HasShield());
  _outfit = outfit;
  ActiveOutfit = outfitTemplate;
  engine::Log::Info("[CharacterOutfit] Outfit set on character");
}

void CharacterOutfit::SetOutfit(const CatalogCharacterConfig& characterConfig) {
  if (characterConfig.ItemType != CatalogItemType::Character) return;
  SetOutfit(characterConfig.Prefab);
}

void CharacterOutfit::Reset() {
  if (auto* outfit = _outfit.Get()) outfit->Reset();
}

}  // namespace Quenzo
