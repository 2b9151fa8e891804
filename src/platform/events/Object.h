#pragma once

#include <memory>

namespace platform {

// Base of runtime objects that listeners and callbacks may point at. A
// registration made with a member function of an Object holds its life token:
// once the object is destroyed, the registration does nothing.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> lifeToken() const { return life_; }

private:
    std::shared_ptr<const void> life_;
};

}  // namespace platform
