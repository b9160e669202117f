#include "ui/settings_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <memory>
#include <vector>

#include "look/archive_info.h"
#include "look/builtin_resources.h"
#include "model/appearance_state.h"
#include "ui/window_layout.h"
#include "widgets/image_view.h"
#include "widgets/list_panel.h"
#include "widgets/picture_painting.h"
#include "widgets/scroll_bar.h"
#include "widgets/skin_label.h"
#include "widgets/skin_strip.h"

namespace tavora {
namespace {

void paintWhite(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

// A row's preview as the windows draw it: over the layout pixels its scale
// gives it.
QImage previewPicture(const QByteArray& preview, int scale) {
    QImage picture = toQImage(decodePreview(preview));
    picture.setDevicePixelRatio(scale);
    return picture;
}

// What a row of the piece-set list shows.
struct PieceSetRow {
    QImage preview;
    QString name;
};

}  // namespace

SettingsWindow::SettingsWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora settings"), kSettingsSize, SkinSlot::Settings,
                 parent) {
    // Keys reach the window itself, but Tab goes round its controls only.
    setFocusPolicy(Qt::ClickFocus);

    m_viewport = new QWidget(this);
    m_viewport->setGeometry(kSkinStripViewport);
    paintWhite(m_viewport);
    m_strip = new SkinStrip(m_viewport);
    m_left = makeArrow(kSkinArrowLeft, SkinSlot::ArrowLeft);
    m_right = makeArrow(kSkinArrowRight, SkinSlot::ArrowRight);
    connect(m_left, &ImageView::clicked, this, &SettingsWindow::scrollSkinsLeft);
    connect(m_right, &ImageView::clicked, this, &SettingsWindow::scrollSkinsRight);
    connect(m_strip, &SkinStrip::wheelTurned, this, [this](int notches) {
        // A notch for a column, as far as the arrows would go.
        for (; notches < 0; ++notches) {
            scrollSkinsRight();
        }
        for (; notches > 0; --notches) {
            scrollSkinsLeft();
        }
    });

    ListPanelLayout layout = pieceSetListLayout(kPieceSetListClip, kPieceSetListBar);
    m_pieceSets = new ListPanel(this, layout);
    skinScrollBar(*m_pieceSets);

    m_accept = addButtonArea(kSettingsAccept, [this] { acceptSettings(); });
    m_cancel = addButtonArea(kSettingsCancel, [this] { cancelSettings(); });
    connect(m_strip, &SkinStrip::chosenByKey, this, [this] { showChosenSkin(); });
    setTabOrder(m_left, m_strip);
    setTabOrder(m_strip, m_right);
    setTabOrder(m_right, m_pieceSets->surface());
    setTabOrder(m_pieceSets->surface(), m_cancel);
    setTabOrder(m_cancel, m_accept);
}

void SettingsWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.settings);
    m_strip->setAccessibleName(names.skins);
    m_left->setAccessibleName(names.previousSkins);
    m_right->setAccessibleName(names.nextSkins);
    m_pieceSets->setAccessibleName(names.pieceSets);
    m_pieceSets->scrollBar()->setAccessibleName(names.scrollBar);
    m_accept->setAccessibleName(names.confirm);
    m_cancel->setAccessibleName(names.cancel);
}

ImageView* SettingsWindow::makeArrow(QRect geometry, SkinSlot picture) {
    // A white panel with the arrow's picture and a hand cursor.
    auto* arrow = new ImageView(this, geometry);
    arrow->makeKeyboardButton();
    paintWhite(arrow);
    arrow->setCursor(Qt::PointingHandCursor);
    auto showPicture = [this, arrow, picture] {
        arrow->setPicture(m_context.appearance.skinPicture(picture));
    };
    showPicture();
    connect(&m_context.appearance, &Appearance::skinChanged, arrow, showPicture);
    arrow->hide();
    return arrow;
}

