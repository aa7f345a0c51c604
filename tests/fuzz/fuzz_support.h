// What the fuzz targets share: one private program folder for the whole run
// (with "Files/", "Files/Common/" and the game's folder), the test
// implementations of drawing and audio, and each input written as a file
// where the game would look for it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Called at the start of every input: makes the folder on the first call
// (it goes when the process ends), starts a fresh log in "Files/" so nothing
// piles up between inputs, and leaves the current folder at "Files/".
void Begin();
// Writes the input as the file `name`, relative to the current folder.
void Put(const std::string& name, const uint8_t* data, size_t size);
// A broken promise of the code under test: says what, and aborts so the
// fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz
