/*
 * Helpers that let a controller treat a list of launchers as one weapon set with a current index.
 * Selecting, activating and showing are separate steps, so changing the index alone alters no
 * launcher; empty entries are skipped.
 */
#include "kits/weapons/LauncherList.h"

#include "engine/render/Renderer.h"

namespace bm::weaponkit {

Launcher* launcherAt(const LauncherList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

void setActiveOnly(const LauncherList& list, int index) {
    // An index outside the list, such as -1, matches no entry and so deactivates them all.
    for (size_t i = 0; i < list.size(); ++i)
        if (Launcher* l = list[i].get()) l->active = static_cast<int>(i) == index;
}

void configureLaunchers(const LauncherList& list, const std::vector<std::string>& tags, bool showCrosshair) {
    for (const auto& entry : list)
        if (Launcher* l = entry.get()) {
            l->targetTags = tags;
            l->showCrosshair = showCrosshair;
        }
}

int nextLauncherIndex(const LauncherList& list, int current) {
    if (list.empty()) return 0;
    const int next = current + 1;
    // With three launchers, 2 goes to 0; a current below -1 also gives 0.
    return next >= static_cast<int>(list.size()) || next < 0 ? 0 : next;
}

void showRenderers(GameObject& weapon, bool show) {
    for (Renderer* r : weapon.getComponentsInChildren<Renderer>(true)) r->setEnabled(show);
}

void showOnly(const LauncherList& list, int current, bool hideOthers) {
    // Leaves renderers as they are, so models hidden earlier are not shown again.
    if (!hideOthers) return;
    for (size_t i = 0; i < list.size(); ++i)
        if (Launcher* l = list[i].get()) showRenderers(l->gameObject(), static_cast<int>(i) == current);
}

}  // namespace bm::weaponkit
