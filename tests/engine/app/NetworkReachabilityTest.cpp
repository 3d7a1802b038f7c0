/*
 * Parses the online and offline flags, forces the parsed answer on the reachability check and
 * compares what the application then reports.
 */
#include <gtest/gtest.h>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/NetworkReachability.h"

using namespace bm;

TEST(NetworkReachability, CommandLineForcesTheAnswerElseTheInterfacesDecide) {
    struct Case {
        std::vector<std::string> args;
        std::optional<bool> online;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--online"}, true},
        {{"--offline"}, false},
        {{"--online", "--offline"}, false},  // the last one says
    };
    for (const Case& c : cases) {
        const ParseResult parsed = parseAppOptions(c.args);
        ASSERT_TRUE(parsed.error.empty());
        EXPECT_EQ(parsed.options.online, c.online);
        NetworkReachability::force(parsed.options.online);
        // Without a flag the expected value is whatever the interfaces say now, so that row holds
        // on a machine with or without a network.
        EXPECT_EQ(Application::internetReachable(), c.online.value_or(NetworkReachability::interfaceUp()));
    }
    // The forced answer is process-wide and would otherwise reach later tests.
    NetworkReachability::force(std::nullopt);
}
