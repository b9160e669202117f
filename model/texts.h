#pragma once

#include <QString>
#include <optional>

#include "data/settings.h"
#include "model/records.h"

// Every text the program says to the user in its own words: the numbered
// messages of the warning dialog and the captions of the game menu and the
// main window, in Polish and English. The windows whose captions are painted
// into their skin pictures take their language from the picture instead.
namespace tavora {

// The two stored language codes. "pl" is the default (kDefaultLanguage).
inline constexpr auto kPolishLanguage = "pl";
inline constexpr auto kEnglishLanguage = "ang";

// The three-way test of the language code, used only when captions are put
// in place: exactly "pl" is Polish, exactly "ang" is English, and any other
// code (a damaged configuration file) leaves the captions as they are.
// Everything else in the program uses the two-way isPolish(), for which any
// code but "pl" is English.
enum class CaptionLanguage { Polish, English };
std::optional<CaptionLanguage> captionLanguage(const QString& languageCode);

// Message codes of the table. 9 to 12 are fragments joined around a file
// name (see the damaged-file messages below), 7 is the board caption prefix.
enum class MessageCode {
    EmptyPlayersList = 1,
    NoPackageFiles = 2,
    EmptyPlayerName = 3,
    PlayerExists = 4,
    PackageDeleted = 5,
    EmptyStatistics = 6,
    BoardCaptionPrefix = 7,
    RandomBoardSolved = 8,
    DamagedSkinFileStart = 9,
    DamagedSkinFileEnd = 10,
    DamagedPieceSetFileStart = 11,
    DamagedPieceSetFileEnd = 12,
    SkinPicturesFaulty = 13,
    SkinArchiveFaulty = 14,
    SkinMissing = 15,
    PieceSetFaulty = 16,
    PackageUnreadable = 17,
};
inline constexpr int kLastMessageCode = 17;

// The message for a code, in Polish when the language code is exactly "pl"
// and in English otherwise. Codes 13 to 15 name the skin and 16 the piece set
// given here: pass the name that was asked for, before it is replaced by the
// built-in default. Any code outside 1..17 gives the empty text. A carriage
// return ('\r') in a message starts a new line in the warning dialog.
QString messageText(MessageCode code, const QString& languageCode, const QString& skinName = {},
                    const QString& pieceSetName = {});
// The same, with the language, skin and piece-set names in force.
QString messageText(MessageCode code, const Settings& settings);

// The damaged-file messages, naming the file without its folder (a path
// given is cut to its last part). After the skin and piece-set ones the
// program ends; a damaged package file is only left out of the list.
QString damagedSkinFileMessage(const QString& fileName, const QString& languageCode);
QString damagedPieceSetFileMessage(const QString& fileName, const QString& languageCode);
QString damagedPackageFileMessage(const QString& fileName, const QString& languageCode);

// A user file (configuration, players, statistics) could not be written at
// program end; names the file with its folder, so the user can find it.
QString fileNotWrittenMessage(const QString& path, const QString& languageCode);
// The data folder (named with its whole path) is not there and cannot be
// made, so nothing the player does can be kept.
QString dataFolderMissingMessage(const QString& folder, const QString& languageCode);
// Another copy of the game kept the data folder (named with its whole path)
// locked while progress was to be written: nothing is lost, it is written at
// the next occasion.
QString dataFolderBusyMessage(const QString& folder, const QString& languageCode);
// The same when the game closes: the progress could not be written.
QString dataFolderBusyAtCloseMessage(const QString& folder, const QString& languageCode);
// Another copy of the game has a player of the name this copy's player was
// given, so this one is stored under another name.
QString renamedPlayerMessage(const QString& typed, const QString& stored,
                             const QString& languageCode);
// Messages of the dialogs beyond the numbered ones, in Polish for exactly
// "pl" and in English otherwise.
//
// A typed player name holds characters that the stored files (8-bit
// Windows-1250) cannot hold; `characters` lists them, each once.
QString unstorableNameMessage(const QString& characters, const QString& languageCode);
// A stored player has already solved every board of his package, so there
// is nothing left to continue.
QString playerFinishedPackageMessage(const QString& languageCode);
// A stored player's progress is impossible (a board number below zero).
QString damagedProgressMessage(const QString& languageCode);

// What a solved board's time was, shown beside the board: "Nowy rekord!
// 0:42" / "New best! 0:42" when it beats the board's best time.
QString solveNoteText(const SolveNote& note, const QString& languageCode);

// The words the records window writes itself, in a language (Polish for
// exactly "pl").
struct RecordsTexts {
    QString randomPlay;  // whose records: the boards drawn at random
    QString best;        // the chart's legend
    QString last;
    QString nothingSolved;  // the chart without a time
};
RecordsTexts recordsTexts(const QString& languageCode);

// The summary of the congratulations window for a finished package; each
// '\r' starts a new line.
QString congratulationsText(const QString& languageCode, const QString& playerName,
                            const QString& packageName, int boardCount, int seconds);

// The captions of the game menu and the main window in one language.
struct Captions {
    // Game page of the menu.
    QString newPlayer;
    QString continuation;
    QString randomBoard;
    QString statistics;
    QString settings;
    QString close;
    // Hints of the main window's three small buttons.
    QString closeHint;
    QString minimiseHint;
    QString helpHint;
    // The English menu strip and information panel of the main window.
    bool englishPanelsShown = false;
    // Help page of the menu. The help entry carries its key, F1, at the right.
    QString help;
    QString homePage;
    QString about;
    QString languageLabel;
    // Put before the board's name in the main window's board caption.
    QString boardCaptionPrefix;
    bool operator==(const Captions&) const = default;
};

// The captions for a language code by the three-way test: nothing for a code
// that is neither "pl" nor "ang", so the windows keep what they show.
std::optional<Captions> captionsFor(const QString& languageCode);

// The captions the windows carry before any language is applied (and keep
// under an unknown language code): mostly Polish, no hints, English panels
// shown, no board caption.
Captions initialCaptions();

// ---- Screen readers ---------------------------------------------------------
//
// In Polish for exactly "pl" and in English otherwise, like the messages.

// What play says aloud when it happens.
enum class Announcement { BoardStarted, BoardSolved, PackageFinished };
// A new board names the board; the others say what became of it.
QString announcementText(Announcement announcement, const QString& languageCode,
                         const QString& boardName = {});

// The names a screen reader reads for the windows and their controls, where
// no caption of the program names them already (the words of most windows
// are painted into their pictures).
struct AccessibleNames {
    // The main window.
    QString mainWindow;
    QString titleStrip;
    QString gameMenuStrip;
    QString helpMenuStrip;
    QString boardPanel;
    QString grid;
    // The headings the board panel's pictures carry over its values.
    QString playerHeading;
    QString packageHeading;
    QString roundHeading;
    QString timeHeading;
    QString status;
    // The game menu and its pages.
    QString menu;
    QString gamePage;
    QString helpPage;
    // The dialogs.
    QString newPlayer;
    QString playerName;
    QString packages;
    QString continuation;
    QString players;
    QString statistics;
    QString packageBox;
    QString dropDown;
    QString results;
    // The records window, and the statistics window's button that opens it.
    QString records;
    QString recordsOwner;
    QString recordsPackage;
    QString recordsTable;
    QString recordsChart;
    QString settings;
    QString skins;
    QString previousSkins;
    QString nextSkins;
    QString pieceSets;
    QString about;
    QString congratulations;
    QString confirm;
    QString cancel;
    QString close;
    QString scrollBar;
    // The warning dialog: its title, its four buttons and three icons.
    QString warning;
    QString yes;
    QString no;
    QString information;
    QString question;
    bool operator==(const AccessibleNames&) const = default;
};
AccessibleNames accessibleNames(const QString& languageCode);

// A piece window: which piece, and whether it lies in its place.
QString pieceAccessibleName(int piece, bool placed, const QString& languageCode);
// Said of the piece picked from the keyboard.
QString pickedPieceDescription(const QString& languageCode);
// A value of the board panel read with its heading: "Gracz: Ala".
QString labelledValue(const QString& heading, const QString& value);

// The language entries of the help page read the same in both languages.
inline constexpr auto kPolishEntryCaption = "polski";
inline constexpr auto kEnglishEntryCaption = "english";

}  // namespace tavora
