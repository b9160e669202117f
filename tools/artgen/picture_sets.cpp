/*
 * Decides which pictures and text files each output set contains and under what names, then writes
 * a set to a folder. Each set is a vector of NamedFile entries holding a name, an image and a text
 * body, and every picture is rendered when its list is built. builtinFiles renders the skin with
 * the black palette plus the fixed pictures at a given scale; skinFiles, stoneSetFiles and
 * patternSetFiles build archive contents at scale 1 with an about.txt. writeFiles then picks the
 * writer for each entry from its file extension.
 */
#include "tools/artgen/picture_sets.h"

#include <QDir>
#include <QFileInfo>

#include "tools/artgen/picture_files.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

// Stamped into the archives' about.txt; fixed so that every run gives the
// same files.
constexpr const char* kAuthor = "Tarnel";
constexpr const char* kDate = "12.12.2026 r.";

// Each pair becomes one key=value line ended by CR LF, in Latin-1, so characters outside Latin-1
// do not survive: a Name of X gives "Name=X\r\n".
QByteArray aboutText(const std::vector<std::pair<QString, QString>>& keys) {
    QByteArray text;
    for (const auto& [key, value] : keys) {
        text += (key + QLatin1Char('=') + value).toLatin1() + "\r\n";
    }
    return text;
}

// Archives hold their pictures once, at the size the windows are laid out
// in; the game scales them for high-density screens.
constexpr int kArchiveScale = 1;

// The pictures of a skin in slot order, by their base names.
std::vector<std::pair<QString, QImage>> skinPictures(const Palette& palette, int scale) {
    // The Polish and English versions of a window follow each other in the list, each rendered
    // separately for its language.
    const Language pl = Language::Polish;
    const Language en = Language::English;
    return {
        {QStringLiteral("oknoglowne"), mainBackground(palette, scale)},
        {QStringLiteral("oknorozgrywki"), boardPanel(palette, scale)},
        {QStringLiteral("menugame"), englishMenuStrip(palette, scale)},
        {QStringLiteral("aboutgame"), englishInfoPanel(palette, scale)},
        {QStringLiteral("kontynuacjapl"), continueWindow(palette, pl, scale)},
        {QStringLiteral("kontynuacjaang"), continueWindow(palette, en, scale)},
        {QStringLiteral("aboutpl"), aboutWindow(palette, pl, scale)},
        {QStringLiteral("aboutang"), aboutWindow(palette, en, scale)},
        {QStringLiteral("oknogratulacjepl"), congratulationsWindow(palette, pl, scale)},
        {QStringLiteral("oknogratulacjeang"), congratulationsWindow(palette, en, scale)},
        {QStringLiteral("menugra"), gameMenuPage(palette, scale)},
        {QStringLiteral("menupomoc"), helpMenuPage(palette, scale)},
        {QStringLiteral("nowygraczpl"), newPlayerWindow(palette, pl, scale)},
        {QStringLiteral("nowygraczang"), newPlayerWindow(palette, en, scale)},
        {QStringLiteral("oknostatystykapl"), statisticsWindow(palette, pl, scale)},
        {QStringLiteral("oknostatystykaang"), statisticsWindow(palette, en, scale)},
        {QStringLiteral("oknoustawieniapl"), settingsWindow(palette, pl, scale)},
        {QStringLiteral("oknoustawieniaang"), settingsWindow(palette, en, scale)},
        {QStringLiteral("butleft"), arrowButton(palette, false, scale)},
        {QStringLiteral("butright"), arrowButton(palette, true, scale)},
        {QStringLiteral("mini"), skinPreview(palette, scale)},
        {QStringLiteral("oknorekordypl"), recordsWindow(palette, pl, scale)},
        {QStringLiteral("oknorekordyang"), recordsWindow(palette, en, scale)},
    };
}

// The three scroll-bar pieces are kept apart from skinPictures because they are saved as BMP, not
// JPEG.
std::vector<std::pair<QString, QImage>> skinBitmaps(const Palette& palette, int scale) {
    return {
        {QStringLiteral("bmpslider"), scrollSlider(palette, scale)},
        {QStringLiteral("bmpdown"), scrollDownButton(palette, scale)},
        {QStringLiteral("bmptop"), scrollUpButton(palette, scale)},
    };
}

// "NAME.jpg", or "NAME@2x.jpg" for the picture at 2x: the suffix Qt uses
// for pictures of high-density screens.
QString scaledFileName(const QString& name, int scale, const char* extension) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return name + suffix + QLatin1String(extension);
}

}  // namespace

