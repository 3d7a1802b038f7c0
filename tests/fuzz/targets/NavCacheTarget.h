#pragma once
// The small scene the navigation cache target loads its files for, and the framing of a
// cache file around a payload: the fuzzer's bytes are the payload, framed with a good header
// and checksum, so every input reaches the tile list and the tile check instead of stopping
// at the checksum.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/nav/NavMeshBuilder.h"

namespace bm::fuzz {

const NavMeshInput& navFuzzInput();
const NavMeshBuildSettings& navFuzzSettings();
// A cache file for navFuzzInput() holding `payload`.
std::string framedNavCache(const uint8_t* payload, size_t size);

}  // namespace bm::fuzz
