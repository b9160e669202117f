#pragma once

#include "pictures/rgb_image.h"

namespace tavora::test {

// Every pixel as a 2 x 2 block: what a 1x picture drawn at 2x must equal
// when its parts are copied whole, never blended.
inline RgbImage doubledPixels(const RgbImage& image) {
    RgbImage doubled(image.width() * 2, image.height() * 2);
    for (int y = 0; y < doubled.height(); ++y) {
        for (int x = 0; x < doubled.width(); ++x) {
            doubled.setPixel(x, y, image.pixel(x / 2, y / 2));
        }
    }
    return doubled;
}

}  // namespace tavora::test
