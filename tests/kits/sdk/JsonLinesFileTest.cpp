/*
 * Exercises sdk::JsonLinesFile in a temporary folder: two appends must give two JSON objects, each
 * ended by a newline, and targets that are links or folders must stay untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "kits/sdk/JsonLinesFile.h"
#include "tests/support/TestFiles.h"

using namespace bm;
using namespace bm::test;

TEST(JsonLinesFile, RecordsAreAppendedButNeverThroughALinkOrIntoAFolder) {
    TempFolder folder;
    {
        // The writer is destroyed at the end of this scope, before the file is read back, so the
        // check does not depend on when it flushes.
        sdk::JsonLinesFile records(folder.file("analytics.jsonl"));
        records.append({{"name", "a"}});
        records.append({{"name", "b"}});
    }
    EXPECT_EQ(readFile(folder.file("analytics.jsonl")), "{\"name\":\"a\"}\n{\"name\":\"b\"}\n");

    const std::string outside = folder.file("outside.txt");
    writeFile(outside, "the player's own file\n");
    std::filesystem::create_symlink(outside, folder.file("linked.jsonl"));
    // This target does not exist, so a writer that followed the link would create it.
    std::filesystem::create_symlink(folder.file("nowhere"), folder.file("dangling.jsonl"));
    std::filesystem::create_directory(folder.file("folder.jsonl"));
    LoggedWarnings warnings;
    Log::setEcho(false);
    for (const char* name : {"linked.jsonl", "dangling.jsonl", "folder.jsonl"}) {
        sdk::JsonLinesFile records(folder.file(name));
        records.append({{"name", "c"}});
        records.append({{"name", "d"}});
    }
    Log::setEcho(true);
    EXPECT_EQ(readFile(outside), "the player's own file\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("nowhere")));
    // Two records go to each of the three targets, yet each file warns once: 3 lines, not 6.
    EXPECT_EQ(warnings.lines.size(), 3u);
    EXPECT_EQ(warnings.count("never written through one"), 2);
}
