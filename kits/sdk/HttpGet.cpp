#include "kits/sdk/HttpGet.h"

#include <chrono>
#include <thread>

#include "engine/app/AppIdentity.h"
#include "engine/app/Platform.h"

namespace bm::sdk {

std::optional<HttpUrl> parseHttpUrl(const std::string& address) {
    constexpr std::string_view scheme = "http://";
    if (address.rfind(scheme, 0) != 0) return std::nullopt;
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return std::nullopt;
    const std::string rest = address.substr(scheme.size());
    // Without a slash this is npos, so the whole rest is the authority and the path stays "/"; a
    // rest of "host:8080/ping" gives host "host", port 8080 and path "/ping".
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    HttpUrl url;
    if (slash != std::string::npos) url.path = rest.substr(slash);
    if (const size_t colon = authority.rfind(':');
        colon != std::string::npos && authority.find(']') == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        // The five-digit limit keeps std::stoi from overflowing; 99999 gets past it and fails the
        // range check.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        url.port = std::stoi(port);
        if (url.port < 1 || url.port > 65535) return std::nullopt;
        authority = authority.substr(0, colon);
    }
    if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;
    url.host = authority;
    return url;
}

HttpGet HttpGet::start(const std::string& address, double timeoutSeconds) {
    std::promise<HttpResult> promise;
    HttpGet request;
    request.answer_ = promise.get_future();
    const auto url = parseHttpUrl(address);
    if (!url) {
        // Filled in before returning, so a bad address is done() at once, with status 0.
        promise.set_value({0, "not an http:// address: " + address});
        return request;
    }
    // Taken here, on the caller's thread: the request's thread touches nothing shared.
    std::thread([url = *url, timeoutSeconds, services = deviceServices(), agent = appIdentity().name,
                 promise = std::move(promise)]() mutable {
        const HttpAnswer answer = services->httpGet(url.host, url.port, url.path, agent, timeoutSeconds);
        promise.set_value({answer.status, answer.error});
    }).detach();
    return request;
}

bool HttpGet::done() const {
    return result_ ||
           (answer_.valid() && answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

bool HttpGet::wait(double timeoutSeconds) const {
    if (result_) return true;
    return answer_.valid() &&
           answer_.wait_for(std::chrono::duration<double>(timeoutSeconds)) == std::future_status::ready;
}

HttpResult HttpGet::result() {
    // A future gives its value once and is then invalid, so the outcome is kept for later calls.
    if (!result_ && done()) result_ = answer_.get();
    return result_ ? *result_ : HttpResult{0, "no answer yet"};
}

}  // namespace bm::sdk
