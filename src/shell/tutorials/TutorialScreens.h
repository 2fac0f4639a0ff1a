#pragma once

namespace Quenzo {

class TutorialService;
class ViewStack;

// The lessons' screens (the aiming hand with its two markers, the joystick overlay, the
// highlight with its hole and pointer) on `stack`, each hidden, unless the stack has them
// already; and the tutorial service with its two battle lessons.
TutorialService* BuildTutorials(ViewStack& stack);

}  // namespace Quenzo
