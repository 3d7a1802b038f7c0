#pragma once
// A private folder for the loaders that read from a path: each input is written to a file
// there and the folder is emptied after every run, so nothing one input leaves behind (a
// damaged file set aside, a -wal) changes how the next one is read.
#include <cstddef>
#include <cstdint>
#include <string>

namespace bm::fuzz {

// Writes the bytes to NAME in the scratch folder, which holds nothing else; returns its path.
std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size);
void clearScratch();

}  // namespace bm::fuzz
