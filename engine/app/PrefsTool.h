#pragma once
// `<app> prefs ...` (the program named by AppIdentity): lets players and testers look at and repair saved
// progress. `args` are the words after "prefs". Returns the process exit status: 0 done, 1 the key is absent
// or the saved progress cannot be opened or written, 2 bad usage or a value that does not read as its type.
// Output goes to `out`, messages to `err`.
#include <iosfwd>
#include <string>
#include <vector>

namespace bm {

std::string prefsToolUsage();

int runPrefsTool(const std::vector<std::string>& args);
int runPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace bm
