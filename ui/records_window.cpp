/*
 * Shows records from a history list for one owner, a player or random play, and one package,
 * chosen through two drop-down boxes, as a painted table and a bar chart. run stores the history,
 * board-name callback and language and fills the owner box; showOwner then fills the package box,
 * and showPackage computes the board rows and repaints both pictures. m_filling is raised while
 * code refills or sets a box, so the index-changed handlers ignore those changes. The table
 * scrolls by keys and the wheel over m_firstRow, while the chart always shows every board.
 */
#include "ui/records_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "model/texts.h"
#include "platform/window_place.h"
#include "ui/window_layout.h"
#include "widgets/accessibility.h"
#include "widgets/drop_down_box.h"
#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

constexpr int kNameLeft = 8;
constexpr int kNameGap = 8;  // least room between a board's name and its best time
const QString kNoTime = QStringLiteral("–");

// How light a colour looks (0 black, 255 white): green weighs most.
int luminance(const QColor& colour) {
    // A weighted sum with weights 0.299, 0.587 and 0.114 in integer thousandths: pure yellow
    // (255,255,0) gives (76245+149685)/1000 = 225.
    return (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
}

// A colour that stands out on white: the skin's frame colour, darkened
// while it is too pale to see (a yellow frame among them).
QColor onWhite(QColor colour) {
    constexpr int kPalest = 150;
    // Each step is QColor::darker(125), about 80 percent as bright, for at most 8 steps; a colour
    // still paler after 8 steps is returned as it is.
    for (int i = 0; i < 8 && luminance(colour) > kPalest; ++i) {
        colour = colour.darker(125);
    }
    return colour;
}

// The same, paled towards white: the last times beside the best ones.
QColor paled(QColor colour) {
    // Each channel moves two thirds of the way to 255: a channel of 0 becomes 170, and 255 stays
    // 255.
    return QColor((colour.red() + 2 * 255) / 3, (colour.green() + 2 * 255) / 3,
                  (colour.blue() + 2 * 255) / 3);
}

// A round top for the chart's scale: 1, 2 or 5 times a power of ten
// seconds, or whole minutes.
int scaleTop(int seconds) {
    for (const int step : {10, 20, 30, 60, 120, 300, 600, 1200, 1800, 3600}) {
        if (seconds <= step) {
            return step;
        }
    }
    // Past an hour the top is rounded up to whole hours: 3601 gives (3601+3599)/3600*3600 = 7200.
    return (seconds + 3599) / 3600 * 3600;
}

}  // namespace

RecordsWindow::RecordsWindow(DialogContext& context, QWidget* parent)
    : SkinDialog(context, QStringLiteral("Tavora records"), kRecordsSize, SkinSlot::Records,
                 parent) {
    m_ownerBox = makeBox(kRecordsOwnerPanel, kRecordsOwnerArrow);
    m_packageBox = makeBox(kRecordsPackagePanel, kRecordsPackageArrow);
    connect(m_ownerBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 comes from a cleared box; it is skipped, as are changes made by code.
        if (!m_filling && index >= 0) {
            // A user's change of owner keeps the shown package when that owner has it; false keeps
            // packages without records out of the list.
            showOwner(index, m_package, false);
        }
    });
    connect(m_packageBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0) {
            showPackage(m_packageBox->itemText(index));
        }
    });
    m_table = new ImageView(this, kRecordsTable);
    setAccessibleRole(m_table, QAccessible::StaticText);
    m_chart = new ImageView(this, kRecordsChart);
    setAccessibleRole(m_chart, QAccessible::Graphic);
    m_close = addButtonArea(kRecordsClose, [this] { closeRecords(); });
    setTabOrder(m_ownerBox, m_packageBox);
    setTabOrder(m_packageBox, m_close);
    // On each skin change the boxes' marks take the new frame colour and the chart is redrawn,
    // since its bar colours come from that frame colour.
    followSkin([this] {
        m_ownerBox->setMarkColour(m_context.appearance.frameColour());
        m_packageBox->setMarkColour(m_context.appearance.frameColour());
        drawChart();
    });
}

