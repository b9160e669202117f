/*
 * Fills the program state's skin and piece-set lists and applies the chosen skin and piece set to
 * the Appearance, keeping the settings' names and the state's row indices matched to what is on
 * screen. listAppearance must run first, because loadSkin, loadPieceSet, applyChoice and
 * loadPieceSetRow index into the lists it stores. Each load either hands a complete result to the
 * Appearance, keeps the tiles in use, or falls back to loadBuiltInSkin or loadBuiltInTiles. Those
 * two reset the row to 0 and the name to the default. Warnings go through Messages, and their text
 * is built from the settings before any reset changes them.
 */
#include "look/appearance_loader.h"

#include "look/piece_set_info.h"
#include "look/skin_info.h"

#include <QGuiApplication>

#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "look/frame_colour.h"
#include "look/skin_archive.h"
#include "model/expects.h"
#include "model/messages.h"
#include "model/texts.h"

namespace tavora {
namespace {

// Built-in previews of the lists and the built-in tile strip.
const auto kBuiltinSkinPreview = QStringLiteral("mini");
const auto kBuiltinPieceSetPreview = QStringLiteral("klockimini");
const auto kBuiltinTiles = QStringLiteral("but35");

}  // namespace

AppearanceLoader::AppearanceLoader(ProgramState& state, Appearance& appearance, Messages& messages)
    : m_state(state), m_appearance(appearance), m_messages(messages) {}

bool AppearanceLoader::listAppearance() {
    const QString& programFolder = m_state.folders.programFolder;
    return listAppearance(
        listSkins(programFolder + QLatin1String(kSkinsFolder), QByteArray()),
        listPieceSets(programFolder + QLatin1String(kPieceSetsFolder), QByteArray()));
}

bool AppearanceLoader::listAppearance(ArchiveListing<SkinInfo> skins,
                                      ArchiveListing<PieceSetInfo> sets) {
    AppearanceState& look = m_state.appearance;
    // The built-in rows' previews at the screen's scale; an archive's come as
    // they are stored. Either is decoded when the settings window draws it.
    const int scale = m_appearance.scale();
    // Row 0 is overwritten below, so both listings must already hold their built-in placeholder
    // row, as listArchives puts first.
    TAVORA_EXPECTS(!skins.rows.empty() && !sets.rows.empty());
    skins.rows.front() = builtinSkinInfo(builtinJpegData(kBuiltinSkinPreview, scale), scale);
    sets.rows.front() = builtinPieceSetInfo(builtinJpegData(kBuiltinPieceSetPreview, scale), scale);
    // The lists are stored even when false is returned below.
    look.skinList = std::move(skins.rows);
    look.pieceSetList = std::move(sets.rows);

    // The program ends after the first damaged file; the user is told of
    // that one only.
    const QString& language = m_state.settings.languageCode;
    if (!skins.damagedFiles.isEmpty()) {
        m_messages.showWarning(damagedSkinFileMessage(skins.damagedFiles.front(), language));
        return false;
    }
    if (!sets.damagedFiles.isEmpty()) {
        m_messages.showWarning(damagedPieceSetFileMessage(sets.damagedFiles.front(), language));
        return false;
    }
    return true;
}

void AppearanceLoader::loadSkin(SkinLoadMode mode) {
    AppearanceState& look = m_state.appearance;
    Settings& settings = m_state.settings;
    if (mode == SkinLoadMode::StartUp) {
        // A negative index means no row has the configured name.
        look.skinIndex = findSkin(look.skinList, settings.skinName);
        if (look.skinIndex < 0) {
            // The message names the skin that was asked for.
            const QString text = messageText(MessageCode::SkinMissing, m_state.settings);
            look.skinIndex = 0;
            settings.skinName = QString::fromLatin1(kDefaultSkin);
            m_messages.showWarning(text);
        }
    }
    // Row 0 and any index outside the list both load the built-in skin, because row 0 has no
    // archive to open.
    if (look.skinIndex < 1 || look.skinIndex >= static_cast<int>(look.skinList.size())) {
        loadBuiltInSkin();
        return;
    }

    const SkinInfo& row = look.skinList[static_cast<size_t>(look.skinIndex)];
    PakArchive archive;
    if (!archive.open(m_state.folders.programFolder + QLatin1String(kSkinsFolder) + row.fileName)) {
        // The row's name goes into the settings before messageText reads them. loadBuiltInSkin
        // then replaces it with the default.
        settings.skinName = row.name;
        m_messages.showWarning(messageText(MessageCode::SkinArchiveFaulty, m_state.settings));
        loadBuiltInSkin();
        return;
    }

    // The colour is set before the pictures are read. If reading fails, loadBuiltInSkin sets it
    // back to 0.
    look.skinColour = row.colour;
    settings.skinName = row.name;
    const SkinSlots which =
        mode == SkinLoadMode::LanguageOnly ? SkinSlots::LanguageOnly : SkinSlots::All;
    QString error;
    std::optional<SkinPictures> pictures =
        readSkinArchive(archive, m_appearance.pictures(), which, settings.languageCode, error);
    if (!pictures) {
        m_messages.showWarning(messageText(MessageCode::SkinPicturesFaulty, m_state.settings));
        loadBuiltInSkin();
        return;
    }
    // The frame colour is derived from the skin's colour and the application palette each time a
    // skin is applied.
    m_appearance.setSkin(std::move(*pictures), frameColour(row.colour, QGuiApplication::palette()));
}

// The whole built-in skin, in every mode: after a fault nothing of the faulty
// skin stays on screen, whatever the load was for.
void AppearanceLoader::loadBuiltInSkin() {
    AppearanceState& look = m_state.appearance;
    look.skinIndex = 0;
    // This reset keeps the state's colour matching the built-in skin, which the frame colour below
    // is derived from.
    look.skinColour = SkinColour{0};
    m_state.settings.skinName = QString::fromLatin1(kDefaultSkin);
    m_appearance.setSkin(builtinSkinPictures(m_state.settings.languageCode, m_appearance.scale()),
                         frameColour(look.skinColour, QGuiApplication::palette()));
}

void AppearanceLoader::loadPieceSet() {
    AppearanceState& look = m_state.appearance;
    Settings& settings = m_state.settings;
    look.pieceSetIndex = findPieceSet(look.pieceSetList, settings.pieceSetName);
    // The message text is built while the settings still hold the missing name. Row 0 then makes
    // applyPieceSetRow load the built-in tiles, which also resets the name.
    if (look.pieceSetIndex < 0) {
        // The message names the set that was asked for.
        const QString text = messageText(MessageCode::PieceSetFaulty, m_state.settings);
        look.pieceSetIndex = 0;
        m_messages.showWarning(text);
    }
    applyPieceSetRow();
}

void AppearanceLoader::applyChoice(int skinRow, int pieceSetRow) {
    AppearanceState& look = m_state.appearance;
    // Comparing with the rows in use makes choosing the same rows again reload nothing.
    if (skinRow != look.skinIndex) {
        look.skinIndex = skinRow;
        loadSkin(SkinLoadMode::Change);
    }
    if (pieceSetRow != look.pieceSetIndex) {
        loadPieceSetRow(pieceSetRow);
    }
}

void AppearanceLoader::loadPieceSetRow(int row) {
    AppearanceState& look = m_state.appearance;
    // A row outside the list, including a negative one, leaves the settings' name untouched until
    // loadBuiltInTiles resets it.
    if (row < 0 || row >= static_cast<int>(look.pieceSetList.size())) {
        loadBuiltInTiles();
        return;
    }
    look.pieceSetIndex = row;
    m_state.settings.pieceSetName = look.pieceSetList[static_cast<size_t>(row)].name;
    applyPieceSetRow();
}

void AppearanceLoader::applyPieceSetRow() {
    AppearanceState& look = m_state.appearance;
    Settings& settings = m_state.settings;
    // Row 0 is the built-in set and has no archive, so it takes the same path as an out-of-range
    // row.
    if (look.pieceSetIndex < 1 ||
        look.pieceSetIndex >= static_cast<int>(look.pieceSetList.size())) {
        loadBuiltInTiles();
        return;
    }

    const PieceSetInfo& row = look.pieceSetList[static_cast<size_t>(look.pieceSetIndex)];
    PakArchive archive;
    TileStrip strip;
    if (archive.open(m_state.folders.programFolder + QLatin1String(kPieceSetsFolder) +
                     row.fileName)) {
        strip = readTileStrip(archive, row.file);
    } else {
        // An archive that cannot be opened is handled like a strip that cannot be read.
        strip.status = TileStrip::Status::Faulty;
    }
    switch (strip.status) {
        case TileStrip::Status::Read:
            m_appearance.setPieceTiles(std::move(strip.tiles), kArchivePictureScale);
            return;
        // The row index and the settings' name already point at this set, while the tiles stay
        // those of the set before.
        case TileStrip::Status::Missing:
            // The author left the strip out: the pieces keep the tiles they have.
            return;
        case TileStrip::Status::Faulty: {
            // The text is built before the name is replaced by the default.
            const QString text = messageText(MessageCode::PieceSetFaulty, m_state.settings);
            look.pieceSetIndex = 0;
            settings.pieceSetName = QString::fromLatin1(kDefaultPieceSet);
            m_messages.showWarning(text);
            loadBuiltInTiles();
            return;
        }
    }
}

void AppearanceLoader::loadBuiltInTiles() {
    m_state.appearance.pieceSetIndex = 0;
    m_state.settings.pieceSetName = QString::fromLatin1(kDefaultPieceSet);
    const int scale = m_appearance.scale();
    // The built-in strip comes at the Appearance's own scale, so tilesAtScale hands it back
    // without rescaling.
    m_appearance.setPieceTiles(builtinJpeg(kBuiltinTiles, scale), scale);
}

}  // namespace tavora
