/*
 * Creates each object's life token, whose weak copies expire with the object.
 */
#include "platform/events/Object.h"

namespace platform {

Object::Object() : life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace platform
