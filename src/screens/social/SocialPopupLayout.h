#pragma once
// What the social popups share: a panel over a dimming backdrop with a title, a body and a
// close button, the spinner and message popups of the UI service, and the click sounds.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

class ClientPlayerFriends;
class Popup;

namespace ErrorCodes {
class QuenzoError;
}

namespace SocialPopupLayout {

struct Parts {
  engine::Image* panel = nullptr;
  engine::Text* title = nullptr;
  engine::Text* body = nullptr;
};

// Lays the popup out (hidden until shown); the close button hides it.
Parts Build(Popup& popup, const std::string& closeName, engine::Vector2 size);
engine::Button* AddButton(engine::Image& panel, const std::string& name, const std::string& label,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, engine::Color color,
                          std::function<void()> onClick);
// A field the player types into, showing `placeholder` while empty; `limit` characters at
// most (0 for none).
engine::InputField* Field(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size, const std::string& placeholder,
                          int limit = 0);
// A white field in the middle of a popup's panel.
engine::InputField* AddField(engine::Image& panel, const std::string& name, engine::Vector2 position,
                             const std::string& placeholder, int limit = 0);

// The friends model with the spinner up, for one operation on a player; null, with the
// "offline" toast, without the model or without the player (`hasPlayer` false).
ClientPlayerFriends* BeginFriendAction(bool hasPlayer = true);

// The group at its own pitch (the sound manager takes no pitch of ours).
void PlaySound(const std::string& group);
void ShowSpinner();
void HideSpinner();
void ShowError(const std::string& title, const std::string& body);
void ShowConfirmation(const std::string& title, const std::string& body);
// The text an error popup adds after its body.
std::string ErrorText(const ErrorCodes::QuenzoError& error);

}  // namespace SocialPopupLayout

}  // namespace Quenzo
