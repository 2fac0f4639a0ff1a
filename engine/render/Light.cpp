/*
 * Gives the static shadow settings their single definition and starting values.
 */
#include "engine/render/Light.h"

namespace engine {

ShadowQuality QualitySettings::shadows = ShadowQuality::All;
int QualitySettings::shadowResolution = 1024;
float QualitySettings::shadowDistance = 40.0f;

}  // namespace engine
