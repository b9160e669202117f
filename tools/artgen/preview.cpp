/*
 * Renders the PNG proof sheets. Each dialog is built from its picture and then filled with sample
 * lists, scroll bars, names and texts at the layout's rectangles, and Sheet lays several such
 * scenes in captioned rows on one image. writePreviews renders every sheet and main-window scene
 * into a table first, then saves each entry as a PNG under the folder. Helpers paint through
 * short-lived painters of their own, and drawCaption opens another painter on the same image, so
 * every caller ends its painter before a caption is drawn.
 */
#include "tools/artgen/preview.h"

#include <QDir>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <vector>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/picture_sets.h"
#include "tools/artgen/pictures.h"
#include "tools/artgen/scene.h"

namespace tavora::artgen {
namespace {

// Lays pictures out in rows with a caption above each, on a neutral grey
// that flatters neither the dark nor the light skin.
class Sheet {
public:
    // The width stays fixed for the life of the sheet; only the height grows as rows are added.
    explicit Sheet(int width) : m_width(width) {}

    void add(const QString& caption, const QImage& image) {
        // Wraps before an image that would pass the right margin, unless it is the first in its
        // row. So an image wider than the sheet still gets a row of its own and is cut at the
        // right edge. Example at width 1620: after images 800 and 700 wide, m_x is 16 + 816 + 716
        // = 1548, and a 100-wide image would end at 1648, past 1604, so it starts a new row.
        if (m_x + image.width() > m_width - kMargin && m_x > kMargin) {
            newRow();
        }
        // The image sits kCaption pixels below the row top, which leaves room for its caption.
        m_items.push_back({caption, image, QPoint(m_x, m_y + kCaption)});
        m_x += image.width() + kMargin;
        // The row height is the tallest image plus its caption, so newRow steps past all of them.
        m_rowHeight = std::max(m_rowHeight, image.height() + kCaption);
    }
    void newRow() {
        m_y += m_rowHeight + kMargin;
        m_x = kMargin;
        m_rowHeight = 0;
    }
    QImage render() const {
        // The height covers the finished rows, the open row and a bottom margin. With nothing
        // added it is 16 + 0 + 16 = 32 pixels.
        QImage sheet =
            newCanvas(QSize(m_width, m_y + m_rowHeight + kMargin), QColor(104, 106, 110));
        QPainter painter(&sheet);
        prepare(painter);
        painter.setFont(artFont(11, QFont::Bold));
        for (const Item& item : m_items) {
            painter.setPen(QColor(240, 240, 240));
            // The caption's baseline sits 5 pixels above the image, inside the 18-pixel caption
            // band.
            painter.drawText(item.where + QPoint(0, -5), item.caption);
            painter.drawImage(item.where, item.image);
        }
        return sheet;
    }

private:
    static constexpr int kMargin = 16;
    static constexpr int kCaption = 18;
    struct Item {
        QString caption;
        QImage image;
        QPoint where;
    };
    int m_width;
    int m_x = kMargin;
    int m_y = kMargin;
    int m_rowHeight = 0;
    std::vector<Item> m_items;
};

// The painter ends when the function returns, so callers may open their own painter on the image
// afterwards.
void fillWhite(QImage& image, const QRect& rect) {
    QPainter painter(&image);
    painter.fillRect(rect, Qt::white);
}

// A text list panel as the program draws it: rows 16 pixels apart, the
// selected one framed in black.
void drawTextList(QImage& image, const QRect& panel, const QStringList& rows, int selected) {
    // The panel is cleared to white first. Rows are 14 pixels high with a 2-pixel top offset and
    // an 8-pixel indent, and rows whose top would fall below the panel's height are not drawn.
    fillWhite(image, panel);
    for (int i = 0; i < rows.size() && i * 16 + 2 < panel.height(); ++i) {
        drawCaption(image, QRect(panel.left() + 8, panel.top() + i * 16 + 2, panel.width() - 8, 14),
                    rows[i]);
    }
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // The frame is drawn after the rows so the text does not cover it, and it is drawn whether or
    // not the selected row fitted. For selected 2 its top is panel.top() + 33; it is 15 pixels
    // tall and as wide as the panel less 4.
    painter.drawRect(panel.left() + 1, panel.top() + 16 * selected + 1, panel.width() - 4, 15);
}

// The skinned scroll bar: two buttons and a part of the slider between them.
void drawScrollBar(QImage& image, const QRect& bar, const Palette& palette, int sliderTop,
                   int sliderHeight) {
    fillWhite(image, bar);
    QPainter painter(&image);
    // Makes every pure white pixel fully transparent, whatever its alpha, because the scroll-bar
    // bitmaps use white as their transparent colour; all other pixels keep their colour.
    auto transparent = [](const QImage& bitmap) {
        QImage argb = bitmap.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                if ((line[x] & 0xffffff) == 0xffffff) {
                    line[x] = 0;
                }
            }
        }
        return argb;
    };
    painter.drawImage(bar.topLeft(), transparent(scrollUpButton(palette)));
    // The down button is 16 pixels tall and bar.bottom() is the last row inside the bar, so
    // bottom() - 15 puts the button's lowest row on the bar's last row.
    painter.drawImage(QPoint(bar.left(), bar.bottom() - 15),
                      transparent(scrollDownButton(palette)));
    const QImage slider = transparent(scrollSlider(palette));
    // The slider is shown at sliderHeight by taking its top half from the bitmap's top and the
    // rest from the bitmap's bottom, so both ends show at any height up to the bitmap's own. With
    // 150 and a 267-tall bitmap, this uses rows 0–74 and rows 192–266.
    const int half = sliderHeight / 2;
    painter.drawImage(QPoint(bar.left(), bar.top() + sliderTop), slider, QRect(0, 0, 16, half));
    painter.drawImage(QPoint(bar.left(), bar.top() + sliderTop + half), slider,
                      QRect(0, slider.height() - (sliderHeight - half), 16, sliderHeight - half));
}

