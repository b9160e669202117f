#pragma once

#include <cstdint>
#include <vector>

namespace tavora {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};

// A plain 24-bit picture, three bytes a pixel, rows packed without padding.
// Windows wrap its bytes in a QImage (Format_RGB888) without copying.
class RgbImage {
public:
    RgbImage() = default;
    RgbImage(int width, int height, Rgb fillColour = kWhite);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isNull() const { return m_width <= 0 || m_height <= 0; }
    int bytesPerLine() const { return m_width * 3; }
    const uint8_t* bits() const { return m_pixels.data(); }
    uint8_t* bits() { return m_pixels.data(); }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }

    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb colour);
    void fill(Rgb colour);

    // Copies the source rectangle (sx, sy, w, h) to (dx, dy). Parts of
    // either rectangle that fall outside their picture are clipped away.
    void blit(const RgbImage& source, int sx, int sy, int w, int h, int dx, int dy);

    bool operator==(const RgbImage&) const = default;

    // Takes ownership of decoded pixels; size must be width * height * 3.
    static RgbImage fromPixels(int width, int height, std::vector<uint8_t> pixels);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace tavora
