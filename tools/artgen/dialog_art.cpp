/*
 * Draws the dialog windows and the skin arrow button as images for any palette, language and
 * scale. Each window function keeps the same order: dialogCanvas makes the canvas, backdrop and
 * title band; a second painter draws the headings, paper boxes, text, footer rule and buttons;
 * that painter is ended; and finish() draws the window edge last, over everything else.
 * Coordinates come from layout constants and literal numbers and never use the scale, which goes
 * only to newCanvas. Every word passes through word(), so each picture comes out in Polish or
 * English. arrowButton differs: its canvas is filled with the paper colour and it gets no title
 * band and no edge.
 */
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

// Flags for paintText where a paragraph may run onto several lines inside its rectangle;
// single-line texts pass AlignLeft | AlignTop without wrapping.
constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// A dialog's background and title band; the edge is drawn last, by finish().
QImage dialogCanvas(QSize size, const Palette& palette, const QString& title, quint32 seed,
                    int scale) {
    QImage image = newCanvas(size, scale);
    // paintBackdrop works on the image itself, so it runs before this function opens its own
    // painter; the seed each window passes is handed to it unchanged.
    paintBackdrop(image, palette, seed);
    QPainter painter(&image);
    prepare(painter);
    paintTitleBand(painter, size.width(), palette, title);
    return image;
}

// Opens its own painter, so every caller must end its painter first: a QImage can be painted by
// only one active painter at a time.
void finish(QImage& image, const Palette& palette) {
    QPainter painter(&image);
    // The size is read back from the image, so the edge follows whatever size dialogCanvas was
    // given.
    paintWindowEdge(painter, layoutSize(image), palette);
}

// A quiet rule that sets the buttons apart from the window's content.
void paintFooterRule(QPainter& painter, qreal left, qreal right, int y, const Palette& palette) {
    // Two rules one pixel apart, dark above and highlight below, give an engraved groove. Dark
    // skins use a fixed translucent black, and light skins use the stage edge at alpha 120.
    paintAccentRule(painter, left, right, y,
                    palette.dark ? QColor(0, 0, 0, 150) : withAlpha(palette.stageEdge, 120));
    paintAccentRule(painter, left, right, y + 1, palette.highlight);
}

void paintFooterRule(QPainter& painter, int width, int y, const Palette& palette) {
    // Insets the rule 18 pixels from each side of the window; settingsWindow calls the
    // four-argument form directly so its rule starts at 344.
    paintFooterRule(painter, 18, width - 18, y, palette);
}

QFont bodyFont() {
    // The 11-pixel, normal-weight face shared by every paragraph of the dialogs.
    return artFont(11);
}

// A drop-down box's arrow under its transparent label.
void paintDropDownArrow(QPainter& painter, const QRect& label, const Palette& palette) {
    // The outer edge is the label grown by one pixel on each side (radius 3), and the face is that
    // rectangle shrunk back by one (radius 2.5). So the edge shows as a one-pixel ring, and the
    // face covers exactly the label rectangle. Dark skins use the ordinary button colours, light
    // skins the confirm-button colours.
    const QRectF arrow = QRectF(label).adjusted(-1, -1, 1, 1);
    painter.fillPath(roundedRect(arrow, 3),
                     palette.dark ? palette.buttonEdge : palette.primaryEdge);
    fillVertical(painter, roundedRect(arrow.adjusted(1, 1, -1, -1), 2.5),
                 palette.dark ? palette.buttonTop : palette.primaryTop,
                 palette.dark ? palette.buttonBottom : palette.primaryBottom);
    QPainterPath chevron;
    // A downward triangle 8 wide and 4.5 high, centred one pixel below the box's centre. For a
    // centre at (100, 50), c is (100, 51) and the corners are (96, 49), (104, 49) and (100, 53.5).
    const QPointF c = arrow.center() + QPointF(0, 1);
    chevron.moveTo(c + QPointF(-4, -2));
    chevron.lineTo(c + QPointF(4, -2));
    chevron.lineTo(c + QPointF(0, 2.5));
    chevron.closeSubpath();
    painter.fillPath(chevron, palette.dark ? palette.buttonText : palette.primaryText);
}

}  // namespace

