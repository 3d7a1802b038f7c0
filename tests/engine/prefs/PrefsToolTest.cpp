// `bruskman prefs`, run in-process on a store in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/app/PrefsTool.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace bm {
namespace {

// Calls runPrefsTool with string streams in place of the console and checks its exit code, output
// and error text. The fixture's run() puts the store path in front of the arguments and packs the
// three results into a ToolRun. Tests chain several runs on one file, and some open that file with
// SqlitePrefStore before or after the tool to prepare or confirm what it holds. Success is exit
// code 0, a bad command line or value is 2, and a missing key or a store that cannot be opened is
// 1.
struct ToolRun {
    int exit = -1;
    std::string out;
    std::string err;
};

class PrefsToolTest : public testing::Test {
protected:
    ToolRun run(std::vector<std::string> args) {
        // args is a copy, so the caller's list stays as it was. path is read on each call, which
        // lets a test point it elsewhere between runs.
        args.insert(args.begin(), {"--prefs", path});
        std::ostringstream out, err;
        ToolRun result;
        result.exit = runPrefsTool(args, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    test::TempFolder folder;
    // Must stay below folder, whose file() supplies the initial value.
    std::string path = folder.file("prefs.db");
};

TEST_F(PrefsToolTest, SetStoresValuesThatListAndGetShowAndTheGameReads) {
    EXPECT_EQ(run({"set", "Cash", "1500"}).out, "Cash int 1500\n");
    EXPECT_EQ(run({"set", "music", "0.5"}).out, "music float 0.5\n");
    // Without --text the value 0 would be taken for an int.
    EXPECT_EQ(run({"set", "LastRewarded", "0", "--text"}).out, "LastRewarded text \"0\"\n");
    EXPECT_EQ(run({"set", "Player name", "say \"hi\""}).out, "\"Player name\" text \"say \\\"hi\\\"\"\n");
    // The -- ends the options, so --odd is accepted as a key.
    EXPECT_EQ(run({"set", "--", "--odd", "-3"}).out, "--odd int -3\n");

    const ToolRun list = run({"list"});
    EXPECT_EQ(list.exit, 0);
    // Sorted by the bytes of the key, not by time of writing: '-' comes before the capitals and
    // those before the small letters, so music is last though it was set second.
    EXPECT_EQ(list.out,
              "--odd int -3\n"
              "Cash int 1500\n"
              "LastRewarded text \"0\"\n"
              "\"Player name\" text \"say \\\"hi\\\"\"\n"
              "music float 0.5\n");
    // get prints bare text, without the quotes and backslashes that list and set show.
    EXPECT_EQ(run({"get", "Player name"}).out, "say \"hi\"\n");
    EXPECT_EQ(run({"get", "music"}).out, "0.5\n");

    SqlitePrefStore store(path);
    EXPECT_EQ(store.getInt("Cash"), 1500);
    EXPECT_EQ(store.getFloat("music"), 0.5f);
    EXPECT_EQ(store.getText("LastRewarded"), "0");
}

TEST_F(PrefsToolTest, ANewKeyTakesItsTypeFromTheLookOfTheValue) {
    // The whole value has to parse as a number, so 12abc is text. 2147483648 is one more than the
    // largest int and becomes a float; inf stays text although C++ parsers can read it as a
    // number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"42", "int 42"},
        {"-7", "int -7"},
        {"0.25", "float 0.25"},
        {"1e3", "float 1000"},
        {"2147483648", "float 2147483648"},
        {"abc", "text \"abc\""},
        {"12abc", "text \"12abc\""},
        {"inf", "text \"inf\""},
        {"", "text \"\""},
    };
    int n = 0;
    for (const auto& [value, shown] : cases) {
        // Each case needs a key not used before, since a key that exists would impose its own
        // type.
        const std::string key = "new" + std::to_string(n++);
        const ToolRun set = run({"set", key, value});
        EXPECT_EQ(set.exit, 0) << value << ": " << set.err;
        EXPECT_EQ(set.out, key + " " + shown + "\n") << value;
    }
}

TEST_F(PrefsToolTest, AnExistingKeyKeepsItsTypeUnlessAFlagChangesIt) {
    {
        // The inner scope closes this store before the tool opens the same file.
        SqlitePrefStore store(path);
        store.setFloat("music", 1.f);
        store.setInt("Cash", 100);
    }
    // A new key given 1 would become an int; music stays a float because it already holds one.
    EXPECT_EQ(run({"set", "music", "1"}).out, "music float 1\n");

    // A refused set prints nothing on the output stream and leaves the old value, 100, in place.
    const ToolRun refused = run({"set", "Cash", "12.5"});
    EXPECT_EQ(refused.exit, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("\"12.5\" is not an int"), std::string::npos) << refused.err;
    EXPECT_EQ(run({"get", "Cash"}).out, "100\n");

    EXPECT_EQ(run({"set", "Cash", "12.5", "--float"}).out, "Cash float 12.5\n");
    EXPECT_EQ(SqlitePrefStore(path).getFloat("Cash"), 12.5f);
}

TEST_F(PrefsToolTest, BadUsageAndBadValuesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* message;
        // The usage text goes with a malformed command line; a value that does not fit its type or
        // a missing key gets the message alone.
        bool showsUsage;
    };
    // The two numeric limits: 2147483648 is one past the largest int, and 1e39 is beyond the
    // largest float, about 3.4e38.
    const std::vector<Case> cases = {
        {{}, 2, "name a command", true},
        {{"frobnicate"}, 2, "unknown command frobnicate", true},
        {{"get"}, 2, "get takes one KEY", true},
        {{"list", "Cash"}, 2, "list takes no KEY", true},
        {{"set", "Cash"}, 2, "set takes a KEY and a VALUE", true},
        {{"list", "--int"}, 2, "a type flag goes with set only", true},
        {{"set", "Cash", "1", "--int", "--text"}, 2, "one type flag", true},
        {{"set", "Cash", "1", "--bool"}, 2, "unknown option --bool", true},
        {{"set", "Cash", "abc", "--int"}, 2, "\"abc\" is not an int", false},
        {{"set", "Cash", "2147483648", "--int"}, 2, "is not an int", false},
        {{"set", "music", "nan", "--float"}, 2, "\"nan\" is not a float", false},
        {{"set", "music", "1e39", "--float"}, 2, "is not a float", false},
        {{"get", "Missing"}, 1, "no key \"Missing\"", false},
    };
    for (const Case& c : cases) {
        const ToolRun result = run(c.args);
        const std::string args = testing::PrintToString(c.args);
        EXPECT_EQ(result.exit, c.exit) << args;
        EXPECT_EQ(result.out, "") << args;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << args << " said: " << result.err;
        EXPECT_EQ(result.err.find("usage: bruskman prefs") != std::string::npos, c.showsUsage) << args;
    }
    // None of the refused set commands may have stored anything, not even the ones with a valid
    // KEY and VALUE but wrong flags.
    EXPECT_TRUE(SqlitePrefStore(path).entries().empty());
}

TEST_F(PrefsToolTest, HelpGoesToStandardOutput) {
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_EQ(help.out, prefsToolUsage());
}

TEST_F(PrefsToolTest, AStoreThatCannotBeOpenedIsAnError) {
    // A plain file stands where the parent folder should be, so file/prefs.db can be neither
    // opened nor created.
    test::writeFile(folder.file("file"), "a file where a folder should be");
    path = folder.file("file/prefs.db");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"set", "Cash", "1"}}) {
        const ToolRun result = run(args);
        EXPECT_EQ(result.exit, 1) << args[0];
        EXPECT_NE(result.err.find("cannot open saved progress at " + path), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace bm

namespace bm {
namespace {

// Every file in the folder with its bytes: what a command must leave as it was.
std::map<std::string, std::string> folderContents(const test::TempFolder& folder) {
    // A map ordered by name makes two snapshots comparable whatever order the directory is walked
    // in.
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        files[file.path().filename().string()] = test::readFile(file.path().string());
    return files;
}

TEST_F(PrefsToolTest, ListAndGetNeverCreateOrMoveAFile) {
    // With no store yet, list has to fail rather than create an empty one.
    EXPECT_EQ(run({"list"}).exit, 1);
    EXPECT_TRUE(folderContents(folder).empty());

    ASSERT_EQ(run({"set", "Cash", "12"}).exit, 0);
    const auto store = folderContents(folder);
    const ToolRun got = run({"get", "Cash"});
    EXPECT_EQ(got.out, "12\n");
    EXPECT_EQ(run({"list"}).exit, 0);
    // The comparison covers the whole folder, so a side file such as a -wal left behind would fail
    // it too.
    EXPECT_EQ(folderContents(folder), store);
}

TEST_F(PrefsToolTest, AFileThatIsNotAStoreIsReportedAndLeftAsItIs) {
    // Opening such a file with SqlitePrefStore directly moves it aside, as BadFileTest shows. The
    // tool must refuse instead, even for set, so that a mistyped --prefs path does no harm to some
    // other file.
    test::writeFile(path, "export PATH=$HOME/bin:$PATH\nalias ll='ls -l'\n");
    const auto before = folderContents(folder);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list"}, {"get", "Cash"}, {"set", "Cash", "1"}}) {
        const ToolRun result = run(args);
        EXPECT_EQ(result.exit, 1) << args[0];
        EXPECT_NE(result.err.find("cannot open saved progress at " + path), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("not a preference store"), std::string::npos) << result.err;
        EXPECT_EQ(folderContents(folder), before) << args[0];
    }
}

}  // namespace
}  // namespace bm
