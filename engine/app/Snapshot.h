#pragma once
#include <string>
#include <vector>

namespace bm {

// Writes a {"type":"snapshot"} trace record: every active object, plus the inactive objects
// whose names are listed.
void writeSnapshot(const std::vector<std::string>& alsoInactive);

}  // namespace bm
