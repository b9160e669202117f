#pragma once

#include <QImage>

#include "widgets/clickable.h"

namespace tavora {

// A picture shown unscaled from the control's top-left corner, over the
// layout pixels its device pixel ratio gives it; the part that does not fit
// is cut off.
class ImageView : public Clickable {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent, QRect geometry = {});

    void setImage(QImage image);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

}  // namespace tavora
