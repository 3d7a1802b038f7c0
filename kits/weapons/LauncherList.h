#pragma once
// What every launcher controller does with its list of launchers: the one at an index (none
// when the index is outside the list or the entry is empty), the active flag moved to one
// entry, switching to the next (wrapping round, an empty list staying at 0), and showing or
// hiding a launcher's models.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "kits/weapons/Launcher.h"

namespace bm::weaponkit {

using LauncherList = std::vector<Ref<Launcher>>;

Launcher* launcherAt(const LauncherList& list, int index);
// The active flag on entry `index` only (none when it is outside the list).
void setActiveOnly(const LauncherList& list, int index);
// Gives every present launcher the target tags and the crosshair flag.
void configureLaunchers(const LauncherList& list, const std::vector<std::string>& tags, bool showCrosshair);
// The index after `current`, wrapping to 0 past the end; 0 for an empty list.
int nextLauncherIndex(const LauncherList& list, int current);
// Every renderer of `weapon` and its children on or off.
void showRenderers(GameObject& weapon, bool show);
// With `hideOthers`, shows the renderers of entry `current` and hides those of the others.
void showOnly(const LauncherList& list, int current, bool hideOthers);

}  // namespace bm::weaponkit
