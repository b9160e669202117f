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

QByteArray aboutText(const std::vector<std::pair<QString, QString>>& keys) {
    QByteArray text;
    for (const auto& [key, value] : keys) {
        text += (key + QLatin1Char('=') + value).toLatin1() + "\r\n";
    }
    return text;
}

// The pictures of a skin in slot order, by their base names.
std::vector<std::pair<QString, QImage>> skinPictures(const Palette& palette) {
    const Language pl = Language::Polish;
    const Language en = Language::English;
    return {
        {QStringLiteral("oknoglowne"), mainBackground(palette)},
        {QStringLiteral("oknorozgrywki"), boardPanel(palette)},
        {QStringLiteral("menugame"), englishMenuStrip(palette)},
        {QStringLiteral("aboutgame"), englishInfoPanel(palette)},
        {QStringLiteral("kontynuacjapl"), continueWindow(palette, pl)},
        {QStringLiteral("kontynuacjaang"), continueWindow(palette, en)},
        {QStringLiteral("aboutpl"), aboutWindow(palette, pl)},
        {QStringLiteral("aboutang"), aboutWindow(palette, en)},
        {QStringLiteral("oknogratulacjepl"), congratulationsWindow(palette, pl)},
        {QStringLiteral("oknogratulacjeang"), congratulationsWindow(palette, en)},
        {QStringLiteral("menugra"), gameMenuPage(palette)},
        {QStringLiteral("menupomoc"), helpMenuPage(palette)},
        {QStringLiteral("nowygraczpl"), newPlayerWindow(palette, pl)},
        {QStringLiteral("nowygraczang"), newPlayerWindow(palette, en)},
        {QStringLiteral("oknostatystykapl"), statisticsWindow(palette, pl)},
        {QStringLiteral("oknostatystykaang"), statisticsWindow(palette, en)},
        {QStringLiteral("oknoustawieniapl"), settingsWindow(palette, pl)},
        {QStringLiteral("oknoustawieniaang"), settingsWindow(palette, en)},
        {QStringLiteral("butleft"), arrowButton(palette, false)},
        {QStringLiteral("butright"), arrowButton(palette, true)},
        {QStringLiteral("mini"), skinPreview(palette)},
        {QStringLiteral("oknorekordypl"), recordsWindow(palette, pl)},
        {QStringLiteral("oknorekordyang"), recordsWindow(palette, en)},
    };
}

std::vector<std::pair<QString, QImage>> skinBitmaps(const Palette& palette) {
    return {
        {QStringLiteral("bmpslider"), scrollSlider(palette)},
        {QStringLiteral("bmpdown"), scrollDownButton(palette)},
        {QStringLiteral("bmptop"), scrollUpButton(palette)},
    };
}

}  // namespace

QString skinColourValue(const QColor& colour) {
    const uint bgr = (static_cast<uint>(colour.blue()) << 16) |
                     (static_cast<uint>(colour.green()) << 8) | static_cast<uint>(colour.red());
    return QStringLiteral("$%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
}

std::vector<NamedFile> builtinFiles() {
    std::vector<NamedFile> files;
    auto picture = [&files](const QString& name, QImage image) {
        files.push_back(
            {QStringLiteral("pictures/") + name + QStringLiteral(".jpg"), std::move(image), {}});
    };
    for (auto& [name, image] : skinPictures(blackPalette())) {
        picture(name, std::move(image));
    }
    picture(QStringLiteral("siatka"), gridTiles());
    picture(QStringLiteral("but35"), classicTiles());
    picture(QStringLiteral("klockimini"), classicPreview());
    picture(QStringLiteral("tlowarning"), warningBackground(Language::Polish));
    picture(QStringLiteral("tlowarningang"), warningBackground(Language::English));
    picture(QStringLiteral("buttak"), warningButton(WarningButton::Yes, Language::Polish));
    picture(QStringLiteral("butok"), warningButton(WarningButton::Yes, Language::English));
    picture(QStringLiteral("butnie"), warningButton(WarningButton::No, Language::Polish));
    picture(QStringLiteral("butno"), warningButton(WarningButton::No, Language::English));
    picture(QStringLiteral("butzamknij"), warningButton(WarningButton::Close, Language::Polish));
    picture(QStringLiteral("butclose"), warningButton(WarningButton::Close, Language::English));
    picture(QStringLiteral("butanuluj"), warningButton(WarningButton::Cancel, Language::Polish));
    picture(QStringLiteral("butcancel"), warningButton(WarningButton::Cancel, Language::English));
    picture(QStringLiteral("ikoinfo"), warningIcon(WarningIcon::Information));
    picture(QStringLiteral("ikopytanie"), warningIcon(WarningIcon::Question));
    picture(QStringLiteral("ikouwaga"), warningIcon(WarningIcon::Warning));
    for (auto& [name, image] : skinBitmaps(blackPalette())) {
        files.push_back(
            {QStringLiteral("bitmaps/") + name + QStringLiteral(".bmp"), std::move(image), {}});
    }
    return files;
}

std::vector<NamedFile> skinFiles(const Palette& palette) {
    std::vector<NamedFile> files;
    for (auto& [name, image] : skinPictures(palette)) {
        files.push_back({name + QStringLiteral(".jpg"), std::move(image), {}});
    }
    for (auto& [name, image] : skinBitmaps(palette)) {
        files.push_back({name + QStringLiteral(".bmp"), std::move(image), {}});
    }
    files.push_back({QStringLiteral("about.txt"),
                     {},
                     aboutText({{QStringLiteral("Name"), palette.name},
                                {QStringLiteral("Autor"), QString::fromLatin1(kAuthor)},
                                {QStringLiteral("Data"), QString::fromLatin1(kDate)},
                                {QStringLiteral("Kolor"), skinColourValue(palette.skinColour)}})});
    return files;
}

std::vector<NamedFile> stoneSetFiles() {
    return {
        {QStringLiteral("tiles.jpg"), stoneTiles(), {}},
        {QStringLiteral("tilesm.jpg"), stonePreview(), {}},
        {QStringLiteral("about.txt"),
         {},
         aboutText({{QStringLiteral("Name"), QStringLiteral("Kamienie")},
                    {QStringLiteral("File"), QStringLiteral("tiles.jpg")},
                    {QStringLiteral("Autor"), QString::fromLatin1(kAuthor)},
                    {QStringLiteral("Data"), QString::fromLatin1(kDate)}})},
    };
}

std::vector<NamedFile> patternSetFiles() {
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
        const QString path = root.filePath(file.name);
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            *error = QStringLiteral("cannot create the folder of %1").arg(path);
            return false;
        }
        bool ok = false;
        if (file.name.endsWith(QLatin1String(".jpg"))) {
            ok = writeJpeg(path, file.image, error);
        } else if (file.name.endsWith(QLatin1String(".bmp"))) {
            ok = writeBmp(path, file.image, error);
        } else {
            ok = writeFile(path, file.text, error);
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace tavora::artgen
