/*
 * Answers from one atomic number while force has fixed it, and otherwise walks the interface list
 * afresh for each question, so no answer is cached between calls.
 */
#include "engine/app/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace bm {
namespace {

// -1: ask the interfaces; 0 / 1: forced.
std::atomic<int> forced{-1};

}  // namespace

bool NetworkReachability::reachable() {
    // Read once, so that a force from another thread cannot change the value between the two
    // tests.
    const int f = forced.load();
    return f < 0 ? interfaceUp() : f == 1;
}

void NetworkReachability::force(std::optional<bool> reachable) { forced = reachable ? (*reachable ? 1 : 0) : -1; }

bool NetworkReachability::interfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An entry may come without an address, so this test has to precede the read of sa_family.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        const int family = i->ifa_addr->sa_family;
        up = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace bm