QString skinColourValue(const QColor& colour) {
    // Blue goes in the high byte and red in the low, then six upper-case, zero-padded hex digits
    // follow a "$": red 0x12, green 0x34, blue 0x56 gives "$563412".
    const uint bgr = (static_cast<uint>(colour.blue()) << 16) |
                     (static_cast<uint>(colour.green()) << 8) | static_cast<uint>(colour.red());
    return QStringLiteral("$%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
}

std::vector<NamedFile> builtinFiles(int scale) {
    std::vector<NamedFile> files;
    // files is captured by reference and scale by value; each picture gets an empty text, so
    // writeFiles chooses the JPEG writer from the name.
    auto picture = [&files, scale](const QString& name, QImage image) {
        files.push_back({QStringLiteral("pictures/") + scaledFileName(name, scale, ".jpg"),
                         std::move(image),
                         {}});
    };
    const Language pl = Language::Polish;
    const Language en = Language::English;
    // The built-in skin is always rendered with the black palette.
    for (auto& [name, image] : skinPictures(blackPalette(), scale)) {
        picture(name, std::move(image));
    }
    picture(QStringLiteral("siatka"), gridTiles(scale));
    picture(QStringLiteral("but35"), classicTiles(scale));
    picture(QStringLiteral("klockimini"), classicPreview(scale));
    picture(QStringLiteral("tlowarning"), warningBackground(pl, scale));
    picture(QStringLiteral("tlowarningang"), warningBackground(en, scale));
    picture(QStringLiteral("buttak"), warningButton(WarningButton::Yes, pl, scale));
    picture(QStringLiteral("butok"), warningButton(WarningButton::Yes, en, scale));
    picture(QStringLiteral("butnie"), warningButton(WarningButton::No, pl, scale));
    picture(QStringLiteral("butno"), warningButton(WarningButton::No, en, scale));
    picture(QStringLiteral("butzamknij"), warningButton(WarningButton::Close, pl, scale));
    picture(QStringLiteral("butclose"), warningButton(WarningButton::Close, en, scale));
    picture(QStringLiteral("butanuluj"), warningButton(WarningButton::Cancel, pl, scale));
    picture(QStringLiteral("butcancel"), warningButton(WarningButton::Cancel, en, scale));
    picture(QStringLiteral("ikoinfo"), warningIcon(WarningIcon::Information, scale));
    picture(QStringLiteral("ikopytanie"), warningIcon(WarningIcon::Question, scale));
    picture(QStringLiteral("ikouwaga"), warningIcon(WarningIcon::Warning, scale));
    for (auto& [name, image] : skinBitmaps(blackPalette(), scale)) {
        // The scroll-bar bitmaps go under bitmaps/ with the same scale suffix, as .bmp.
        files.push_back({QStringLiteral("bitmaps/") + scaledFileName(name, scale, ".bmp"),
                         std::move(image),
                         {}});
    }
    return files;
}

std::vector<NamedFile> skinFiles(const Palette& palette) {
    std::vector<NamedFile> files;
    // Archive entries sit at the archive's top level with no folder prefix or scale suffix, since
    // kArchiveScale is 1.
    for (auto& [name, image] : skinPictures(palette, kArchiveScale)) {
        files.push_back({name + QStringLiteral(".jpg"), std::move(image), {}});
    }
    for (auto& [name, image] : skinBitmaps(palette, kArchiveScale)) {
        files.push_back({name + QStringLiteral(".bmp"), std::move(image), {}});
    }
    // about.txt has an empty image and carries only text; its extension sends it to writeFile in
    // writeFiles.
    files.push_back({QStringLiteral("about.txt"),
                     {},
                     aboutText({{QStringLiteral("Name"), palette.name},
                                {QStringLiteral("Autor"), QString::fromLatin1(kAuthor)},
                                {QStringLiteral("Data"), QString::fromLatin1(kDate)},
                                {QStringLiteral("Kolor"), skinColourValue(palette.skinColour)}})});
    return files;
}

std::vector<NamedFile> stoneSetFiles() {
    // The File key names tiles.jpg, the first entry of this set.
    return {
        {QStringLiteral("tiles.jpg"), stoneTiles(kArchiveScale), {}},
        {QStringLiteral("tilesm.jpg"), stonePreview(kArchiveScale), {}},
        {QStringLiteral("about.txt"),
         {},
         aboutText({{QStringLiteral("Name"), QStringLiteral("Kamienie")},
                    {QStringLiteral("File"), QStringLiteral("tiles.jpg")},
                    {QStringLiteral("Autor"), QString::fromLatin1(kAuthor)},
                    {QStringLiteral("Data"), QString::fromLatin1(kDate)}})},
    };
}

std::vector<NamedFile> patternSetFiles() {
    // The pattern pictures take no scale argument, unlike stoneTiles and stonePreview.
    return {
        {QStringLiteral("tiles.jpg"), patternTiles(), {}},
        {QStringLiteral("tilesm.jpg"), patternPreview(), {}},
        {QStringLiteral("about.txt"),
         {},
         aboutText({{QStringLiteral("Name"), QStringLiteral("Wzory")},
                    {QStringLiteral("File"), QStringLiteral("tiles.jpg")},
                    {QStringLiteral("Autor"), QString::fromLatin1(kAuthor)},
                    {QStringLiteral("Data"), QString::fromLatin1(kDate)}})},
    };
}

bool writeFiles(const QString& folder, const std::vector<NamedFile>& files, QString* error) {
    const QDir root(folder);
    for (const NamedFile& file : files) {
        // Names may contain folders, such as pictures/ from builtinFiles, which are joined onto
        // the target folder.
        const QString path = root.filePath(file.name);
        // mkpath creates any missing parent folders and also succeeds when they already exist.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            *error = QStringLiteral("cannot create the folder of %1").arg(path);
            return false;
        }
        bool ok = false;
        // The extension test is case-sensitive, and any name that is not .jpg, .bmp or .png is
        // written as its text body.
        if (file.name.endsWith(QLatin1String(".jpg"))) {
            ok = writeJpeg(path, file.image, error);
        } else if (file.name.endsWith(QLatin1String(".bmp"))) {
            ok = writeBmp(path, file.image, error);
        } else if (file.name.endsWith(QLatin1String(".png"))) {
            ok = writePng(path, file.image, error);
        } else {
            ok = writeFile(path, file.text, error);
        }
        // Writing stops at the first failure, leaving files written earlier in place, and the
        // failing writer's message stays in error.
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace tavora::artgen