QImage continueScene(const Palette& palette, Language language) {
    QImage image = continueWindow(palette, language);
    // Sixteen names are more than the panel shows, so the list is cut at the panel's bottom.
    const QStringList players = {
        QStringLiteral("Ala"),     QStringLiteral("Bartek"),  QStringLiteral("Celina"),
        QStringLiteral("Darek"),   QStringLiteral("Ewa"),     QStringLiteral("Filip"),
        QStringLiteral("Grażyna"), QStringLiteral("Henryk"),  QStringLiteral("Irena"),
        QStringLiteral("Jacek"),   QStringLiteral("Kasia"),   QStringLiteral("Leszek"),
        QStringLiteral("Marta"),   QStringLiteral("Norbert"), QStringLiteral("Ola"),
        QStringLiteral("Piotr"),
    };
    // Row 2, "Celina", is shown selected. The slider starts 18 pixels below the bar's top and is
    // 150 pixels tall.
    drawTextList(image, layout::kContinueList, players, 2);
    drawScrollBar(image, layout::kContinueBar, palette, 18, 150);
    return image;
}

QImage newPlayerScene(const Palette& palette, Language language) {
    QImage image = newPlayerWindow(palette, language);
    // The first package is shown selected.
    drawTextList(image, layout::kNewPlayerList,
                 {QStringLiteral("Klasyczny"), QStringLiteral("Dla początkujących"),
                  QStringLiteral("Mistrzowski"), QStringLiteral("Zwierzęta")},
                 0);
    fillWhite(image, layout::kNewPlayerName);
    drawCaption(image, layout::kNewPlayerName.adjusted(2, 2, 0, 0), QStringLiteral("Zosia|"));
    return image;
}

QImage statisticsScene(const Palette& palette, Language language) {
    QImage image = statisticsWindow(palette, language);
    // The package box and the results panel are each cleared to white before their text is drawn.
    fillWhite(image, layout::kStatisticsBox);
    drawCaption(image, layout::kStatisticsBox.adjusted(1, 2, 0, 0), QStringLiteral("Klasyczny"));
    const QRect results = layout::kStatisticsResults;
    fillWhite(image, results);
    const std::pair<const char*, int> rows[] = {
        {"Ala", 95}, {"Bartek", 131}, {"Celina", 188}, {"Darek", 1204}, {"Ewa", 2307}};
    for (int i = 0; i < 5; ++i) {
        // Names start 8 pixels in. Each time is right-aligned in a rectangle running from the
        // panel's left edge to kStatisticsTimeRight, so the numbers line up on that edge; rows are
        // 16 pixels apart.
        const QRect row(results.left() + 8, results.top() + 16 * i + 2, 170, 14);
        drawCaption(image, row, QString::fromUtf8(rows[i].first));
        drawCaption(
            image,
            QRect(results.left(), results.top() + 16 * i + 2, layout::kStatisticsTimeRight, 14),
            QString::number(rows[i].second), Qt::black, Qt::AlignRight);
    }
    return image;
}

