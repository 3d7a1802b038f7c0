/*
 * Walks the system's interface list and stops at the first entry that is up, is not loopback and
 * holds an IPv4 or IPv6 address; a failed listing counts as no network.
 */
#include "engine/app/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace bm {

bool nonLoopbackInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP)) continue;
        const int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

}  // namespace bm
