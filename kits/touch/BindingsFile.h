#pragma once
// The bindings file (bindings.json in the user data folder): a JSON object with "buttons" and
// "axes", each mapping a control name to a list of sources (texts in Bindings.h):
//   {"buttons": {"Jump": ["Space", "pad:A"]},
//    "axes": {"Horizontal": [{"negative": "A", "positive": "D"}, {"pad": "LeftX"}]}}
// A control named in the file replaces that control's default sources; an empty list unbinds
// it; controls the file does not name keep their defaults.
//
// Bad input never stops the game: a file that is not JSON, a section that is not an object,
// a control the defaults do not know, or a source that cannot be read is reported once and
// the defaults stand for that part (a control with any unreadable source keeps all of its
// defaults, so a typo never silently unbinds a control).
#include <string>
#include <vector>

#include "kits/touch/Bindings.h"

namespace bm::touch {

struct BindingsReadResult {
    Bindings bindings;
    std::vector<std::string> problems;  // one line each, for the log
};

// Reads a file's text over the defaults.
BindingsReadResult readBindings(const std::string& text, const Bindings& defaults);

// Reads a complete table in the same form, every control new (the shipped defaults).
BindingsReadResult readBindingsTable(const std::string& text);

// Reads the file at `path` over the defaults and logs each problem once as a warning. A
// missing file is normal: the defaults, silently.
Bindings loadBindingsFile(const std::string& path, const Bindings& defaults);

}  // namespace bm::touch
