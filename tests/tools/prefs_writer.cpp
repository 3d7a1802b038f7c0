// Writes preferences into a SqlitePrefStore in an endless loop, for the durability test that
// kills it at a random moment. Before each write it prints "will KEY TYPE VALUE", after the write
// has returned "done"; the test holds every "done" write to be on disk.
//
// usage: prefs_writer PATH SEED [WRITES]
// Keys differ in case only for some ("Cash", "cash"); types change on rewrite; texts run up to
// a few kilobytes so the log fills and checkpoints happen within a few hundred writes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/prefs/PrefText.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

void say(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n <= 0) std::_Exit(5);
        written += static_cast<std::size_t>(n);
    }
}

bm::PrefEntry nextEntry(std::mt19937& random, long long index) {
    static const char* const caseKeys[] = {"Cash", "cash", "CASH"};
    const unsigned keyIndex = random() % 24;
    bm::PrefEntry entry;
    entry.key = keyIndex < 3 ? caseKeys[keyIndex] : "key" + std::to_string(keyIndex);
    entry.type = static_cast<bm::PrefType>(random() % 3);
    switch (entry.type) {
        case bm::PrefType::Int:
            entry.intValue = static_cast<int>(random());
            break;
        case bm::PrefType::Float:
            entry.floatValue = std::uniform_real_distribution<float>(-1e6f, 1e6f)(random);
            break;
        case bm::PrefType::Text:
            entry.textValue =
                std::string(random() % 3000, static_cast<char>('a' + index % 26)) + std::to_string(index);
            break;
    }
    return entry;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: prefs_writer PATH SEED [WRITES]\n");
        return 2;
    }
    bm::SqlitePrefStore store(argv[1]);
    if (!store.persistent()) return 3;
    std::mt19937 random(static_cast<unsigned>(std::atoll(argv[2])));
    const long long writes = argc > 3 ? std::atoll(argv[3]) : 1'000'000;
    for (long long i = 0; i < writes; ++i) {
        const bm::PrefEntry entry = nextEntry(random, i);
        say("will " + entry.key + " " + bm::prefTypeName(entry.type) + " " + bm::prefValueText(entry));
        store.put(entry);
        if (!store.lastWriteSaved()) return 4;
        say("done");
    }
    return 0;
}
