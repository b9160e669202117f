#pragma once

#include <QImage>

#include "look/skin_picture.h"
#include "widgets/clickable.h"

namespace tavora {

// A picture shown unscaled from the control's top-left corner; the part
// that does not fit is cut off. A picture given as a SkinPicture is decoded
// only when the control is painted, or when image() asks for it.
class ImageView : public Clickable {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent, QRect geometry = {});

    void setPicture(SkinPicture picture);
    void setImage(QImage image) { setPicture(SkinPicture(std::move(image))); }
    const QImage& image() const { return m_picture.image(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SkinPicture m_picture;
};

}  // namespace tavora
