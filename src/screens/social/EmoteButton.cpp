#include "screens/social/EmoteButton.h"
