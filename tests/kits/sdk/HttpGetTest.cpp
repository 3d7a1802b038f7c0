/*
 * Checks the small HTTP client at three levels: how an address is split up, what a server's answer
 * gives, and how a request without an answer ends. Real requests go to a server on the loopback
 * address, so no outside network is needed. A request is started, waited for with a limit, and
 * only then asked for its result.
 */
#include <gtest/gtest.h>

#include "kits/sdk/HttpGet.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace bm;
using namespace bm::sdk;

TEST(HttpGet, ParsesPlainHttpAddressesAndRefusesAnythingElse) {
    struct Case {
        const char* address;
        bool ok;
        const char* host;
        int port;
        const char* path;
    };
    // A missing port becomes 80 and a missing path "/", while a query stays part of the path.
    // Refused are another scheme, a space, an empty host, user details, and a port above 65535. A
    // line break is refused too, since it would end the request line and begin a header.
    const Case cases[] = {
        {"http://example.com", true, "example.com", 80, "/"},
        {"http://127.0.0.1:8080/generate?x=1", true, "127.0.0.1", 8080, "/generate?x=1"},
        {"https://example.com/", false, "", 0, ""},
        {"http://example.com/a b", false, "", 0, ""},
        {"http://example.com/\r\nX-Injected: 1", false, "", 0, ""},
        {"http://:80/", false, "", 0, ""},
        {"http://example.com:99999/", false, "", 0, ""},
        {"http://user@example.com/", false, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto url = parseHttpUrl(c.address);
        ASSERT_EQ(url.has_value(), c.ok);
        if (!url) continue;
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->path, c.path);
    }
}

TEST(HttpGet, ReportsTheStatusOfARealAnswer) {
    // A 404 is an answer like any other: its status is passed on, not turned into a failure.
    for (int status : {200, 404}) {
        test::LoopbackHttpServer server(status);
        HttpGet get = HttpGet::start(server.address("/probe"), 5.0);
        // The limit is longer than the request's own 5.0 s timeout, so a slow request ends by
        // itself first.
        ASSERT_TRUE(get.wait(10.0));
        EXPECT_EQ(get.result().status, status);
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0], "GET /probe HTTP/1.1");
    }
}

TEST(HttpGet, NoAnswerIsAFailureNotAHang) {
    test::LoopbackHttpServer silent(0);
    HttpGet unanswered = HttpGet::start(silent.address(), 0.2);
    // Gets a port that nobody listens on by starting a server, noting its port and letting it go
    // at the end of the block. std::stoi stops at the first character that is not a digit, so a
    // path after the port does no harm.
    int closedPort = 0;
    {
        test::LoopbackHttpServer gone(200);
        closedPort = std::stoi(gone.address().substr(std::string("http://127.0.0.1:").size()));
    }
    HttpGet refused = HttpGet::start("http://127.0.0.1:" + std::to_string(closedPort) + "/", 1.0);
    HttpGet notHttp = HttpGet::start("ftp://example.com/", 1.0);
    for (HttpGet* get : {&unanswered, &refused, &notHttp}) {
        ASSERT_TRUE(get->wait(10.0));
        // Status 0 means that no HTTP answer came; the error text then has to say something.
        EXPECT_EQ(get->result().status, 0);
        EXPECT_FALSE(get->result().error.empty());
    }
}
