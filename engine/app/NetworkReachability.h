#pragma once
// Whether the device can reach the internet: forced by --online / --offline, otherwise true
// while a network interface other than loopback is up. Answers at once (no traffic is sent);
// safe to ask from any thread.
#include <optional>

namespace bm {

struct NetworkReachability {
    static bool reachable();
    // true / false fixes the answer; nullopt goes back to asking the interfaces.
    static void force(std::optional<bool> reachable);
    // A non-loopback interface is up and running with an IPv4 or IPv6 address.
    static bool interfaceUp();
};

}  // namespace bm
