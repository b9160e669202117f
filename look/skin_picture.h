#pragma once

#include <QImage>
#include <functional>
#include <future>
#include <memory>

namespace tavora {

// A picture of the skin that is decoded when it is first asked for and kept
// from then on: a window that never opens never costs the memory and the
// time of its picture, and one that opens decodes it once. Copies share the
// picture and its decoding. Used on the interface thread only, except for
// the decoding that prefetch() hands to a thread of its own.
class SkinPicture {
public:
    // No picture.
    SkinPicture() = default;
    // A picture decoded already.
    SkinPicture(QImage image);

    // A picture that `decode` makes when it is first needed; decode is let
    // go of afterwards. It must not fail for a reason that could have been
    // found out earlier: whoever reads a skin checks its pictures before
    // deferring them, so that a damaged skin is refused when it is loaded,
    // not when a window opens. It may run on another thread (prefetch()),
    // so it touches nothing but what it holds.
    static SkinPicture deferred(std::function<QImage()> decode);

    // Starts decoding the picture on a thread of its own, for a window about
    // to show it: the decoding then overlaps what the interface thread does
    // until the window is painted. Does nothing to a picture decoded or
    // being decoded already.
    void prefetch() const;

    // The picture, decoded now (or waited for) if it is not ready yet; a
    // null image for no picture.
    const QImage& image() const;
    bool isDecoded() const;

private:
    struct Shared {
        std::function<QImage()> decode;  // until the picture is made
        std::future<QImage> decoding;    // while prefetch() makes it
        QImage image;
    };
    std::shared_ptr<Shared> m_shared;
};

}  // namespace tavora