DropDownBox* RecordsWindow::makeBox(QRect panelPlace, QRect arrow) {
    QWidget* panel = makeBoxPanel(this, panelPlace);

    auto* box = new DropDownBox(panel);
    box->setGeometry(kRecordsBoxInPanel);
    box->setFont(captionFont());
    box->setPalette(panel->palette());
    box->setMaxVisibleItems(kRecordsBoxVisibleItems);
    box->setRowHeight(kStatisticsBoxItemHeight);
    // The popup's area starts at an offset from the panel and reaches 4 pixels past the arrow's
    // right edge, so the list also covers the arrow.
    const QRect shown(
        panelPlace.topLeft() + kRecordsBoxShownOffset.topLeft(),
        QSize(arrow.right() - panelPlace.left() + 4, kRecordsBoxShownOffset.height()));
    // The area is computed when asked, from the window's current place, so the popup follows a
    // moved window.
    box->setDropArea([this, shown] { return shown.translated(place().place()); });
    followSkin([this, box] {
        const Appearance& look = m_context.appearance;
        box->setScrollPictures(look.picture(SkinSlot::ScrollUp), look.picture(SkinSlot::ScrollDown),
                               look.picture(SkinSlot::ScrollSlider));
    });
    addButtonArea(arrow, [box] {
        if (box->count() > 1) {
            box->showPopup();
        }
    });
    return box;
}

void RecordsWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.records);
    // On Linux a reader names a box by what it shows; what it is for goes in
    // its description.
    m_ownerBox->setAccessibleName(names.recordsOwner);
    m_ownerBox->setAccessibleDescription(names.recordsOwner);
    m_packageBox->setAccessibleName(names.recordsPackage);
    m_packageBox->setAccessibleDescription(names.recordsPackage);
    m_tableName = names.recordsTable;
    m_table->setAccessibleName(names.recordsTable);
    m_chart->setAccessibleName(names.recordsChart);
    m_close->setAccessibleName(names.close);
}

QWidget* RecordsWindow::tableSurface() const {
    return m_table;
}

QWidget* RecordsWindow::chartSurface() const {
    return m_chart;
}

int RecordsWindow::run(const HistoryList& history, const RecordsOwner& owner,
                       const QString& package, BoardNames boardNames, const QString& languageCode) {
    m_history = history;
    m_boardNames = std::move(boardNames);
    m_languageCode = languageCode;
    fillOwners(owner);
    // The wanted owner is searched again after fillOwners, which may have inserted it at the
    // front; an owner not found falls back to index 0.
    const auto found = std::find(m_owners.begin(), m_owners.end(), owner);
    const int index = found == m_owners.end() ? 0 : static_cast<int>(found - m_owners.begin());
    // m_filling keeps the owner handler from calling showOwner here; it is called once below with
    // evenWithoutRecords true.
    m_filling = true;
    m_ownerBox->setCurrentIndex(m_owners.empty() ? -1 : index);
    m_filling = false;
    showOwner(index, package, true);
    placeBesideMain(kRecordsOffset);
    m_ownerBox->setFocus();
    return exec();
}

void RecordsWindow::fillOwners(const RecordsOwner& wanted) {
    m_owners = recordsOwners(m_history);
    // The player in play is there even before his first solve.
    const bool someone = wanted.random || !wanted.playerName.isEmpty();
    if (someone && std::find(m_owners.begin(), m_owners.end(), wanted) == m_owners.end()) {
        m_owners.insert(m_owners.begin(), wanted);
    }
    const RecordsTexts texts = recordsTexts(m_languageCode);
    m_filling = true;
    m_ownerBox->clear();
    for (const RecordsOwner& owner : m_owners) {
        m_ownerBox->addItem(owner.random ? texts.randomPlay : owner.playerName);
    }
    m_filling = false;
}

void RecordsWindow::showOwner(int index, const QString& wantedPackage, bool evenWithoutRecords) {
    // An index out of range, such as -1 with no owners, gives a default RecordsOwner.
    m_owner = index >= 0 && static_cast<size_t>(index) < m_owners.size()
                  ? m_owners[static_cast<size_t>(index)]
                  : RecordsOwner{};
    QStringList packages = recordsPackages(m_history, m_owner);
    // Only when called from run is a package without records added, at the top, so the current
    // package is there from the start.
    if (evenWithoutRecords && !wantedPackage.isEmpty() && !packages.contains(wantedPackage)) {
        packages.prepend(wantedPackage);
    }
    // indexOf gives -1 for a package not in the list, which is clamped to row 0; with no packages
    // at all, value(0) returns a default QString and the tables are emptied.
    const qsizetype at = std::max<qsizetype>(packages.indexOf(wantedPackage), 0);
    m_filling = true;
    m_packageBox->clear();
    m_packageBox->addItems(packages);
    m_packageBox->setCurrentIndex(packages.isEmpty() ? -1 : static_cast<int>(at));
    m_filling = false;
    showPackage(packages.value(at));
}

