// Every write the store has acknowledged survives the process being killed at any moment.
// tests/tools/prefs_writer writes in a loop and reports each write before and after it; the
// test kills it with SIGKILL after a varying number of acknowledgements, then opens the file.
// The kill moment comes from the writer's own output, never from a sleep, so the trials cost
// only the writes. BM_KILL_TRIALS sets the number of trials (300 by default; the long form is
// BM_KILL_TRIALS=1000, see the README's Reliability section).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "engine/prefs/PrefText.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

extern char** environ;

namespace bm {
namespace {

// What the writer printed before it died: the acknowledged writes in order, and the one it
// had announced but not acknowledged (it may or may not have reached the file).
struct WriterReport {
    std::vector<PrefEntry> acknowledged;
    std::optional<PrefEntry> inFlight;
};

// "will KEY TYPE VALUE", as prefs_writer prints it (its keys and texts hold no spaces).
PrefEntry parseAnnouncement(const std::string& line) {
    std::istringstream words(line);
    std::string will, key, type, value;
    words >> will >> key >> type >> value;
    const auto entry = parsePrefEntry(key, prefTypeFromName(type).value_or(PrefType::Int), value);
    EXPECT_TRUE(entry) << "cannot read " << line;
    return entry.value_or(PrefEntry{.key = key});
}

// Starts the writer, kills it once it has acknowledged `killAfter` writes, and collects all it
// printed. Every wait on the pipe is bounded.
WriterReport runWriterAndKill(const std::string& path, int seed, int killAfter) {
    WriterReport report;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe";
        return report;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const std::string program = std::string(BM_TOOLS_DIR) + "/prefs_writer";
    const std::string seedText = std::to_string(seed);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                    const_cast<char*>(seedText.c_str()), nullptr};
    pid_t writer = -1;
    const int spawned = posix_spawn(&writer, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        ADD_FAILURE() << "cannot start " << program;
        return report;
    }

    std::string pending;
    int acknowledgements = 0;
    bool killed = false;
    char buffer[65536];
    for (;;) {
        pollfd readable{.fd = pipeEnds[0], .events = POLLIN};
        if (poll(&readable, 1, 10000) <= 0) {
            ADD_FAILURE() << "the writer went silent";
            break;
        }
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the writer is gone and everything it printed has been read
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == "done" && report.inFlight) {
                report.acknowledged.push_back(*report.inFlight);
                report.inFlight.reset();
                ++acknowledgements;
            } else if (line.rfind("will ", 0) == 0) {
                report.inFlight = parseAnnouncement(line);
            }
        }
        if (!killed && acknowledgements >= killAfter) {
            kill(writer, SIGKILL);
            killed = true;
        }
    }
    if (!killed) kill(writer, SIGKILL);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended on its own with status " << status << " after " << acknowledgements << " writes";
    return report;
}

int killTrials() {
    const char* text = std::getenv("BM_KILL_TRIALS");
    const int trials = text ? std::atoi(text) : 0;
    return trials > 0 ? trials : 300;
}

TEST(PrefsDurabilityTest, EveryAcknowledgedWriteSurvivesAKilledProcess) {
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    std::mt19937 random(20261223);
    std::map<std::string, PrefEntry> onDisk;  // what the file held before each run of the writer
    const int trials = killTrials();
    long long acknowledgedWrites = 0;

    for (int trial = 0; trial < trials; ++trial) {
        // Mostly short runs, so many kills fit in a modest time; the file lives on across the
        // trials, so its log still fills and checkpoints while writers die. Every tenth run is
        // long enough to kill a writer inside a checkpoint of its own.
        const int longest = trial % 10 == 9 ? 700 : 80;
        const int killAfter = std::uniform_int_distribution<int>(0, longest)(random);
        const WriterReport report = runWriterAndKill(path, trial, killAfter);
        ASSERT_GE(static_cast<int>(report.acknowledged.size()), killAfter) << "trial " << trial;
        acknowledgedWrites += static_cast<long long>(report.acknowledged.size());

        std::map<std::string, PrefEntry> expected = onDisk;
        for (const PrefEntry& entry : report.acknowledged) expected[entry.key] = entry;

        ASSERT_EQ(test::sqliteQuery(path, "PRAGMA integrity_check"), "ok") << "trial " << trial;
        test::LoggedWarnings warnings;
        SqlitePrefStore reopened(path);
        ASSERT_TRUE(reopened.persistent()) << "trial " << trial;
        EXPECT_TRUE(warnings.lines.empty()) << "trial " << trial;

        const auto isInFlight = [&](const PrefEntry& entry) {
            return report.inFlight && test::sameEntry(entry, *report.inFlight);
        };
        for (const auto& [key, wanted] : expected) {
            const PrefEntry* stored = reopened.find(key);
            ASSERT_NE(stored, nullptr) << "trial " << trial << ": lost " << wanted;
            EXPECT_TRUE(test::sameEntry(*stored, wanted) || isInFlight(*stored))
                << "trial " << trial << ": " << *stored << " instead of " << wanted;
        }
        const auto entries = reopened.entries();
        for (const PrefEntry& entry : entries)
            EXPECT_TRUE(expected.count(entry.key) || isInFlight(entry)) << "trial " << trial << ": " << entry;

        onDisk.clear();
        for (const PrefEntry& entry : entries) onDisk[entry.key] = entry;
    }
    // Any lost write has failed an expectation above; the figures are for the README.
    std::printf("%d kill trials, %lld acknowledged writes checked\n", trials, acknowledgedWrites);
}

}  // namespace
}  // namespace bm
