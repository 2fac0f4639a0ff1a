#pragma once
// The social screens on the home's view stack, and the names they open by.
#include <functional>

namespace Quenzo {

class ViewStack;

void AttachSocialScreens(ViewStack& stack);
void RegisterSocialScreenKinds(const std::function<void(const char*, bool (*)())>& add);

}  // namespace Quenzo
