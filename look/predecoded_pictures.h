#pragma once

#include <cstddef>

namespace tavora {

// A built-in picture decoded at build time from its JPEG by the game's own
// decoder (tools/predecode): width * height * 3 bytes of RGB, rows packed.
struct PredecodedPicture {
    const char* name;
    int width;
    int height;
    const char* pixels;
};

// Made by the build (see resources/CMakeLists.txt).
extern const PredecodedPicture kPredecodedPictures[];
extern const size_t kPredecodedPictureCount;

}  // namespace tavora
