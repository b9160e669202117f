/*
 * Checks SkinPicture, a picture that is either empty, given already decoded, or decoded later by a
 * stored function. The deferred function runs at most once, on the first image() or prefetch().
 * Copies made before that share its one result. The built-in skin is built from deferred pictures,
 * so each slot decodes only when shown.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <atomic>

#include "look/appearance.h"
#include "look/skin_picture.h"

namespace tavora {
namespace {

// A small 4 x 3 picture in one colour, compared by value against what a SkinPicture returns.
QImage plainPicture(QRgb colour) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture that counts how often it is decoded.
struct CountedPicture {
    // The counter sits behind a shared_ptr that the lambda captures, so the test reads the same
    // count the decoding function increments.
    std::shared_ptr<std::atomic<int>> decodings = std::make_shared<std::atomic<int>>(0);
    SkinPicture picture = SkinPicture::deferred([count = decodings] {
        ++*count;
        return plainPicture(qRgb(10, 20, 30));
    });
};

// The copy is taken before any decoding. Asking the copy for its image must also mark the original
// as decoded, and the counter must stay at 1.
TEST(SkinPicture, IsDecodedOnceWhenFirstAskedForAndSharedByCopies) {
    CountedPicture counted;
    const SkinPicture copy = counted.picture;
    EXPECT_FALSE(counted.picture.isDecoded());
    EXPECT_EQ(*counted.decodings, 0);

    EXPECT_EQ(copy.image(), plainPicture(qRgb(10, 20, 30)));
    EXPECT_TRUE(counted.picture.isDecoded());
    EXPECT_EQ(counted.picture.image(), copy.image());
    EXPECT_EQ(*counted.decodings, 1);
}

// Prefetching twice before the first image() and once after still runs the decoding function only
// once.
TEST(SkinPicture, PrefetchedGivesThePictureDecodedOnce) {
    CountedPicture counted;
    counted.picture.prefetch();
    counted.picture.prefetch();
    EXPECT_EQ(counted.picture.image(), plainPicture(qRgb(10, 20, 30)));
    EXPECT_TRUE(counted.picture.isDecoded());
    counted.picture.prefetch();
    EXPECT_EQ(counted.picture.image(), plainPicture(qRgb(10, 20, 30)));
    EXPECT_EQ(*counted.decodings, 1);
}

// A default SkinPicture counts as decoded and returns a null image, even after prefetch.
TEST(SkinPicture, NoPictureAndADecodedOneNeedNoDecoding) {
    const SkinPicture none;
    EXPECT_TRUE(none.isDecoded());
    EXPECT_TRUE(none.image().isNull());
    none.prefetch();
    EXPECT_TRUE(none.image().isNull());

    const SkinPicture given(plainPicture(qRgb(1, 2, 3)));
    EXPECT_TRUE(given.isDecoded());
    EXPECT_EQ(given.image(), plainPicture(qRgb(1, 2, 3)));
}

// Right after it is built, no slot of the built-in skin is decoded. Asking for the main background
// decodes that slot at 900 x 750 and leaves the board panel undecoded.
TEST(SkinPicture, TheBuiltInSkinIsDecodedSlotBySlotAsItIsShown) {
    const SkinPictures skin = builtinSkinPictures(QStringLiteral("pl"));
    for (const SkinPicture& picture : skin.pictures) {
        EXPECT_FALSE(picture.isDecoded());
    }
    EXPECT_EQ(skin[SkinSlot::MainBackground].image().size(), QSize(900, 750));
    EXPECT_TRUE(skin[SkinSlot::MainBackground].isDecoded());
    EXPECT_FALSE(skin[SkinSlot::BoardPanel].isDecoded());
    // The scroll-bar bitmaps come with white made transparent.
    EXPECT_TRUE(skin[SkinSlot::ScrollSlider].image().hasAlphaChannel());
}

}  // namespace
}  // namespace tavora
