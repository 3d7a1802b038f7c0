#pragma once
// What the device knows about its network, without sending anything.
namespace bm {

// True when a network interface other than loopback is up and has an address.
bool nonLoopbackInterfaceUp();

}  // namespace bm
