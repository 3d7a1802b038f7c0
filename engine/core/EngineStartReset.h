#pragma once
// Process-wide state that belongs to one run of the game: "log once" flags, the game's static
// flags, the singletons' pointers. Each registers how it starts, and an engine that starts
// while no other engine runs puts every one of them back, so a second run in one process (the
// next test of a suite) begins as the first did and sees nothing the first left behind.
//
// A file registers from a static initialiser, next to the state it resets:
//   namespace { bool logged = false; const bool reset = bm::resetAtEngineStart([] { logged = false; }); }
namespace bm {

using StaticReset = void (*)();

// Returns true (for the initialiser). The same function registered twice runs once.
bool resetAtEngineStart(StaticReset reset);
// Runs every registered reset; the engine calls it when it starts a run.
void resetProcessStatics();

}  // namespace bm
