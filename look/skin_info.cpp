/*
 * Reads skin archives into rows of the skin list. Each row takes the name, author, date, the
 * "Kolor" frame colour and the "mini.jpg" preview from the archive's entries, and listSkins puts
 * the built-in row first through listArchives.
 */
#include "look/skin_info.h"

#include <QFileInfo>

#include "data/about_text.h"
#include "data/settings.h"

namespace tavora {

SkinInfo builtinSkinInfo(QByteArray preview, int previewScale) {
    SkinInfo info;
    info.name = QString::fromLatin1(kDefaultSkin);
    info.author = QStringLiteral("A. Norbel");
    info.date = QStringLiteral("20.07.2010 r.");
    info.colour = SkinColour{0};
    info.preview = std::move(preview);
    info.previewScale = previewScale;
    return info;
}

std::optional<SkinInfo> readSkinInfo(const QString& path, QString& error) {
    PakArchive archive;
    // A file that is no readable archive has no entries and fails below.
    archive.open(path);
    const std::optional<QStringList> lines = readAboutLines(archive, error);
    if (!lines) {
        return std::nullopt;
    }
    SkinInfo info;
    info.name = aboutValue(*lines, u"Name");
    info.fileName = QFileInfo(path).fileName();
    info.author = aboutValue(*lines, u"Autor");
    info.date = aboutValue(*lines, u"Data");
    const QString colour = aboutValue(*lines, u"Kolor");
    // "Kolor" is the one key whose absence or bad value drops the skin. The raw text of the key
    // goes into the error message.
    const std::optional<SkinColour> parsed = parseSkinColour(colour);
    if (!parsed) {
        error = QStringLiteral("%1: \"Kolor\" is no colour: \"%2\"").arg(path, colour);
        return std::nullopt;
    }
    info.colour = *parsed;
    std::optional<QByteArray> preview =
        readPreview(archive, QString::fromLatin1(kSkinPreviewEntry), error);
    if (!preview) {
        return std::nullopt;
    }
    info.preview = std::move(*preview);
    return info;
}

ArchiveListing<SkinInfo> listSkins(const QString& folder, QByteArray builtinPreview,
                                   int builtinPreviewScale) {
    return listArchives(folder, QString::fromLatin1(kSkinFileMask),
                        builtinSkinInfo(std::move(builtinPreview), builtinPreviewScale),
                        readSkinInfo);
}

int findSkin(const std::vector<SkinInfo>& skins, const QString& name) {
    return findByName(skins, name);
}

}  // namespace tavora
