/*
 * Stores pictures as a flat byte vector, with pixel (x, y) starting at byte (y * width + x) * 3 in
 * R, G, B order. The accessors clip to the picture instead of failing. A read outside gives black
 * and a write outside is dropped. blit trims both rectangles before copying row by row.
 */
#include "pictures/rgb_image.h"

#include <algorithm>
#include <cstring>

namespace tavora {

RgbImage::RgbImage(int width, int height, Rgb fillColour)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)) {
    m_pixels.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 3);
    fill(fillColour);
}

RgbImage RgbImage::fromPixels(int width, int height, std::vector<uint8_t> pixels) {
    RgbImage image;
    // Any mismatch leaves the result null (0 by 0) and drops the pixels; for example, a 2 by 2
    // picture needs exactly 12 bytes.
    if (width > 0 && height > 0 &&
        pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        image.m_width = width;
        image.m_height = height;
        image.m_pixels = std::move(pixels);
    }
    return image;
}

Rgb RgbImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return {};
    }
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 3];
    return {p[0], p[1], p[2]};
}

void RgbImage::setPixel(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 3];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

void RgbImage::fill(Rgb colour) {
    // Grey, white and black, the usual fills, are one byte over and over.
    if (colour.r == colour.g && colour.g == colour.b) {
        std::fill(m_pixels.begin(), m_pixels.end(), colour.r);
        return;
    }
    // The i + 2 bound writes whole pixels only.
    for (size_t i = 0; i + 2 < m_pixels.size(); i += 3) {
        m_pixels[i] = colour.r;
        m_pixels[i + 1] = colour.g;
        m_pixels[i + 2] = colour.b;
    }
}

void RgbImage::blit(const RgbImage& source, int sx, int sy, int w, int h, int dx, int dy) {
    // Clip against the source picture, then against this one.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    w = std::min(w, source.m_width - sx);
    h = std::min(h, source.m_height - sy);
    // Clipping the destination moves the source start by the same amount, so the copied pixels
    // keep their places relative to each other.
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min(w, m_width - dx);
    h = std::min(h, m_height - dy);
    if (w <= 0 || h <= 0) {
        return;
    }
    for (int row = 0; row < h; ++row) {
        const uint8_t* from =
            &source.m_pixels[(static_cast<size_t>(sy + row) * source.m_width + sx) * 3];
        uint8_t* to = &m_pixels[(static_cast<size_t>(dy + row) * m_width + dx) * 3];
        // Each row is one contiguous run of w * 3 bytes in both pictures.
        std::memmove(to, from, static_cast<size_t>(w) * 3);
    }
}

}  // namespace tavora
