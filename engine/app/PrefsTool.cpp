/*
 * Runs one command against the saved values: parse turns the arguments into a Command,
 * runPrefsTool opens the store in the mode the verb needs, and the branch for list, get or set
 * prints the result. The store is not opened until the arguments have passed, and set writes only
 * after its value has parsed. runPrefsTool returns the exit status instead of ending the process,
 * and its text goes to the two streams it is given.
 */
#include "engine/app/PrefsTool.h"

#include <iostream>
#include <optional>

#include "engine/app/AppIdentity.h"
#include "engine/prefs/PrefText.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace bm {

// This text is the contract of the tool: the exit codes, the type rules and the `--` rule stated
// here are carried out in parse, inferType, set and runPrefsTool, so a change there needs a change
// here.
std::string prefsToolUsage() {
    const std::string& name = appIdentity().name;
    return "usage: " + name + " prefs list [--prefs PATH]\n       " + name +
           " prefs get KEY [--prefs PATH]\n       " + name +
           " prefs set KEY VALUE [--int|--float|--text] [--prefs PATH]\n\nLooks at and repairs saved "
           "progress. " +
           "PATH defaults to $XDG_DATA_HOME/" + name + "/prefs.db\n(~/.local/share/" + name +
           "/prefs.db without XDG_DATA_HOME). Close the game first: a running\n"
           "game does not see changes made here and may write over them.\n"
           "\n"
           "  list  One line per key, sorted by key: KEY TYPE VALUE, single spaces between.\n"
           "        TYPE is int, float or text. An int is decimal, a float the shortest decimal that\n"
           "        reads back as the same value, a text a JSON string in double quotes. A KEY that\n"
           "        is empty or holds spaces, quotes or control characters is quoted the same way.\n"
           "  get   Prints the value alone (a text without quotes). Exit 1 when KEY is absent.\n"
           "  set   Stores VALUE and prints the key's line as list does. Without a type flag a key\n"
           "        keeps its type, and a new key is an int, a float or a text by the look of VALUE.\n"
           "        --int, --float or --text sets the type, replacing the key's old type.\n"
           "        Put -- before a KEY or VALUE that starts with --.\n"
           "\n"
           "list and get never create, change or move a file. set creates the store when it is\n"
           "missing; a file that is not saved progress of this game is left as it is.\n"
           "\n"
           "Exit status: 0 done; 1 KEY absent, or saved progress that cannot be opened or written;\n"
           "2 bad usage, or a VALUE that is not of the key's type.\n";
}

namespace {

// What parse makes of the arguments. An empty `type` means that no type flag was given, and an
// empty `path` stands for the default store.
struct Command {
    std::string verb;
    std::vector<std::string> words;  // KEY and VALUE
    std::optional<PrefType> type;
    std::string path;
    bool help = false;
};

// How many words (KEY, VALUE) each command takes.
std::optional<std::size_t> wordCount(const std::string& verb) {
    // Doubles as the list of known verbs: nullopt makes parse refuse the command. parse also uses
    // the count as an index into its array of messages, so a larger count needs another entry
    // there.
    if (verb == "list") return 0;
    if (verb == "get") return 1;
    if (verb == "set") return 2;
    return std::nullopt;
}

// Returns an error message, empty when the arguments make a command.
std::string parse(const std::vector<std::string>& args, Command& command) {
    bool optionsEnded = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A single dash starts no option except -h, so `set score -5` needs no `--` before its
        // value, while a value such as --5 does.
        const bool option =
            !optionsEnded && arg.size() >= 2 && arg[0] == '-' && (arg[1] == '-' || arg == "-h");
        if (!option) {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            command.help = true;
        } else if (arg == "--prefs") {
            if (++i == args.size()) return "--prefs needs a PATH";
            command.path = args[i];
        } else if (const auto type = prefTypeFromName(std::string_view(arg).substr(2))) {
            if (command.type && *command.type != *type) return "give one type flag at most";
            command.type = type;
        } else {
            return "unknown option " + arg;
        }
    }
    // Help wins over a missing or wrong command, but an option refused in the loop above has
    // already returned its error.
    if (command.help) return {};
    if (positional.empty()) return "name a command: list, get or set";
    command.verb = positional.front();
    command.words.assign(positional.begin() + 1, positional.end());
    const auto wanted = wordCount(command.verb);
    if (!wanted) return "unknown command " + command.verb;
    if (command.words.size() != *wanted) {
        const char* words[] = {" takes no KEY", " takes one KEY", " takes a KEY and a VALUE"};
        return command.verb + words[*wanted];
    }
    if (command.type && command.verb != "set") return "a type flag goes with set only";
    return {};
}

