#pragma once
// A plain HTTP GET on a thread of its own, for "is the internet really there?" checks. The
// caller gets a future and polls it; nothing blocks a frame. Only http:// addresses (no TLS):
// the answer's status code is all that is read. The whole exchange (connect, send, answer)
// gives up after the timeout; a slow name lookup comes on top of it but still only delays
// the future.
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

std::future<HttpResult> httpGetAsync(const std::string& address, double timeoutSeconds);

}  // namespace bm::sdk
