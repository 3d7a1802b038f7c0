/*
 * Fetches the status of an HTTP GET in order: resolve the host, connect to its addresses in turn,
 * send the request, then read until the first line is complete. The socket is non-blocking, so
 * waitFor comes before each send and receive and draws on one shared deadline, whose remainder
 * millisecondsLeft works out afresh. Failures come back as status 0 with a reason in words.
 */
#include "engine/app/PosixHttpGet.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace bm {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as a wait without end.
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
        // A hang-up or socket error counts as ready too, so that the caller's next call on the
        // socket gets the actual error.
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

// Hands the caller an open, connected descriptor to close, or returns -1 with `error` set and its
// own socket closed.
int connectWithin(const addrinfo& a, SteadyClock::time_point deadline, std::string& error) {
    const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (::connect(fd, a.ai_addr, a.ai_addrlen) == 0) return fd;
    if (errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
        // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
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

}  // namespace

HttpAnswer posixHttpGet(const std::string& host, int port, const std::string& path,
                        const std::string& userAgent, double timeoutSeconds) {
    const auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                   std::chrono::duration<double>(timeoutSeconds));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int r = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); r != 0)
        return {0, std::string("cannot resolve ") + host + ": " + gai_strerror(r)};

    std::string error = "no address";
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) fd = connectWithin(*a, deadline, error);
    ::freeaddrinfo(found);
    if (fd < 0) return {0, "cannot connect to " + host + ": " + error};
    Socket socket(fd);

    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: " + host +
                                "\r\nConnection: close\r\nUser-Agent: " + userAgent + "\r\n\r\n";
    for (size_t sent = 0; sent < request.size();) {
        if (!waitFor(fd, POLLOUT, deadline)) return {0, "timed out sending"};
        // send may take only part of the request, so `sent` moves on by what it took. MSG_NOSIGNAL
        // turns a closed connection into an error instead of a SIGPIPE, which by default ends the
        // process.
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return {0, std::strerror(errno)};
        if (n > 0) sent += static_cast<size_t>(n);
    }

    // The status line is all we need: "HTTP/1.1 200 OK\r\n".
    std::string answer;
    // Reads come in pieces of up to 512 bytes, so an answer without a line end stops the loop at
    // 1535 bytes at most (1023 + 512).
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
    // "HTTP/1.1 200 OK" gives version 1.1 and status 200; %15s leaves room in version[16] for the
    // closing zero.
    if (std::sscanf(answer.c_str(), "HTTP/%15s %3d", version, &status) != 2 || status < 100 || status > 999)
        return {0, "not an HTTP answer"};
    return {status, {}};
}

}  // namespace bm