QImage continueWindow(const Palette& palette, Language language, int scale) {
    QImage image = dialogCanvas(layout::kContinue, palette,
                                word(language, "Kontynuacja", "Continue"), 0xc011, scale);
    QPainter painter(&image);
    prepare(painter);
    paintText(painter, QRectF(45, 46, 205, 34), kWrap,
              word(language, "Wybierz gracza, aby grać dalej od jego ostatniej planszy.",
                   "Choose a player to go on from his last board."),
              bodyFont(), palette.text);
    paintHeading(painter, 45, 94, word(language, "Gracze", "Players"), palette.heading);
    // The list and its scroll bar are joined into one rectangle so they share a single light area.
    paintPaperBox(painter, layout::kContinueList.united(layout::kContinueBar), palette);
    paintFooterRule(painter, layout::kContinue.width(), 360, palette);
    // The last argument is false for the cancelling button and true for the confirming one in
    // every window here.
    paintButton(painter, layout::kContinueCancel, word(language, "Anuluj", "Cancel"), palette,
                false);
    paintButton(painter, layout::kContinueOk, word(language, "Wprowadź", "Ok"), palette, true);
    // Must end before finish(), which opens a second painter on the same image.
    painter.end();
    finish(image, palette);
    return image;
}

QImage newPlayerWindow(const Palette& palette, Language language, int scale) {
    QImage image = dialogCanvas(layout::kNewPlayer, palette,
                                word(language, "Nowy gracz", "New player"), 0x2e11, scale);
    QPainter painter(&image);
    prepare(painter);
    // The package list and its bar are joined; the intro line and the heading are aligned to the
    // list's left edge.
    const QRect list = layout::kNewPlayerList.united(layout::kNewPlayerBar);
    paintText(painter, QRectF(list.left(), 48, 500, 18), Qt::AlignLeft | Qt::AlignTop,
              word(language, "Utwórz gracza i zacznij pierwszą planszę wybranego zestawu.",
                   "Create a player and start the first board of a package."),
              bodyFont(), palette.text);
    paintHeading(painter, list.left(), 100, word(language, "Zestaw plansz", "Package"),
                 palette.heading);
    paintPaperBox(painter, list, palette);
    paintHeading(painter, layout::kNewPlayerName.left(), 100,
                 word(language, "Imię gracza", "Player name"), palette.heading);
    paintPaperBox(painter, layout::kNewPlayerName, palette);
    // A divider between the two columns.
    const qreal divider = 300;
    // The gradient runs over the same 270-pixel span as the rectangle below. The line is
    // transparent at y 80, reaches alpha 110 at y 215 (the midpoint), and fades out again at y
    // 350.
    QLinearGradient fade(QPointF(divider, 80), QPointF(divider, 350));
    fade.setColorAt(0, withAlpha(palette.accent, 0));
    fade.setColorAt(0.5, withAlpha(palette.accent, 110));
    fade.setColorAt(1, withAlpha(palette.accent, 0));
    painter.fillRect(QRectF(divider, 80, 1, 270), fade);

    paintText(painter, QRectF(355, 152, 225, 120), kWrap,
              word(language,
                   "Wpisz imię nowego gracza i wybierz z listy zestaw plansz.\n\n"
                   "Zegar liczy sekundy od pierwszej planszy, a postęp zapisuje się po każdej "
                   "ułożonej planszy.",
                   "Type the new player's name and choose a package of boards from the list.\n\n"
                   "The clock counts seconds from the first board; progress is saved after "
                   "every solved board."),
              bodyFont(), palette.text);
    // The ten pieces' colours in a row: every player gets all ten.
    for (int n = 1; n <= 10; ++n) {
        // 16-pixel cells on a 20-pixel pitch: piece 1 starts at x 357, piece 10 at 357 + 9 × 20 =
        // 537 and ends at 553.
        const QRectF cell(357 + (n - 1) * 20, 300, 16, 16);
        // The shadow is darker on dark skins (alpha 70) than on light ones (30).
        paintShadow(painter, cell, 1, 2, palette.dark ? 70 : 30, 1.5);
        paintBevelTile(painter, cell, classicTileColour(n));
    }
    paintFooterRule(painter, layout::kNewPlayer.width(), 364, palette);
    paintButton(painter, layout::kNewPlayerCancel, word(language, "Anuluj", "Cancel"), palette,
                false);
    paintButton(painter, layout::kNewPlayerOk, word(language, "Wprowadź", "Ok"), palette, true);
    painter.end();
    finish(image, palette);
    return image;
}

