#include "engine/core/Object.h"

namespace engine {

namespace {
int gNextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<LifeToken>()), _instanceId(gNextInstanceId++) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