void SettingsWindow::setLists(const AppearanceState& look) {
    std::vector<SkinColumn> columns;
    columns.reserve(look.skinList.size());
    for (const SkinInfo& skin : look.skinList) {
        columns.push_back(
            {previewPicture(skin.preview, skin.previewScale), skin.name, skin.author});
    }
    m_strip->setColumns(std::move(columns));
    // The arrows come into use once a column lies wholly out of view.
    showSkinsFrom(m_strip->count() > kSkinVisibleColumns ? 1 : 0);

    auto rows = std::make_shared<std::vector<PieceSetRow>>();
    rows->reserve(look.pieceSetList.size());
    QStringList names;
    for (const PieceSetInfo& set : look.pieceSetList) {
        rows->push_back({previewPicture(set.preview, set.previewScale), set.name});
        names << set.name;
    }
    m_pieceSets->setRows(
        static_cast<int>(rows->size()),
        [rows](QPainter& painter, int r, int top) {
            const PieceSetRow& row = (*rows)[static_cast<size_t>(r)];
            // A row keeps to its own height, as a column of the strip to its width.
            painter.save();
            painter.setClipRect(QRect(0, top, painter.device()->width(), kPieceSetRowHeight),
                                Qt::IntersectClip);
            if (!row.preview.isNull()) {
                drawPicture(painter, kPieceSetPreviewAt + QPoint(0, top), row.preview);
            }
            // A name too wide for the frame is shortened at its end.
            const QFontMetrics metrics = painter.fontMetrics();
            const QString name = metrics.elidedText(row.name, Qt::ElideRight,
                                                    kPieceSetNameWidth - 2 * kPieceSetNameMargin);
            const int width = metrics.horizontalAdvance(name);
            painter.setPen(Qt::black);
            painter.drawText(QRect((kPieceSetNameWidth - width) / 2, top + kPieceSetNameTop,
                                   width + 1, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
            painter.restore();
        },
        names);
    m_pieceSets->drawList();
}

int SettingsWindow::run(int skinRow, int pieceSetRow) {
    placeBesideMain(kSettingsOffset);
    // Frames are drawn in the colour of the skin in use at this showing.
    const QColor colour = m_context.appearance.frameColour();
    m_strip->setFrameColour(colour);
    m_strip->choose(skinRow);
    m_pieceSets->setFrameColour(colour);
    m_pieceSets->select(pieceSetRow);
    // What is in use shows framed even when the strip or the list was left
    // scrolled away from it, or when a failed choice fell back to the
    // built-in one; otherwise both stay as they were left.
    showChosenSkin();
    m_pieceSets->scrollToShow(m_pieceSets->selected());
    return exec();
}

int SettingsWindow::chosenSkin() const {
    return m_strip->chosen();
}

int SettingsWindow::chosenPieceSet() const {
    return m_pieceSets->selected();
}

void SettingsWindow::showSkinsFrom(int first) {
    m_firstVisibleSkin = first;
    m_strip->scrollTo(first - 1);
    m_left->setVisible(first > 1);
    m_right->setVisible(first >= 1 && first <= m_strip->count() - kSkinVisibleColumns);
}

void SettingsWindow::showChosenSkin() {
    if (m_firstVisibleSkin < 1) {
        return;  // every column is in view
    }
    const int chosen = m_strip->chosen() + 1;  // counted from 1, as the first shown
    if (chosen < m_firstVisibleSkin) {
        showSkinsFrom(chosen);
    } else if (chosen > m_firstVisibleSkin + kSkinVisibleColumns - 1) {
        showSkinsFrom(chosen - kSkinVisibleColumns + 1);
    }
}

void SettingsWindow::acceptSettings() {
    closeConfirmed();
}

void SettingsWindow::cancelSettings() {
    closeCancelled();
}

void SettingsWindow::reject() {
    // A close request of the window system cancels.
    cancelSettings();
}

void SettingsWindow::scrollSkinsRight() {
    if (m_firstVisibleSkin < 1 || m_firstVisibleSkin > m_strip->count() - kSkinVisibleColumns) {
        return;  // nothing further right
    }
    showSkinsFrom(m_firstVisibleSkin + 1);
}

void SettingsWindow::scrollSkinsLeft() {
    if (m_firstVisibleSkin <= 1) {
        return;  // at the first column already
    }
    showSkinsFrom(m_firstVisibleSkin - 1);
}

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (isAltF4(event)) {
        return;
    }
    if (isEnter(event)) {
        acceptSettings();
    } else if (event->key() == Qt::Key_Escape) {
        cancelSettings();
    }
    // Other keys do nothing.
}

}  // namespace tavora