QImage statisticsWindow(const Palette& palette, Language language, int scale) {
    QImage image = dialogCanvas(layout::kStatistics, palette,
                                word(language, "Statystyka", "Statistics"), 0x57a7, scale);
    QPainter painter(&image);
    prepare(painter);
    paintHeading(painter, layout::kStatisticsBox.left(), 53, word(language, "Zestaw", "Package"),
                 palette.heading);
    // The box and its arrow are joined into one paper area; the arrow is painted afterwards so it
    // lies on top.
    paintPaperBox(painter, layout::kStatisticsBox.united(layout::kStatisticsArrow), palette);
    paintDropDownArrow(painter, layout::kStatisticsArrow, palette);

    const QRect results = layout::kStatisticsResults;
    paintHeading(painter, results.left() + 8, 96, word(language, "Gracz", "Player"),
                 palette.heading);
    // Right-aligned at the same offset used for the time column, so the heading's right edge lines
    // up with the times below it.
    paintHeading(painter, results.left() + layout::kStatisticsTimeRight, 96,
                 word(language, "Czas", "Time"), palette.heading, Qt::AlignRight);
    paintPaperBox(painter, results, palette);
    paintFooterRule(painter, layout::kStatistics.width(), 360, palette);
    paintButton(painter, layout::kStatisticsRecords, word(language, "Rekordy", "Records"), palette,
                false);
    paintButton(painter, layout::kStatisticsClose, word(language, "Zamknij", "Close"), palette,
                true);
    painter.end();
    finish(image, palette);
    return image;
}

QImage recordsWindow(const Palette& palette, Language language, int scale) {
    QImage image = dialogCanvas(layout::kRecords, palette, word(language, "Rekordy", "Records"),
                                0x4ec0, scale);
    QPainter painter(&image);
    prepare(painter);
    paintHeading(painter, layout::kRecordsOwnerBox.left(), 55, word(language, "Gracz", "Player"),
                 palette.heading);
    paintPaperBox(painter, layout::kRecordsOwnerBox.united(layout::kRecordsOwnerArrow), palette);
    paintDropDownArrow(painter, layout::kRecordsOwnerArrow, palette);
    paintHeading(painter, layout::kRecordsPackageBox.left(), 55,
                 word(language, "Zestaw", "Package"), palette.heading);
    paintPaperBox(painter, layout::kRecordsPackageBox.united(layout::kRecordsPackageArrow),
                  palette);
    paintDropDownArrow(painter, layout::kRecordsPackageArrow, palette);

    const QRect table = layout::kRecordsTable;
    // One baseline shared by all four column headings so they sit in a row.
    constexpr int kColumnsBaseline = 102;
    paintHeading(painter, table.left() + 8, kColumnsBaseline, word(language, "Plansza", "Board"),
                 palette.heading);
    // Each pair holds a column's right-edge offset from the table's left side and its heading; the
    // loop right-aligns each heading at table.left() plus that offset.
    const std::pair<int, QString> columns[] = {
        {layout::kRecordsBestRight, word(language, "Rekord", "Best")},
        {layout::kRecordsLastRight, word(language, "Ostatni", "Last")},
        {layout::kRecordsSolvesRight, word(language, "Razy", "Solves")},
    };
    for (const auto& [right, heading] : columns) {
        paintHeading(painter, table.left() + right, kColumnsBaseline, heading, palette.heading,
                     Qt::AlignRight);
    }
    paintPaperBox(painter, table, palette);
    // The chart's heading sits 8 pixels above the chart's top edge, wherever the layout puts it.
    paintHeading(painter, layout::kRecordsChart.left(), layout::kRecordsChart.top() - 8,
                 word(language, "Czasy na planszach", "Times by board"), palette.heading);
    paintPaperBox(painter, layout::kRecordsChart, palette);
    paintFooterRule(painter, layout::kRecords.width(), 464, palette);
    paintButton(painter, layout::kRecordsClose, word(language, "Zamknij", "Close"), palette, true);
    painter.end();
    finish(image, palette);
    return image;
}