QImage settingsScene(const Palette& palette, Language language) {
    QImage image = settingsWindow(palette, language);
    const QRect strip = layout::kSkinStrip;
    fillWhite(image, strip);
    // The two sample skins sit side by side in 140-pixel columns, whatever skin the window itself
    // uses. The second string is each skin's second caption line.
    const std::pair<const Palette*, const char*> skins[] = {{&blackPalette(), "A. Norbel"},
                                                            {&ivoryPalette(), "Tarnel"}};
    for (int c = 0; c < 2; ++c) {
        const int x0 = strip.left() + c * 140;
        QPainter painter(&image);
        painter.drawImage(QPoint(x0 + 10, strip.top() + 5), skinPreview(*skins[c].first));
        // Ended before drawCaption, which paints the same image through its own painter.
        painter.end();
        drawCaption(image, QRect(x0, strip.top() + 105, 140, 14), skins[c].first->name, Qt::black,
                    Qt::AlignHCenter);
        drawCaption(image, QRect(x0, strip.top() + 118, 140, 14),
                    QString::fromUtf8(skins[c].second), Qt::black, Qt::AlignHCenter);
    }
    {
        QPainter painter(&image);
        painter.setPen(palette.skinColour);
        // The frame in the window's skin colour goes round the first column, marking it as the
        // chosen skin.
        painter.drawRect(strip.left() + 1, strip.top() + 2, 137, 132);
    }
    const QRect list = layout::kPieceSetList;
    fillWhite(image, list);
    // Piece-set previews sit in rows 45 pixels apart. Each is 20 pixels in, with its name centred
    // 24 pixels below the row's top.
    const std::pair<QImage, const char*> sets[] = {{classicPreview(), "Klasyk"},
                                                   {stonePreview(), "Kamienie"}};
    for (int r = 0; r < 2; ++r) {
        const int y0 = list.top() + r * 45;
        QPainter painter(&image);
        painter.drawImage(QPoint(list.left() + 20, y0 + 6), sets[r].first);
        painter.end();
        drawCaption(image, QRect(list.left(), y0 + 24, 200, 14), QString::fromUtf8(sets[r].second),
                    Qt::black, Qt::AlignHCenter);
    }
    {
        QPainter painter(&image);
        painter.setPen(palette.skinColour);
        // This frame starts at list.top() + 46, round the second row, so "Kamienie" shows as the
        // chosen set.
        painter.drawRect(list.left() + 2, list.top() + 46, 197, 41);
    }
    return image;
}

QImage congratulationsScene(const Palette& palette, Language language) {
    QImage image = congratulationsWindow(palette, language);
    const QString text =
        language == Language::Polish
            ? QStringLiteral(
                  "Gracz: Ala\nZestaw: Klasyczny\nIlość plansz: 12\nCzas pracy: 95\n\n"
                  "Twój wynik zapisano do statystyki.")
            : QStringLiteral(
                  "Player: Ala\nPackage: Klasyczny\nQuantity boards: 12\nTime: 95\n\n"
                  "You write to statistics.");
    // The lines break at the newline characters; drawCaption does not word-wrap.
    drawCaption(image, layout::kCongratulationsText, text);
    return image;
}