void RecordsWindow::showPackage(const QString& package) {
    m_package = package;
    const QStringList names =
        package.isEmpty() || !m_boardNames ? QStringList() : m_boardNames(package);
    m_boards = package.isEmpty() ? std::vector<BoardRecords>()
                                 : boardRecords(m_history, m_owner, package, names);
    m_firstRow = 0;
    drawTable();
    drawChart();
}

void RecordsWindow::scrollTo(int firstRow) {
    // The last first row leaves a full page: if a page held 10 rows, 30 boards give 20, and fewer
    // boards than a page give 0, so scrolling then does nothing.
    const int last = std::max(static_cast<int>(m_boards.size()) - kRecordsTableRows, 0);
    const int row = std::clamp(firstRow, 0, last);
    if (row != m_firstRow) {
        m_firstRow = row;
        drawTable();
    }
}

void RecordsWindow::drawTable() {
    QImage canvas(kRecordsTable.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Names are cut with an ellipsis short of the widest time, 00:00:00 plus the gap, measured
    // leftwards from the best-time column.
    const int nameRight =
        kRecordsBestRight - metrics.horizontalAdvance(QStringLiteral("00:00:00")) - kNameGap;
    for (int i = 0; i < kRecordsTableRows; ++i) {
        const size_t at = static_cast<size_t>(m_firstRow + i);
        if (at >= m_boards.size()) {
            break;
        }
        const BoardRecords& board = m_boards[at];
        const int baseline = kTextRowHeight * i + kTextTop + metrics.ascent();
        const QString name =
            QStringLiteral("%1. %2").arg(board.boardIndex + 1).arg(board.boardName);
        painter.drawText(QPoint(kNameLeft, baseline),
                         metrics.elidedText(name, Qt::ElideRight, nameRight - kNameLeft));
        const auto rightAligned = [&](int right, const QString& text) {
            painter.drawText(QPoint(right - metrics.horizontalAdvance(text), baseline), text);
        };
        rightAligned(kRecordsBestRight, board.best ? formatSolveTime(*board.best) : kNoTime);
        rightAligned(kRecordsLastRight, board.last ? formatSolveTime(*board.last) : kNoTime);
        rightAligned(kRecordsSolvesRight, QString::number(board.solves));
    }
    painter.end();
    m_table->setImage(std::move(canvas));
    // Read to screen readers as one line a board.
    QStringList lines;
    for (const BoardRecords& board : m_boards) {
        lines << QStringLiteral("%1. %2: %3, %4, %5")
                     .arg(board.boardIndex + 1)
                     .arg(board.boardName, board.best ? formatSolveTime(*board.best) : kNoTime,
                          board.last ? formatSolveTime(*board.last) : kNoTime)
                     .arg(board.solves);
    }
    m_table->setAccessibleDescription(lines.join(u'\n'));
}

void RecordsWindow::drawChart() {
    const QSize size = kRecordsChart.size();
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = captionFont(10);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    const RecordsTexts texts = recordsTexts(m_languageCode);
    const QColor best = onWhite(m_context.appearance.frameColour());
    const QColor last = paled(best);
    const QColor ink(90, 90, 90);

    int longest = 0;
    for (const BoardRecords& board : m_boards) {
        longest = std::max({longest, board.best.value_or(0), board.last.value_or(0)});
    }
    const bool anySolved = std::any_of(m_boards.begin(), m_boards.end(),
                                       [](const BoardRecords& board) { return board.solves > 0; });
    if (!anySolved) {
        painter.setPen(ink);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap,
                         texts.nothingSolved);
        painter.end();
        m_chart->setImage(std::move(canvas));
        return;
    }

    // The plot: a scale of times at the left, the boards' numbers below,
    // the legend above.
    const int top = scaleTop(std::max(longest, 1));
    // Taking at least 1 second keeps the scale top at 10 even when every time is 0, so bar heights
    // never divide by zero.
    const QString topText = formatSolveTime(top);
    // The scale column is as wide as the top time's text plus 10 pixels; the plot leaves a line of
    // text above for the legend and one below for the numbers.
    const int left = metrics.horizontalAdvance(topText) + 10;
    const QRect plot(left, metrics.height() + 8, size.width() - left - 8,
                     size.height() - 2 * metrics.height() - 12);
    painter.setPen(QColor(225, 225, 225));
    painter.drawLine(plot.left(), plot.top(), plot.right(), plot.top());
    painter.drawLine(plot.left(), plot.center().y(), plot.right(), plot.center().y());
    painter.setPen(ink);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(QRect(0, plot.top() - metrics.height() / 2, left - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, topText);
    painter.drawText(QRect(0, plot.bottom() - metrics.height() / 2, left - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    // Two bars a board, best then last, each slot as wide as fits.
    const int count = static_cast<int>(m_boards.size());
    const double slot = static_cast<double>(plot.width()) / count;
    // Each bar takes 36 percent of its slot, at least 1 pixel, after a 14 percent left margin: a
    // 20-pixel slot gives bars 7.2 wide starting 2.8 in.
    const double barWidth = std::max(1.0, slot * 0.36);
    const auto barHeight = [&](int seconds) {
        // Rounded to the nearest pixel in proportion to top: with top 60 and a 100-pixel plot, 45
        // seconds gives 75.
        return static_cast<int>(static_cast<double>(seconds) * plot.height() / top + 0.5);
    };
    // Every board's number when they fit, otherwise every few.
    const int numberWidth = metrics.horizontalAdvance(QString::number(count)) + 6;
    // This counts how many slots one number needs: a width of 18 over a slot of 8 truncates to 2,
    // plus 1 gives 3, so every third board is numbered.
    const int labelEvery = std::max(1, static_cast<int>(numberWidth / slot) + 1);
    for (int i = 0; i < count; ++i) {
        const BoardRecords& board = m_boards[static_cast<size_t>(i)];
        const double x = plot.left() + slot * i + slot * 0.14;
        if (board.best) {
            const int h = barHeight(*board.best);
            painter.fillRect(QRectF(x, plot.bottom() - h, barWidth, h), best);
        }
        if (board.last) {
            const int h = barHeight(*board.last);
            // The last-time bar sits right of the best one, with a pale fill outlined in the best
            // colour so it stays visible on white.
            painter.fillRect(QRectF(x + barWidth, plot.bottom() - h, barWidth, h), last);
            painter.setPen(best);
            painter.drawRect(QRectF(x + barWidth, plot.bottom() - h, barWidth - 1, h));
        }
        // Numbers go on boards whose number is a multiple of labelEvery, so which ones are shown
        // follows the board number, not the position.
        if ((board.boardIndex + 1) % labelEvery == 0 || labelEvery == 1) {
            painter.setPen(ink);
            painter.drawText(
                QRectF(plot.left() + slot * i - 10, plot.bottom() + 2, slot + 20, metrics.height()),
                Qt::AlignHCenter | Qt::AlignTop, QString::number(board.boardIndex + 1));
        }
    }

    // The legend, at the top right.
    int x = size.width() - 8;
    // Drawn right to left with last first, so the legend reads best then last; each item is a word
    // and a 10-pixel swatch, 14 pixels apart.
    for (const auto& [colour, word] : {std::pair{last, texts.last}, std::pair{best, texts.best}}) {
        x -= metrics.horizontalAdvance(word);
        painter.setPen(ink);
        painter.drawText(QPoint(x, 4 + metrics.ascent()), word);
        x -= 14;
        painter.fillRect(QRect(x, 5, 10, metrics.ascent() - 2), colour);
        painter.setPen(best);
        painter.drawRect(QRect(x, 5, 9, metrics.ascent() - 3));
        x -= 14;
    }
    painter.end();
    m_chart->setImage(std::move(canvas));
}

void RecordsWindow::closeRecords() {
    closeConfirmed();
}

void RecordsWindow::reject() {
    closeRecords();
}

void RecordsWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (isAltF4(event)) {
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            closeRecords();
            return;
        case Qt::Key_PageDown:
            scrollTo(m_firstRow + kRecordsTableRows);
            return;
        case Qt::Key_PageUp:
            scrollTo(m_firstRow - kRecordsTableRows);
            return;
        case Qt::Key_Home:
            scrollTo(0);
            return;
        case Qt::Key_End:
            // The board count lies past any valid first row; scrollTo clamps it to the last full
            // page.
            scrollTo(static_cast<int>(m_boards.size()));
            return;
        default:
            break;
    }
    event->ignore();
}

void RecordsWindow::wheelEvent(QWheelEvent* event) {
    if (!kRecordsTable.contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    const int notches = event->angleDelta().y() / 120;
    // A notch is 120 units and scrolls three rows, upward for a positive delta; less than a full
    // notch truncates to 0 and does nothing.
    scrollTo(m_firstRow - notches * 3);
}

}  // namespace tavora