QImage settingsWindow(const Palette& palette, Language language, int scale) {
    QImage image = dialogCanvas(layout::kSettings, palette,
                                word(language, "Ustawienia", "Properties"), 0x5e77, scale);
    QPainter painter(&image);
    prepare(painter);
    // The skin strip and both arrow buttons are joined so one paper box holds all three.
    const QRect skins = layout::kSkinStrip.united(layout::kArrowLeft).united(layout::kArrowRight);
    // The heading is shifted left by the same 10 pixels passed to paintPaperBox below; the
    // piece-set heading does the same with 8.
    paintHeading(painter, skins.left() - 10, 68, word(language, "Skórki", "Skins"),
                 palette.heading);
    paintPaperBox(painter, skins, palette, 10);
    const QRect pieces = layout::kPieceSetList.united(layout::kPieceSetBar);
    paintHeading(painter, pieces.left() - 8, 302, word(language, "Klocki", "Puzzles"),
                 palette.heading);
    paintPaperBox(painter, pieces, palette, 8);
    paintText(painter, QRectF(356, 314, 226, 110), kWrap,
              word(language,
                   "Kliknij skórkę lub zestaw klocków, a potem Wprowadź.\n\n"
                   "Skórka zmienia wygląd okien, klocki \u2013 wygląd układanych elementów.",
                   "Click a skin or a piece set, then Ok.\n\n"
                   "A skin changes the look of the windows, a piece set the look of the pieces."),
              bodyFont(), palette.text);
    // Unlike the other windows, this rule starts at x 344 and spans only the right part of the
    // window.
    paintFooterRule(painter, 344, layout::kSettings.width() - 18, 440, palette);
    paintButton(painter, layout::kSettingsCancel, word(language, "Anuluj", "Cancel"), palette,
                false);
    paintButton(painter, layout::kSettingsOk, word(language, "Wprowadź", "Ok"), palette, true);
    painter.end();
    finish(image, palette);
    return image;
}

QImage aboutWindow(const Palette& palette, Language language, int scale) {
    QImage image = dialogCanvas(layout::kAbout, palette, word(language, "O programie", "About"),
                                0xab07, scale);
    QPainter painter(&image);
    prepare(painter);
    // The shadow covers a 41 × 41 square at the emblem's drawing point (30, 56) and is heavier on
    // dark skins.
    paintShadow(painter, QRectF(30, 56, 41, 41), 2, 5, palette.dark ? 90 : 35, 2);
    paintEmblem(painter, QPointF(30, 56), 19);
    painter.setFont(artFont(26, QFont::Bold, 1.5));
    // The name is drawn twice: first a translucent black copy one pixel right and down as a
    // shadow, then the name itself in the title colour on dark skins or the text colour on light
    // ones.
    painter.setPen(QColor(0, 0, 0, palette.dark ? 120 : 40));
    painter.drawText(QPointF(87, 83), QStringLiteral("Tavora"));
    painter.setPen(palette.dark ? palette.titleText : palette.text);
    painter.drawText(QPointF(86, 82), QStringLiteral("Tavora"));
    painter.setFont(artFont(11, QFont::Normal, 0.6));
    painter.setPen(palette.heading);
    painter.drawText(QPointF(88, 98), word(language, "wersja 1.0", "version 1.0"));
    // A half-transparent accent line from x 24 to 280 separates the name and version from the
    // description.
    paintAccentRule(painter, 24, 280, 112, withAlpha(palette.accent, 150));
    paintText(painter, QRectF(30, 122, 244, 32), kWrap,
              word(language, "Układanka z klocków na planszy 10 \u00d7 10.",
                   "A puzzle of pieces on a 10 \u00d7 10 board."),
              bodyFont(), palette.text);
    paintText(
        painter, QRectF(30, 142, 244, 16), Qt::AlignLeft | Qt::AlignTop,
        word(language, "Program, grafika i dźwięki: Tarnel", "Program, artwork and sounds: Tarnel"),
        bodyFont(), palette.textDim);
    paintText(painter, QRectF(30, 170, 244, 16), Qt::AlignLeft | Qt::AlignTop,
              QStringLiteral("https://tavora.example.org/"), artFont(11, QFont::Bold),
              palette.heading);
    paintFooterRule(painter, layout::kAbout.width(), 204, palette);
    paintButton(painter, layout::kAboutClose, word(language, "Zamknij", "Close"), palette, true);
    painter.end();
    finish(image, palette);
    return image;
}

