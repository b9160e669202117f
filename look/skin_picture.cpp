#include "look/skin_picture.h"

#include <system_error>

namespace tavora {

SkinPicture::SkinPicture(QImage image) : m_shared(std::make_shared<Shared>()) {
    m_shared->image = std::move(image);
}

SkinPicture SkinPicture::deferred(std::function<QImage()> decode) {
    SkinPicture picture;
    picture.m_shared = std::make_shared<Shared>();
    picture.m_shared->decode = std::move(decode);
    return picture;
}

void SkinPicture::prefetch() const {
    if (m_shared == nullptr || !m_shared->decode) {
        return;
    }
    try {
        m_shared->decoding = std::async(std::launch::async, m_shared->decode);
        m_shared->decode = nullptr;
    } catch (const std::system_error&) {
        // No thread to be had: the picture is decoded when it is shown.
    }
}

const QImage& SkinPicture::image() const {
    static const QImage kNoPicture;
    if (m_shared == nullptr) {
        return kNoPicture;
    }
    if (m_shared->decoding.valid()) {
        m_shared->image = m_shared->decoding.get();
    } else if (m_shared->decode) {
        // The function, and the encoded bytes it holds, go once it has run.
        const std::function<QImage()> decode = std::move(m_shared->decode);
        m_shared->decode = nullptr;
        m_shared->image = decode();
    }
    return m_shared->image;
}

bool SkinPicture::isDecoded() const {
    return m_shared == nullptr || (!m_shared->decode && !m_shared->decoding.valid());
}

}  // namespace tavora
