#pragma once
// Ref<T>: a reference to a scene object or component that reads as null once the target is
// destroyed. Components hold their links to other objects as Refs:
//   - a destroyed target never dangles (a Ref tests false, get() returns nullptr);
//   - instantiate() re-points Refs inside a copied tree at the copies (see RefRemap);
//   - operator-> on a null Ref throws NullReference, which the engine catches around every
//     callback, logs once and survives, so a scene wiring fault never takes the game down.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace bm {

struct NullReference : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RefBase {
public:
    Object* object() const { return (obj_ && !life_.expired()) ? obj_ : nullptr; }

protected:
    RefBase() = default;
    explicit RefBase(Object* o) : obj_(o), life_(o ? o->lifeToken() : std::weak_ptr<const void>{}) {}
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other);
    ~RefBase();
    void reset(Object* o) {
        obj_ = o;
        life_ = o ? o->lifeToken() : std::weak_ptr<const void>{};
    }
    [[noreturn]] static void throwNull(const char* typeName);

private:
    friend class RefRemap;
    Object* obj_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    Ref(T& p) : RefBase(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other.get()) {}

    Ref& operator=(std::nullptr_t) {
        reset(nullptr);
        return *this;
    }
    Ref& operator=(T* p) {
        reset(p);
        return *this;
    }

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const {
        T* p = get();
        if (!p) throwNull(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
};

}  // namespace bm