QImage congratulationsWindow(const Palette& palette, Language language, int scale) {
    QImage image = dialogCanvas(layout::kCongratulations, palette,
                                word(language, "Gratulacje!", "Congratulations!"), 0x6a77, scale);
    QPainter painter(&image);
    prepare(painter);
    // A golden star in a soft glow.
    const QPointF centre(131.5, 77);
    // The glow has radius 46 around the star's centre, so it fades to nothing before the edges of
    // the 120 × 80 fill rectangle (x 71.5 to 191.5, y 36 to 116).
    QRadialGradient glow(centre, 46);
    glow.setColorAt(0, withAlpha(palette.accent, palette.dark ? 90 : 110));
    glow.setColorAt(1, withAlpha(palette.accent, 0));
    painter.fillRect(QRectF(centre.x() - 60, 36, 120, 80), glow);
    QPainterPath star;
    // Ten points, 36 degrees apart, alternating outer radius 30 and inner radius 12.5, starting
    // straight up (y grows downwards). For example, i = 0 gives the tip (131.5, 47), and i = 1, at
    // −54 degrees, gives about (138.85, 66.89).
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? 30 : 12.5;
        const QPointF point = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    // The shadow is the same star moved 2 pixels down and filled first, so the gold star covers
    // all of it except its lower fringe.
    painter.fillPath(star.translated(0, 2), QColor(0, 0, 0, palette.dark ? 110 : 40));
    // The gradient runs from the top tip (y 47) to y 103, just below the lowest tips at about y
    // 101.3.
    QLinearGradient gold(centre + QPointF(0, -30), centre + QPointF(0, 26));
    gold.setColorAt(0, QColor(255, 236, 170));
    gold.setColorAt(0.55, QColor(224, 178, 84));
    gold.setColorAt(1, QColor(168, 118, 44));
    painter.fillPath(star, gold);
    painter.setPen(QPen(QColor(120, 82, 26, 200), 1));
    painter.drawPath(star);
    // Small pieces on either side, like confetti.
    paintBevelTile(painter, QRectF(62, 62, 12, 12), classicTileColour(3));
    paintBevelTile(painter, QRectF(78, 86, 9, 9), classicTileColour(5));
    paintBevelTile(painter, QRectF(186, 58, 11, 11), classicTileColour(7));
    paintBevelTile(painter, QRectF(176, 88, 9, 9), classicTileColour(4));

    paintPaperBox(painter, layout::kCongratulationsText, palette, 6);
    paintFooterRule(painter, layout::kCongratulations.width(), 238, palette);
    paintButton(painter, layout::kCongratulationsClose, word(language, "Zamknij", "Close"), palette,
                true);
    painter.end();
    finish(image, palette);
    return image;
}

QImage arrowButton(const Palette& palette, bool right, int scale) {
    // The canvas starts filled with the paper colour instead of a backdrop, and no title band or
    // window edge is added.
    QImage image = newCanvas(layout::kArrowButton, scale, palette.paper);
    QPainter painter(&image);
    prepare(painter);
    const QRectF face(3.5, 6.5, 26, 36);
    paintShadow(painter, face, 5, 3, 50, 1.5);
    painter.fillPath(roundedRect(face.adjusted(-1, -1, 1, 1), 6),
                     palette.dark ? palette.buttonEdge : palette.primaryEdge);
    fillVertical(painter, roundedRect(face, 5),
                 palette.dark ? palette.buttonTop : palette.primaryTop,
                 palette.dark ? palette.buttonBottom : palette.primaryBottom);
    // A one-pixel white line at alpha 60 along the face's top, inset 3 pixels from each side, as a
    // highlight.
    painter.fillRect(QRectF(face.left() + 3, face.top() + 0.5, face.width() - 6, 1),
                     QColor(255, 255, 255, 60));
    const QPointF c = face.center();
    // dir mirrors the chevron: for right the tip points to +x, otherwise to −x. The path is left
    // open and stroked, not filled, giving a 7 × 14 angle with round caps and joins.
    const qreal dir = right ? 1 : -1;
    QPainterPath chevron;
    chevron.moveTo(c + QPointF(-3.5 * dir, -7));
    chevron.lineTo(c + QPointF(3.5 * dir, 0));
    chevron.lineTo(c + QPointF(-3.5 * dir, 7));
    // The chevron is accent-coloured on dark skins and in the confirm-button text colour on light
    // ones.
    painter.setPen(QPen(palette.dark ? palette.accent : palette.primaryText, 2.4, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
    return image;
}

}  // namespace tavora::artgen
