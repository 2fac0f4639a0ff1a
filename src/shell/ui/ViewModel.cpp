/*
 * Shows and hides a screen by switching its object's active state.
 */
#include "shell/ui/ViewModel.h"

#include "engine/core/GameObject.h"

namespace Quenzo {

void ViewModel::Show() { gameObject().SetActive(true); }

void ViewModel::Hide() { gameObject().SetActive(false); }

}  // namespace Quenzo
