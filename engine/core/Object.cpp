/*
 * Gives every Object, copies included, a fresh id from an atomic counter and its own life token.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace bm {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextId++), life_(std::make_shared<const char>('\0')) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() = default;

}  // namespace bm
