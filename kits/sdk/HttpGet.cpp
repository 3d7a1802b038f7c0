#include "kits/sdk/HttpGet.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace bm::sdk {
namespace {

using SteadyClock = std::chrono::steady_clock;

int millisecondsLeft(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on the socket until the deadline; false on timeout or error.
bool waitFor(int fd, short events, SteadyClock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, millisecondsLeft(deadline));
        if (r > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

int connectWithin(const addrinfo& a, SteadyClock::time_point deadline, std::string& error) {
    const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (::connect(fd, a.ai_addr, a.ai_addrlen) == 0) return fd;
    if (errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
        int soError = 0;
        socklen_t len = sizeof soError;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0) return fd;
        error = std::strerror(soError ? soError : errno);
    } else {
        error = errno == EINPROGRESS ? "timed out" : std::strerror(errno);
    }
    ::close(fd);
    return -1;
}

HttpResult get(const std::string& address, double timeoutSeconds) {
    const auto url = parseHttpUrl(address);
    if (!url) return {0, "not an http:// address: " + address};
    const auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                   std::chrono::duration<double>(timeoutSeconds));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(url->port);
    if (const int r = ::getaddrinfo(url->host.c_str(), port.c_str(), &hints, &found); r != 0)
        return {0, std::string("cannot resolve ") + url->host + ": " + gai_strerror(r)};

    std::string error = "no address";
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) fd = connectWithin(*a, deadline, error);
    ::freeaddrinfo(found);
    if (fd < 0) return {0, "cannot connect to " + url->host + ": " + error};
    Socket socket(fd);

    const std::string request = "GET " + url->path + " HTTP/1.1\r\nHost: " + url->host +
                                "\r\nConnection: close\r\nUser-Agent: bruskman\r\n\r\n";
    for (size_t sent = 0; sent < request.size();) {
        if (!waitFor(fd, POLLOUT, deadline)) return {0, "timed out sending"};
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return {0, std::strerror(errno)};
        if (n > 0) sent += static_cast<size_t>(n);
    }

    // The status line is all we need: "HTTP/1.1 200 OK\r\n".
    std::string answer;
    while (answer.find("\r\n") == std::string::npos && answer.size() < 1024) {
        if (!waitFor(fd, POLLIN, deadline)) return {0, "timed out waiting for the answer"};
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return {0, std::strerror(errno)};
        }
        answer.append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    char version[16] = {};
    if (std::sscanf(answer.c_str(), "HTTP/%15s %3d", version, &status) != 2 || status < 100 || status > 999)
        return {0, "not an HTTP answer"};
    return {status, {}};
}

}  // namespace

std::optional<HttpUrl> parseHttpUrl(const std::string& address) {
    constexpr std::string_view scheme = "http://";
    if (address.rfind(scheme, 0) != 0) return std::nullopt;
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return std::nullopt;
    const std::string rest = address.substr(scheme.size());
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    HttpUrl url;
    if (slash != std::string::npos) url.path = rest.substr(slash);
    if (const size_t colon = authority.rfind(':');
        colon != std::string::npos && authority.find(']') == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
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
    std::thread([address, timeoutSeconds, promise = std::move(promise)]() mutable {
        promise.set_value(get(address, timeoutSeconds));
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
    if (!result_ && done()) result_ = answer_.get();
    return result_ ? *result_ : HttpResult{0, "no answer yet"};
}

}  // namespace bm::sdk
