#pragma once
// A plain HTTP GET on a thread of its own, for "is the internet really there?" checks. The
// caller polls done() once a frame; nothing blocks a frame. Only http:// addresses (no TLS):
// the answer's status code is all that is read. The whole exchange (connect, send, answer)
// gives up after the timeout; a slow name lookup comes on top of it but still only delays
// the answer.
#include <future>
#include <optional>
#include <string>

namespace bm::sdk {

struct HttpUrl {
    std::string host;
    int port = 80;
    std::string path = "/";
};

// "http://host[:port][/path]"; nullopt for anything else, including control characters or
// spaces, which could otherwise smuggle extra lines into the request.
std::optional<HttpUrl> parseHttpUrl(const std::string& address);

struct HttpResult {
    int status = 0;     // 0: no HTTP answer
    std::string error;  // why there was no answer
};

class HttpGet {
public:
    // Starts the request. The thread owns all it touches, so the HttpGet may be dropped (a
    // scene change) while a slow answer is still on its way.
    static HttpGet start(const std::string& address, double timeoutSeconds);
    HttpGet() = default;

    // True once the answer (or the failure) is in; false for a request never started.
    bool done() const;
    // Blocks until done() or the timeout (tests, shutdown); returns done().
    bool wait(double timeoutSeconds) const;
    // After done(): the outcome.
    HttpResult result();

private:
    std::future<HttpResult> answer_;
    std::optional<HttpResult> result_;
};

}  // namespace bm::sdk
