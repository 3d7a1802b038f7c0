/*
 * Chooses the live camera: the highest priority among the enabled ones, and on a tie the one
 * enabled last, told by a counter that grows with each enabling.
 */
#include "kits/uiextras/VirtualCamera.h"

#include "engine/core/GameObject.h"

namespace bm::uiextras {

namespace {
long long activations = 0;
}

void VirtualCamera::onEnable() {
    activatedAt_ = ++activations;
}

VirtualCamera* VirtualCamera::live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : findObjectsOfType<VirtualCamera>()) {
        if (!v->isActiveAndEnabled()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activatedAt() > best->activatedAt()))
            best = v;
    }
    return best;
}

}  // namespace bm::uiextras
