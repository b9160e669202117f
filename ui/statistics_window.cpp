/*
 * Shows the best results of one package: a drop-down box of package names above a picture of
 * player names and times, painted at the skin's scale. run refills the box with showPackage kept
 * quiet through m_filling, then paints once itself; a later choice in the box repaints through
 * showPackage. The Records area and F3 ask for records of the package shown (m_filter). Every way
 * of closing, Escape and the window system's request included, ends as confirmed.
 */
#include "ui/statistics_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "model/dialog_rules.h"
#include "platform/window_place.h"
#include "ui/window_layout.h"
#include "widgets/accessibility.h"
#include "widgets/drop_down_box.h"
#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

// The names' left margin, also taken from the width they may fill.
constexpr int kResultLeft = 8;

}  // namespace

StatisticsWindow::StatisticsWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora statistics"), kStatisticsSize,
                 SkinSlot::Statistics, parent) {
    m_boxPanel = makeBoxPanel(this, kStatisticsBoxPanel);

    m_box = new DropDownBox(m_boxPanel);
    m_box->setGeometry(kStatisticsBox);
    m_box->setFont(captionFont());
    // The box takes the panel's colours so that it matches what is behind it.
    m_box->setPalette(m_boxPanel->palette());
    m_box->setMaxVisibleItems(kStatisticsBoxVisibleItems);
    m_box->setRowHeight(kStatisticsBoxItemHeight);
    // The list drops below the box as the picture shows it, placed from
    // where the program put this window.
    m_box->setDropArea([this] { return kStatisticsBoxShown.translated(place().place()); });
    auto takePictures = [this] {
        const Appearance& look = m_context.appearance;
        m_box->setScrollPictures(look.skinPicture(SkinSlot::ScrollUp),
                                 look.skinPicture(SkinSlot::ScrollDown),
                                 look.skinPicture(SkinSlot::ScrollSlider));
    };
    takePictures();
    // Like followSkin, the pictures are given now and again at each change of skin.
    connect(&context.appearance, &Appearance::skinChanged, this, takePictures);
    connect(m_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the box sets its index to -1, which has no package to show.
        if (!m_filling && index >= 0) {
            showPackage(m_box->itemText(index));
        }
    });

    m_results = new ImageView(this, kStatisticsResults);
    setAccessibleRole(m_results, QAccessible::StaticText);
    m_dropDown = addButtonArea(kStatisticsDropDown, [this] { dropDown(); });
    m_close = addButtonArea(kStatisticsClose, [this] { closeStatistics(); });
    m_records = addButtonArea(kStatisticsRecords, [this] { emit recordsRequested(m_filter); });
    setTabOrder(m_box, m_dropDown);
    setTabOrder(m_dropDown, m_records);
    setTabOrder(m_records, m_close);
    // The results surface has a painted picture even before the first run.
    showPackage(QString());
}

void StatisticsWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.statistics);
    // On Linux a reader names a box by what it shows; what it is for goes
    // in its description.
    m_box->setAccessibleName(names.packageBox);
    m_box->setAccessibleDescription(names.packageBox);
    m_dropDown->setAccessibleName(names.dropDown);
    m_results->setAccessibleName(names.results);
    m_close->setAccessibleName(names.close);
    m_records->setAccessibleName(names.records);
}

QWidget* StatisticsWindow::resultsSurface() const {
    return m_results;
}

// For example, with a row height of 16 and a top of 4, row 2 spans 36 to 52.
QRect StatisticsWindow::resultRow(int i) {
    return QRect(0, kTextRowHeight * i + kTextTop, kStatisticsResults.width(), kTextRowHeight);
}

int StatisticsWindow::run(const StatisticsList& statistics, const QString& package) {
    m_statistics = statistics;
    const QStringList names = statisticsPackageNames(m_statistics);
    int index = 0;
    // With no package asked for, the first name is shown, or an empty name when there is none.
    QString filter = names.value(0);
    if (!package.isEmpty()) {
        filter = package;
        // The box finds the entry without regard to case, but the results are looked up with the
        // spelling given.
        index = indexOfNoCase(names, filter);
    }
    // Clearing, filling and choosing each signal a change; the guard keeps them from painting, and
    // showPackage below paints once.
    m_filling = true;
    m_box->clear();
    m_box->addItems(names);
    m_box->setCurrentIndex(index);
    m_filling = false;
    showPackage(filter);
    // The mark takes the frame colour of the skin in use at this showing.
    m_box->setMarkColour(m_context.appearance.frameColour());
    placeBesideMain(kStatisticsOffset);
    m_box->setFocus();
    return exec();
}

void StatisticsWindow::closeStatistics() {
    closeConfirmed();
}

void StatisticsWindow::reject() {
    // A close request ends the window as confirmed too, since it has no cancel.
    closeStatistics();
}

void StatisticsWindow::dropDown() {
    // With one package or none there is nothing to choose, so no list opens.
    if (m_box->count() > 1) {
        m_box->showPopup();
    }
}

void StatisticsWindow::showPackage(const QString& packageName) {
    m_filter = packageName;
    m_shown = resultsFor(m_statistics, packageName);
    if (m_shown.size() > static_cast<size_t>(kStatisticsMaxRows)) {
        m_shown.resize(kStatisticsMaxRows);
    }

    // Written at the scale of the other pictures, so the text is as sharp.
    const int scale = m_context.appearance.scale();
    // The image has scale times the layout's pixels, e.g. 400×200 for a 200×100 area at scale 2,
    // while the pixel ratio lets painting use layout coordinates.
    QImage canvas(kStatisticsResults.size() * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (size_t i = 0; i < m_shown.size(); ++i) {
        // Texts hang from the row's top edge, as they are measured.
        const int baseline = resultRow(static_cast<int>(i)).top() + metrics.ascent();
        const QString time = QString::number(m_shown[i].time);
        // Times are aligned on their right edge: a time 30 pixels wide starts 30 pixels left of
        // kStatisticsTimeRight.
        const int timeLeft = kStatisticsTimeRight - metrics.horizontalAdvance(time);
        // A long name is shortened so that it ends before its time begins.
        const QString name = metrics.elidedText(m_shown[i].playerName, Qt::ElideRight,
                                                timeLeft - kStatisticsNameGap - kResultLeft);
        painter.drawText(QPoint(kResultLeft, baseline), name);
        painter.drawText(QPoint(timeLeft, baseline), time);
    }
    // The painter is finished before the image is moved away from it.
    painter.end();
    m_results->setImage(std::move(canvas));

    // Read as a text, best first, a line a result.
    QStringList lines;
    for (const StatisticsRecord& result : m_shown) {
        lines << result.playerName + QStringLiteral(": ") + QString::number(result.time);
    }
    m_results->setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    // Accepted first, so Alt+F4 is swallowed here; keys not handled are ignored at the end and
    // pass to the parent.
    event->accept();
    if (isAltF4(event)) {
        return;
    }
    if (isEnter(event) || event->key() == Qt::Key_Escape) {
        closeStatistics();
        return;
    }
    // F3 counts only with no modifier held.
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        emit recordsRequested(m_filter);
        return;
    }
    event->ignore();
}

}  // namespace tavora
