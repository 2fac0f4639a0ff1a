#pragma once
// The look the social toasts share: a bar at the top edge with one or two lines.
#include "engine/ui/Graphic.h"

namespace Quenzo {

class Notification;

namespace SocialToastLayout {
// Sizes the toast's rectangle at the top edge and gives its first line.
engine::Text* Build(Notification& toast, int lines);
// Adds the second line of a toast built with two.
engine::Text* SecondLine(Notification& toast);
}  // namespace SocialToastLayout

}  // namespace Quenzo