// A new key's type by the look of its value.
PrefType inferType(const std::string& value) {
    // The order matters: a value that reads both as an int and as a float becomes an int, and text
    // takes what neither accepts.
    if (parsePrefInt(value)) return PrefType::Int;
    if (parsePrefFloat(value)) return PrefType::Float;
    return PrefType::Text;
}

const char* typeDescription(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "an int (a whole number from -2147483648 to 2147483647)";
        case PrefType::Float:
            return "a float (a finite decimal number)";
        case PrefType::Text:
            return "a text";
    }
    return "";
}

int set(SqlitePrefStore& store, const Command& command, std::ostream& out, std::ostream& err) {
    const std::string& key = command.words[0];
    const std::string& value = command.words[1];
    const auto existing = store.typeOf(key);
    // A flag beats the stored type, which beats the look of the value. Without a flag, `set name
    // 5` on a text key stores the text 5, not a number.
    const PrefType type = command.type ? *command.type : existing ? *existing : inferType(value);
    const auto entry = parsePrefEntry(key, type, value);
    if (!entry) {
        err << appIdentity().name << " prefs: " << quotePrefText(value) << " is not "
            << typeDescription(type);
        if (existing && !command.type)
            err << "; " << quotePrefText(key) << " holds " << (*existing == PrefType::Int ? "an " : "a ")
                << prefTypeName(*existing) << ", and --int, --float or --text changes that";
        err << "\n";
        return 2;
    }
    store.put(*entry);
    if (!store.lastWriteSaved()) {
        err << appIdentity().name << " prefs: cannot write " << store.path() << ": the change is not saved\n";
        return 1;
    }
    out << prefLine(*entry) << "\n";
    return 0;
}

}  // namespace

int runPrefsTool(const std::vector<std::string>& args) {
    return runPrefsTool(args, std::cout, std::cerr);
}

int runPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Command command;
    if (const std::string error = parse(args, command); !error.empty()) {
        err << appIdentity().name << " prefs: " << error << "\n" << prefsToolUsage();
        return 2;
    }
    // Help is answered before the store is opened, so it works even when the saved progress cannot
    // be read.
    if (command.help) {
        out << prefsToolUsage();
        return 0;
    }

    // list and get only look; set may create the store. Neither moves a damaged file: the
    // game alone sets its own store aside.
    SqlitePrefStore store(
        command.path.empty() ? defaultPrefsPath() : command.path,
        command.verb == "set" ? SqlitePrefStore::Access::Edit : SqlitePrefStore::Access::ReadOnly);
    if (!store.persistent()) {
        err << appIdentity().name << " prefs: cannot open saved progress at " << store.path() << ": "
            << store.problem() << "\n";
        return 1;
    }
    if (command.verb == "list") {
        // Entries are printed in the order the store gives; the sorting by key that the usage text
        // promises has to come from there.
        for (const PrefEntry& entry : store.entries()) out << prefLine(entry) << "\n";
        return 0;
    }
    if (command.verb == "get") {
        const PrefEntry* entry = store.find(command.words[0]);
        if (!entry) {
            err << appIdentity().name << " prefs: no key " << quotePrefText(command.words[0]) << " in "
                << store.path() << "\n";
            return 1;
        }
        out << prefValueText(*entry) << "\n";
        return 0;
    }
    // parse lets only three verbs through, so what is left here is set; a new verb without a
    // branch above would run as set.
    return set(store, command, out, err);
}

}  // namespace bm
