#pragma once
// Base of everything that lives in a scene: game objects and their components.
#include <cstdint>
#include <memory>
#include <string>

namespace bm {

class Object {
public:
    virtual ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    uint64_t instanceId() const { return id_; }

    // Expires when the object is freed; Ref<T> watches it so a reference to a destroyed
    // object reads as null instead of dangling.
    std::weak_ptr<const void> lifeToken() const { return life_; }

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: new id, new life token, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

private:
    std::string name_;
    uint64_t id_;
    std::shared_ptr<const char> life_;
};

}  // namespace bm
