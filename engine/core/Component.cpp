/*
 * Answers transform and tag queries from the owning object, so a component must be attached before
 * these are called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace bm {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::compareTag(const std::string& tag) const {
    return owner_->compareTag(tag);
}

}  // namespace bm
