#pragma once
// While a RefRemap is alive on this thread, every Ref copied is noted; remap() then re-points
// the noted Refs whose target is in the map at the mapped object. instantiate() uses it so
// references inside a copied tree point into the copy, whatever component holds them.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace bm {

class RefRemap {
public:
    RefRemap();
    ~RefRemap();
    RefRemap(const RefRemap&) = delete;
    RefRemap& operator=(const RefRemap&) = delete;

    void map(const Object* from, Object* to) { map_[from] = to; }
    Object* mapped(const Object* from) const;
    // Re-points noted Refs and stops noting.
    void remap();

    static void note(RefBase* ref);
    void forget(RefBase* ref);

private:
    std::unordered_map<const Object*, Object*> map_;
    std::vector<RefBase*> noted_;
    RefRemap* previous_;
};

}  // namespace bm
