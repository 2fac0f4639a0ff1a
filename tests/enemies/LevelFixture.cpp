// The level suite's one-section fixture, built into this suite as well.
#include "level/LevelFixture.cpp"  // NOLINT(bugprone-suspicious-include)