// The drop-down menu page with its entries in the program's colours.
QImage menuScene(const Palette& palette, bool game, Language language) {
    const bool pl = language == Language::Polish;
    // Only the top-left 153 x 121 of the game page, or 153 x 122 of the help page, is kept; the
    // rest of the page is dropped.
    QImage image =
        (game ? gameMenuPage(palette) : helpMenuPage(palette)).copy(0, 0, 153, game ? 121 : 122);
    const QColor hover(128, 128, 128);
    const QColor current(210, 210, 210);
    const QString rule(20, QLatin1Char('_'));
    // Every entry is 121 pixels wide and 13 tall unless given another height. The separator rules
    // are 20 underscores in a 16-pixel box at fixed heights.
    auto entry = [&image](int x, int y, const QString& text, const QColor& colour, int h = 13) {
        drawCaption(image, QRect(x, y, 121, h), text, colour);
    };
    if (game) {
        const int* tops = layout::kGameEntryTops;
        entry(16, tops[0], pl ? QStringLiteral("Nowy gracz...") : QStringLiteral("New player..."),
              Qt::black);
        // The second entry of each menu is drawn grey, as the entry under the pointer.
        entry(16, tops[1],
              pl ? QStringLiteral("Kontynuacja...") : QStringLiteral("Continuation..."), hover);
        entry(16, tops[2], pl ? QStringLiteral("Losowa plansza") : QStringLiteral("Random board"),
              Qt::black);
        entry(16, 47, rule, Qt::black, 16);
        entry(16, tops[3], pl ? QStringLiteral("Statystyka") : QStringLiteral("Statistics"),
              Qt::black);
        entry(16, tops[4], pl ? QStringLiteral("Ustawienia") : QStringLiteral("Properties"),
              Qt::black);
        entry(16, 83, rule, Qt::black, 16);
        entry(16, tops[5], pl ? QStringLiteral("Zamknij") : QStringLiteral("Close"), Qt::black);
    } else {
        const int* tops = layout::kHelpEntryTops;
        // The 21 spaces push the key name well to the right of the entry's text.
        const QString blanks(21, QLatin1Char(' '));
        entry(
            16, tops[0],
            (pl ? QStringLiteral("Pomoc") : QStringLiteral("Help")) + blanks + QStringLiteral("F1"),
            Qt::black);
        entry(16, 20, rule, Qt::black, 16);
        entry(16, tops[1], pl ? QStringLiteral("Strona domowa") : QStringLiteral("Home page"),
              hover);
        entry(16, tops[2], pl ? QStringLiteral("O programie") : QStringLiteral("About"), Qt::black);
        entry(16, 60, rule, Qt::black, 16);
        entry(16, layout::kLanguageHeadingTop,
              pl ? QStringLiteral("Język: ") : QStringLiteral("Language: "), Qt::black);
        // The current language is drawn light grey and the other black, both indented to x 32.
        entry(32, 88, QStringLiteral("polski"), pl ? current : Qt::black);
        entry(32, 99, QStringLiteral("english"), pl ? Qt::black : current);
    }
    return image;
}

