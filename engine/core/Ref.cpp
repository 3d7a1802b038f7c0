/*
 * Copying a RefBase copies the pointer with its life token, then reports the copy to the RefRemap
 * active on this thread, if there is one. Remaps nest: a new one remembers its predecessor and
 * gives the role back when it remaps or is destroyed. The noted pointers are not owned, so a
 * RefBase withdraws itself as it dies.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/RefRemap.h"

namespace bm {
namespace {
thread_local RefRemap* activeRemap = nullptr;
}

RefBase::RefBase(const RefBase& other) : obj_(other.obj_), life_(other.life_) {
    RefRemap::note(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
    obj_ = other.obj_;
    life_ = other.life_;
    RefRemap::note(this);
    return *this;
}

RefBase::~RefBase() {
    // A Ref copied while a tree is being cloned may be a temporary that dies before the
    // remap; it must not be left in the list.
    if (activeRemap) activeRemap->forget(this);
}

void RefBase::throwNull(const char* typeName) {
    int status = 0;
    // The demangled name comes from malloc, hence std::free; if demangling fails, the raw name is
    // used.
    char* demangled = abi::__cxa_demangle(typeName, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeName;
    std::free(demangled);
    throw NullReference("null or destroyed reference to " + name);
}

RefRemap::RefRemap() : previous_(activeRemap) {
    activeRemap = this;
}

RefRemap::~RefRemap() {
    if (activeRemap == this) activeRemap = previous_;
}

Object* RefRemap::mapped(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
}

void RefRemap::note(RefBase* ref) {
    if (activeRemap) activeRemap->noted_.push_back(ref);
}

void RefRemap::forget(RefBase* ref) {
    // Searched from the back, where a short-lived temporary sits; std::next(it).base() is the
    // forward iterator to the same element.
    for (auto it = noted_.rbegin(); it != noted_.rend(); ++it) {
        if (*it == ref) {
            noted_.erase(std::next(it).base());
            return;
        }
    }
}

void RefRemap::remap() {
    if (activeRemap == this) activeRemap = previous_;
    for (RefBase* r : noted_) {
        // A target that is not in the map keeps its Ref unchanged.
        if (Object* to = mapped(r->obj_)) r->reset(to);
    }
    noted_.clear();
}

}  // namespace bm