QImage warningScene(Language language, bool threeButtons) {
    QImage background = warningBackground(language);
    // The canvas starts fully transparent and drawing is clipped to the window shape, so
    // everything outside the polygon stays transparent in the PNG.
    QImage image(background.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    painter.setClipRegion(QRegion(warningShape()));
    painter.drawImage(0, 0, background);
    painter.drawImage(layout::kWarningIcon.topLeft(),
                      warningIcon(threeButtons ? WarningIcon::Question : WarningIcon::Information));
    const int top = layout::kWarningButtonTop;
    const int* lefts = layout::kWarningButtonLefts;
    if (threeButtons) {
        painter.drawImage(lefts[0], top, warningButton(WarningButton::Yes, language));
        painter.drawImage(lefts[1], top, warningButton(WarningButton::No, language));
        painter.drawImage(lefts[2], top, warningButton(WarningButton::Cancel, language));
    } else {
        // Close uses the fourth left edge in the layout table; the first three are for Yes, No and
        // Cancel.
        painter.drawImage(lefts[3], top, warningButton(WarningButton::Close, language));
    }
    painter.setFont(artFont(11, QFont::Bold));
    painter.setPen(QColor(68, 68, 68));
    // The message wraps within kWarningText as well as breaking at its newline.
    painter.drawText(layout::kWarningText, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     language == Language::Polish
                         ? QStringLiteral("Skórka Ivory zawiera błędy.\nSprawdź tę skórkę.")
                         : QStringLiteral("Skin Ivory is faulty.\nSorry."));
    return image;
}

bool save(const QImage& image, const QString& path, QString* error) {
    // The file is always written as PNG, whatever the path's extension. On failure the message
    // names the path.
    if (!image.save(path, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

QImage dialogSheet(const Palette& palette, Language language) {
    // Ten scenes go on a 1620-wide sheet; only the dialog captions carry the "pl" or "ang" tag.
    Sheet sheet(1620);
    const QString tag = language == Language::Polish ? QStringLiteral("pl") : QStringLiteral("ang");
    sheet.add(QStringLiteral("new player ") + tag, newPlayerScene(palette, language));
    sheet.add(QStringLiteral("continue ") + tag, continueScene(palette, language));
    sheet.add(QStringLiteral("statistics ") + tag, statisticsScene(palette, language));
    sheet.add(QStringLiteral("settings ") + tag, settingsScene(palette, language));
    sheet.add(QStringLiteral("about ") + tag, aboutWindow(palette, language));
    sheet.add(QStringLiteral("congratulations ") + tag, congratulationsScene(palette, language));
    sheet.add(QStringLiteral("game menu"), menuScene(palette, true, language));
    sheet.add(QStringLiteral("help menu"), menuScene(palette, false, language));
    sheet.add(QStringLiteral("warning"), warningScene(language, false));
    sheet.add(QStringLiteral("question"), warningScene(language, true));
    return sheet.render();
}

QImage contactSheet(const std::vector<NamedFile>& files) {
    Sheet sheet(1900);
    for (const NamedFile& file : files) {
        // Entries without a picture, such as the about.txt text files, are skipped.
        if (!file.image.isNull()) {
            QImage shown = file.image;
            // Pictures under 40 pixels tall, such as the 16-pixel previews and the 35-pixel tile
            // strips, are shown doubled each way. For 160 x 16 this gives 320 x 32, using Qt's
            // default fast, unsmoothed scaling.
            if (shown.height() < 40) {
                shown = shown.scaled(shown.size() * 2);
            }
            sheet.add(file.name, shown);
        }
    }
    return sheet.render();
}

}  // namespace

bool writePreviews(const QString& folder, QString* error) {
    // mkpath also succeeds when the folder already exists, and it creates any missing parent
    // folders.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    const QDir dir(folder);
    const Palette& black = blackPalette();
    const Palette& ivory = ivoryPalette();
    const Palette& contrast = contrastPalette();
    // The three piece sets are drawn once and shared by the scenes below.
    const QImage classic = classicTiles();
    const QImage stones = stoneTiles();
    const QImage patterns = patternTiles();
    // Every image is rendered while this table is built, before any file is written.
    const struct {
        const char* name;
        QImage image;
    } previews[] = {
        {"main-black-pl-idle.png", mainWindowScene(black, Language::Polish, false, classic)},
        {"main-black-pl-play.png", mainWindowScene(black, Language::Polish, true, classic)},
        {"main-black-ang-play.png", mainWindowScene(black, Language::English, true, stones)},
        {"main-ivory-pl-play.png", mainWindowScene(ivory, Language::Polish, true, classic)},
        {"main-ivory-ang-idle.png", mainWindowScene(ivory, Language::English, false, classic)},
        {"dialogs-black-pl.png", dialogSheet(black, Language::Polish)},
        {"dialogs-black-ang.png", dialogSheet(black, Language::English)},
        {"dialogs-ivory-pl.png", dialogSheet(ivory, Language::Polish)},
        {"dialogs-ivory-ang.png", dialogSheet(ivory, Language::English)},
        {"contact-builtin.png", contactSheet(builtinFiles())},
        {"contact-ivory.png", contactSheet(skinFiles(ivory))},
        {"main-kontrast-pl-play.png", mainWindowScene(contrast, Language::Polish, true, patterns)},
        {"main-kontrast-ang-idle.png",
         mainWindowScene(contrast, Language::English, false, classic)},
        {"dialogs-kontrast-pl.png", dialogSheet(contrast, Language::Polish)},
        {"dialogs-kontrast-ang.png", dialogSheet(contrast, Language::English)},
        {"contact-kontrast.png", contactSheet(skinFiles(contrast))},
        {"contact-wzory.png", contactSheet(patternSetFiles())},
    };
    // Stops at the first failed save and leaves the files already written in place; error then
    // holds the failing path.
    for (const auto& preview : previews) {
        if (!save(preview.image, dir.filePath(QString::fromLatin1(preview.name)), error)) {
            return false;
        }
    }
    return true;
}

}  // namespace tavora::artgen
