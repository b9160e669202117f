/*
 * Builds every text the user sees or hears, in Polish or in English. Coded messages come from a
 * constant table indexed by MessageCode. An entry may splice a skin or piece-set name between its
 * two parts. The damaged-file messages join two coded halves around a file name cut to its last
 * part. Solve notes, records headings, storage and data-folder warnings, announcements, menu
 * captions and accessible names are built inline per language. Most functions take English for any
 * code that isPolish rejects, while captionsFor answers nothing for an unknown code.
 */
#include "model/texts.h"

#include <QStringView>
#include <algorithm>
#include <array>

namespace tavora {
namespace {

// What a message puts between its two parts.
enum class Inserted { Nothing, SkinName, PieceSetName };

// Holds two views of constant text. Entries that insert no name leave after empty through the
// default argument. The views point at string literals, which last for the whole run, so the
// constexpr table can hold them.
struct Wording {
    constexpr Wording(QStringView before, QStringView after = {}) : before(before), after(after) {}
    QStringView before;
    QStringView after;  // only after an inserted name
};

// One table row: which name, if any, goes between the parts, and the parts in each language.
struct MessageEntry {
    Inserted inserted;
    Wording polish;
    Wording english;
};

// The message table, by code from 1. The wording is the program's own,
// slips included: the players have always seen it this way.
constexpr std::array<MessageEntry, kLastMessageCode> kMessages = {{
    // 1
    {Inserted::Nothing, {u"Lista graczy jest pusta."}, {u"Players list is empty."}},
    // 2
    {Inserted::Nothing,
     {u"Brak dostępnych zestawów w folderze Zestawy.\rAplikacja nie może działać."},
     {u"Folder Zestawy is empty.\rThe program cannot function."}},
    // 3
    {Inserted::Nothing, {u"Pisz imię.\rTo jest konieczne."}, {u"Write the name."}},
    // 4
    {Inserted::Nothing,
     {u"Taki gracz już istnieje.\rWybierz inne imię."},
     {u"This player already exists.\rWrite other name."}},
    // 5
    {Inserted::Nothing,
     {u"Zestaw z którym pracował poprzednio gracz został usunięty."},
     {u"Sorry. The previous package was deleted."}},
    // 6
    {Inserted::Nothing, {u"Lista osiągnięć jest pusta."}, {u"Sorry. Statistics list is epty."}},
    // 7
    {Inserted::Nothing, {u"Plansza: "}, {u"Board: "}},
    // 8
    {Inserted::Nothing,
     {u"Gratulacje.\rSpróbuj zagrać jako nowy gracz."},
     {u"Congratulations.\rTry to play as a new player"}},
    // 9
    {Inserted::Nothing, {u"Skórka zawarta w pliku "}, {u"Skin in file "}},
    // 10
    {Inserted::Nothing,
     {u" jest uszkodzona.\rUsuń plik skórki i uruchom program ponownie."},
     {u" is faulty.\rDelete file and start program again."}},
    // 11
    {Inserted::Nothing, {u"Plik puzzla "}, {u"File "}},
    // 12
    {Inserted::Nothing,
     {u" jest uszkodzony.\rUsuń plik i uruchom program ponownie."},
     {u" is faulty.\rDelete file and start program again."}},
    // 13
    {Inserted::SkinName,
     {u"Skórka ", u" zawiera błędy.\rSprawdź tę skórkę."},
     {u"Skin ", u" is faulty.\rSorry."}},
    // 14
    {Inserted::SkinName,
     {u"Wystąpiły problemy z wczytaniem skórki ", u".\rSprawdź tę skórkę."},
     {u"Skin ", u" is faulty.\rSorry."}},
    // 15
    {Inserted::SkinName,
     {u"Skórka ", u" zosatła usunięta.\rWczytano skórkę podstawową."},
     {u"Skin ", u" was deleted.\rRead skin \"Black\"."}},
    // 16
    {Inserted::PieceSetName,
     {u"Plik puzzla ", u" został usunięty lub jest uszkodzony.\rWczytano puzzle podstawowe."},
     {u"Puzzle ", u" was deleted or it is faulty.\rRead puzzle \"Klasyk\"."}},
    // 17
    {Inserted::Nothing,
     {u"Wystąpiły problemy z wczytaniem zestawu.\rPlik zestwu jest uszkodzony."},
     {u"File package was deleted or it is faulty.\rSorry."}},
}};

// File names in messages are bare names; a path is cut to its last part.
QString bareFileName(const QString& fileName) {
    // Takes the later of the last forward slash and the last backslash, so either separator cuts
    // the path. With neither, both lookups give -1 and mid(0) keeps the whole name. For example,
    // "a\b/c.dat" gives "c.dat".
    const qsizetype slash =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return fileName.mid(slash + 1);
}

}  // namespace

// Only an exact match with one of the two language constants gives a language. Any other code
// gives no value, which captionsFor passes on.
std::optional<CaptionLanguage> captionLanguage(const QString& languageCode) {
    if (languageCode == QLatin1String(kPolishLanguage)) {
        return CaptionLanguage::Polish;
    }
    if (languageCode == QLatin1String(kEnglishLanguage)) {
        return CaptionLanguage::English;
    }
    return std::nullopt;
}

QString messageText(MessageCode message, const QString& languageCode, const QString& skinName,
                    const QString& pieceSetName) {
    // A code outside 1..kLastMessageCode answers an empty string without touching the table.
    // Inside the range, row code-1 holds the code, because index 0 is code 1.
    const int code = static_cast<int>(message);
    if (code < 1 || code > kLastMessageCode) {
        return {};
    }
    const MessageEntry& entry = kMessages[static_cast<size_t>(code - 1)];
    // Any language code that isPolish does not accept takes the English wording.
    const Wording& words = isPolish(languageCode) ? entry.polish : entry.english;
    // Entries that insert nothing return only their first part and ignore both names. For code 13
    // in English with skin "Blue", the result is "Skin Blue is faulty." followed by a carriage
    // return and "Sorry.".
    switch (entry.inserted) {
        case Inserted::Nothing:
            return words.before.toString();
        case Inserted::SkinName:
            return words.before.toString() + skinName + words.after.toString();
        case Inserted::PieceSetName:
            return words.before.toString() + pieceSetName + words.after.toString();
    }
    // Reached only if entry.inserted holds a value outside the enum, because every listed case
    // returns.
    return {};
}

// Takes the language and both names from the settings, so one call covers the table entries that
// splice a name.
QString messageText(MessageCode code, const Settings& settings) {
    return messageText(code, settings.languageCode, settings.skinName, settings.pieceSetName);
}

// The table halves carry their own spaces, so the bare name sits between them without padding, as
// in "Skin in file x.dat is faulty.".
QString damagedSkinFileMessage(const QString& fileName, const QString& languageCode) {
    return messageText(MessageCode::DamagedSkinFileStart, languageCode) + bareFileName(fileName) +
           messageText(MessageCode::DamagedSkinFileEnd, languageCode);
}

// Built like the skin message, from two halves with their own spaces around the bare file name.
QString damagedPieceSetFileMessage(const QString& fileName, const QString& languageCode) {
    return messageText(MessageCode::DamagedPieceSetFileStart, languageCode) +
           bareFileName(fileName) + messageText(MessageCode::DamagedPieceSetFileEnd, languageCode);
}

// Unlike the skin and piece-set messages, this text is built here and not from the table, and it
// puts the bare name in quotes.
QString damagedPackageFileMessage(const QString& fileName, const QString& languageCode) {
    const QString name = bareFileName(fileName);
    if (isPolish(languageCode)) {
        return QStringLiteral("Plik zestawu \"") + name +
               QStringLiteral("\" jest uszkodzony.\rZostał pominięty.");
    }
    return QStringLiteral("Problem with open file package \"") + name +
           QStringLiteral("\".\rFile is broken.");
}

// characters goes between the quotes exactly as given; the caller chooses which characters to
// list.
QString unstorableNameMessage(const QString& characters, const QString& languageCode) {
    if (isPolish(languageCode)) {
        return QStringLiteral("Imię zawiera znaki, których nie można zapisać: \"") + characters +
               QStringLiteral("\".\rWpisz inne imię.");
    }
    return QStringLiteral("The name holds characters that cannot be stored: \"") + characters +
           QStringLiteral("\".\rWrite other name.");
}

// A single line with no name or number in it.
QString playerFinishedPackageMessage(const QString& languageCode) {
    if (isPolish(languageCode)) {
        return QStringLiteral("Ten gracz ukończył już wszystkie plansze zestawu.");
    }
    return QStringLiteral("This player has finished every board of the package.");
}

// NotBest with 95 seconds and best 80 gives "Time 1:35, best 1:20". FirstSolve breaks out to the
// shared line at the end, and so does any value outside the enum.
QString solveNoteText(const SolveNote& note, const QString& languageCode) {
    const QString time = formatSolveTime(note.seconds);
    const bool polish = isPolish(languageCode);
    switch (note.verdict) {
        case SolveVerdict::NewBest:
            // A new best shows only its own time; the beaten best is not shown.
            return (polish ? QStringLiteral("Nowy rekord! ") : QStringLiteral("New best! ")) + time;
        case SolveVerdict::NotBest:
            return (polish ? QStringLiteral("Czas %1, rekord %2")
                           : QStringLiteral("Time %1, best %2"))
                .arg(time, formatSolveTime(note.best));
        case SolveVerdict::FirstSolve:
            break;
    }
    return (polish ? QStringLiteral("Ułożona w ") : QStringLiteral("Solved in ")) + time;
}

// The four values fill RecordsTexts in declaration order: the random-play owner's name, the two
// column headings and the line shown for a package with no solved board.
RecordsTexts recordsTexts(const QString& languageCode) {
    if (isPolish(languageCode)) {
        return {QStringLiteral("Gra losowa"), QStringLiteral("Rekord"), QStringLiteral("Ostatni"),
                QStringLiteral("Żadna plansza tego zestawu nie jest jeszcze ułożona.")};
    }
    return {QStringLiteral("Random play"), QStringLiteral("Best"), QStringLiteral("Last"),
            QStringLiteral("No board of this package is solved yet.")};
}

// A single line that names neither the player nor the file.
QString damagedProgressMessage(const QString& languageCode) {
    if (isPolish(languageCode)) {
        return QStringLiteral("Zapisane postępy tego gracza są uszkodzone.");
    }
    return QStringLiteral("The saved progress of this player is damaged.");
}

// Both numbers are printed as plain integers, so the time is a bare count of seconds and not in
// formatSolveTime's form. Lines are parted by carriage returns, like the table's messages, and a
// blank line comes before the closing sentence.
QString congratulationsText(const QString& languageCode, const QString& playerName,
                            const QString& packageName, int boardCount, int seconds) {
    const QString boards = QString::number(boardCount);
    const QString time = QString::number(seconds);
    if (isPolish(languageCode)) {
        return QStringLiteral("Gracz: ") + playerName + QStringLiteral("\rZestaw: ") + packageName +
               QStringLiteral("\rIlość plansz: ") + boards + QStringLiteral("\rCzas pracy: ") +
               time + QStringLiteral("\r\rTwój wynik zapisano do statystyki.");
    }
    return QStringLiteral("Player: ") + playerName + QStringLiteral("\rPackage: ") + packageName +
           QStringLiteral("\rQuantity boards: ") + boards + QStringLiteral("\rTime: ") + time +
           QStringLiteral("\r\rYou write to statistics.");
}

// An unknown language gives no captions at all. Every field is set in both branches, except
// boardCaptionPrefix, which is set after the branch for either language.
std::optional<Captions> captionsFor(const QString& languageCode) {
    const std::optional<CaptionLanguage> language = captionLanguage(languageCode);
    if (!language) {
        return std::nullopt;
    }
    Captions captions;
    if (*language == CaptionLanguage::Polish) {
        captions.newPlayer = QStringLiteral("Nowy gracz...");
        captions.continuation = QStringLiteral("Kontynuacja...");
        captions.randomBoard = QStringLiteral("Losowa plansza");
        captions.statistics = QStringLiteral("Statystyka");
        captions.settings = QStringLiteral("Ustawienia");
        captions.close = QStringLiteral("Zamknij");
        captions.closeHint = QStringLiteral("Zamknij");
        captions.minimiseHint = QStringLiteral("Minimalizuj");
        captions.helpHint = QStringLiteral("Pomoc");
        captions.englishPanelsShown = false;
        // 21 blanks push "F1" to the entry's right edge.
        captions.help = QStringLiteral("Pomoc                     F1");
        captions.homePage = QStringLiteral("Strona domowa");
        captions.about = QStringLiteral("O programie");
        captions.languageLabel = QStringLiteral("Język: ");
    } else {
        captions.newPlayer = QStringLiteral("New player...");
        captions.continuation = QStringLiteral("Continuation...");
        captions.randomBoard = QStringLiteral("Random board");
        captions.statistics = QStringLiteral("Statistics");
        captions.settings = QStringLiteral("Properties");
        captions.close = QStringLiteral("Close");
        captions.closeHint = QStringLiteral("Close");
        captions.minimiseHint = QStringLiteral("Minimize");
        captions.helpHint = QStringLiteral("Help");
        captions.englishPanelsShown = true;
        captions.help = QStringLiteral("Help                     F1");
        captions.homePage = QStringLiteral("Home page");
        captions.about = QStringLiteral("About");
        captions.languageLabel = QStringLiteral("Language: ");
    }
    // Taken from the message table, so the board caption matches the coded wording for the same
    // language.
    captions.boardCaptionPrefix = messageText(MessageCode::BoardCaptionPrefix, languageCode);
    return captions;
}

// The dereference always has a value, because the Polish constant always maps to a caption
// language. The Polish captions are then adjusted: a longer continuation text, a label with no
// trailing space, three hints and the board prefix cleared, and the English panels flag turned on.
Captions initialCaptions() {
    Captions captions = *captionsFor(QLatin1String(kPolishLanguage));
    captions.continuation = QStringLiteral("Kontynuacja gry ...");
    captions.languageLabel = QStringLiteral("Język:");
    captions.closeHint.clear();
    captions.minimiseHint.clear();
    captions.helpHint.clear();
    // Set to true, although the Polish branch of captionsFor sets it to false.
    captions.englishPanelsShown = true;
    captions.boardCaptionPrefix.clear();
    return captions;
}

// The path is shown whole in quotes; it is not cut by bareFileName like the damaged-file names.
QString fileNotWrittenMessage(const QString& path, const QString& languageCode) {
    const QChar quote(u'"');
    if (isPolish(languageCode)) {
        return QStringLiteral("Nie można zapisać pliku ") + quote + path + quote +
               QStringLiteral(".\rSprawdź, czy jest miejsce na dysku.");
    }
    return QStringLiteral("Cannot write file ") + quote + path + quote +
           QStringLiteral(".\rCheck that the disk is not full.");
}

// The folder is shown whole in quotes. The second line says that progress will not be kept.
QString dataFolderMissingMessage(const QString& folder, const QString& languageCode) {
    const QChar quote(u'"');
    if (isPolish(languageCode)) {
        return QStringLiteral("Nie można utworzyć folderu danych ") + quote + folder + quote +
               QStringLiteral(".\rPostępy gry nie zostaną zapisane.");
    }
    return QStringLiteral("Cannot create the data folder ") + quote + folder + quote +
           QStringLiteral(".\rProgress will not be saved.");
}

// The second line promises a save at a later chance, unlike dataFolderBusyAtCloseMessage.
QString dataFolderBusyMessage(const QString& folder, const QString& languageCode) {
    const QChar quote(u'"');
    if (isPolish(languageCode)) {
        return QStringLiteral("Folder danych ") + quote + folder + quote +
               QStringLiteral(
                   " jest zajęty przez inną kopię gry.\rPostępy zostaną zapisane przy "
                   "następnej okazji.");
    }
    return QStringLiteral("Another copy of the game is using the data folder ") + quote + folder +
           quote + QStringLiteral(".\rProgress will be saved at the next opportunity.");
}

// Has the same opening as dataFolderBusyMessage. Only the second line differs: it says progress
// was not saved and promises no retry.
QString dataFolderBusyAtCloseMessage(const QString& folder, const QString& languageCode) {
    const QChar quote(u'"');
    if (isPolish(languageCode)) {
        return QStringLiteral("Folder danych ") + quote + folder + quote +
               QStringLiteral(" jest zajęty przez inną kopię gry.\rPostępy nie zostały zapisane.");
    }
    return QStringLiteral("Another copy of the game is using the data folder ") + quote + folder +
           quote + QStringLiteral(".\rProgress could not be saved.");
}

// typed is the name shown first and stored the name shown after "saved as". Both are quoted, and
// the text ends with a full stop after the closing quote.
QString renamedPlayerMessage(const QString& typed, const QString& stored,
                             const QString& languageCode) {
    const QChar quote(u'"');
    if (isPolish(languageCode)) {
        return QStringLiteral("Gracz ") + quote + typed + quote +
               QStringLiteral(
                   " istnieje już w innej kopii gry.\rTwój gracz został zapisany jako ") +
               quote + stored + quote + u'.';
    }
    return QStringLiteral("Another copy of the game has a player ") + quote + typed + quote +
           QStringLiteral(" already.\rYours is saved as ") + quote + stored + quote + u'.';
}

}  // namespace tavora

namespace tavora {

// boardName is used only for BoardStarted and ignored otherwise. A value outside the enum gives an
// empty string.
QString announcementText(Announcement announcement, const QString& languageCode,
                         const QString& boardName) {
    const bool polish = isPolish(languageCode);
    switch (announcement) {
        case Announcement::BoardStarted:
            return (polish ? QStringLiteral("Nowa plansza: ") : QStringLiteral("New board: ")) +
                   boardName;
        case Announcement::BoardSolved:
            return polish ? QStringLiteral("Plansza rozwiązana.") : QStringLiteral("Board solved.");
        case Announcement::PackageFinished:
            return polish ? QStringLiteral("Zestaw ukończony.")
                          : QStringLiteral("Package finished.");
    }
    return {};
}

// mainWindow is the same in both languages. Every other field is set in exactly one of the two
// branches, and any code that isPolish rejects takes the English names.
AccessibleNames accessibleNames(const QString& languageCode) {
    AccessibleNames names;
    names.mainWindow = QStringLiteral("Tavora");
    if (isPolish(languageCode)) {
        names.titleStrip = QStringLiteral("Pasek tytułu");
        names.gameMenuStrip = QStringLiteral("Gra");
        names.helpMenuStrip = QStringLiteral("Pomoc");
        names.boardPanel = QStringLiteral("Rozgrywka");
        names.grid = QStringLiteral("Siatka planszy");
        names.playerHeading = QStringLiteral("Gracz");
        names.packageHeading = QStringLiteral("Zestaw");
        names.roundHeading = QStringLiteral("Runda");
        names.timeHeading = QStringLiteral("Czas");
        names.status = QStringLiteral("Stan gry");
        names.menu = QStringLiteral("Menu gry");
        names.gamePage = QStringLiteral("Gra");
        names.helpPage = QStringLiteral("Pomoc");
        names.newPlayer = QStringLiteral("Nowy gracz");
        names.playerName = QStringLiteral("Imię gracza");
        names.packages = QStringLiteral("Zestawy");
        names.continuation = QStringLiteral("Kontynuacja");
        names.players = QStringLiteral("Gracze");
        names.statistics = QStringLiteral("Statystyka");
        names.packageBox = QStringLiteral("Zestaw");
        names.dropDown = QStringLiteral("Rozwiń listę zestawów");
        names.results = QStringLiteral("Wyniki");
        names.records = QStringLiteral("Rekordy");
        names.recordsOwner = QStringLiteral("Gracz");
        names.recordsPackage = QStringLiteral("Zestaw");
        names.recordsTable = QStringLiteral("Czasy plansz");
        names.recordsChart = QStringLiteral("Wykres czasów");
        names.settings = QStringLiteral("Ustawienia");
        names.skins = QStringLiteral("Skórki");
        names.previousSkins = QStringLiteral("Poprzednie skórki");
        names.nextSkins = QStringLiteral("Następne skórki");
        names.pieceSets = QStringLiteral("Klocki");
        names.about = QStringLiteral("O programie");
        names.congratulations = QStringLiteral("Gratulacje");
        names.confirm = QStringLiteral("Wprowadź");
        names.cancel = QStringLiteral("Anuluj");
        names.close = QStringLiteral("Zamknij");
        names.scrollBar = QStringLiteral("Przewijanie");
        names.warning = QStringLiteral("Uwaga");
        names.yes = QStringLiteral("Tak");
        names.no = QStringLiteral("Nie");
        names.information = QStringLiteral("Informacja");
        names.question = QStringLiteral("Pytanie");
    } else {
        names.titleStrip = QStringLiteral("Title bar");
        names.gameMenuStrip = QStringLiteral("Game");
        names.helpMenuStrip = QStringLiteral("Help");
        names.boardPanel = QStringLiteral("Play area");
        names.grid = QStringLiteral("Board grid");
        names.playerHeading = QStringLiteral("Player");
        names.packageHeading = QStringLiteral("Package");
        names.roundHeading = QStringLiteral("Board");
        names.timeHeading = QStringLiteral("Time");
        names.status = QStringLiteral("Game status");
        names.menu = QStringLiteral("Game menu");
        names.gamePage = QStringLiteral("Game");
        names.helpPage = QStringLiteral("Help");
        names.newPlayer = QStringLiteral("New player");
        names.playerName = QStringLiteral("Player's name");
        names.packages = QStringLiteral("Packages");
        names.continuation = QStringLiteral("Continuation");
        names.players = QStringLiteral("Players");
        names.statistics = QStringLiteral("Statistics");
        names.packageBox = QStringLiteral("Package");
        names.dropDown = QStringLiteral("Open the package list");
        names.results = QStringLiteral("Results");
        names.records = QStringLiteral("Records");
        names.recordsOwner = QStringLiteral("Player");
        names.recordsPackage = QStringLiteral("Package");
        names.recordsTable = QStringLiteral("Times by board");
        names.recordsChart = QStringLiteral("Chart of the times");
        names.settings = QStringLiteral("Properties");
        names.skins = QStringLiteral("Skins");
        names.previousSkins = QStringLiteral("Previous skins");
        names.nextSkins = QStringLiteral("Next skins");
        names.pieceSets = QStringLiteral("Puzzles");
        names.about = QStringLiteral("About");
        names.congratulations = QStringLiteral("Congratulations");
        names.confirm = QStringLiteral("Ok");
        names.cancel = QStringLiteral("Cancel");
        names.close = QStringLiteral("Close");
        names.scrollBar = QStringLiteral("Scroll bar");
        names.warning = QStringLiteral("Warning");
        names.yes = QStringLiteral("Ok");
        names.no = QStringLiteral("No");
        names.information = QStringLiteral("Information");
        names.question = QStringLiteral("Question");
    }
    return names;
}

// With piece 3 and placed false in English, the result is "Piece 3, not in its place". The number
// is shown as passed, with no range check.
QString pieceAccessibleName(int piece, bool placed, const QString& languageCode) {
    if (isPolish(languageCode)) {
        return QStringLiteral("Klocek %1, %2")
            .arg(piece)
            .arg(placed ? QStringLiteral("na swoim miejscu")
                        : QStringLiteral("poza swoim miejscem"));
    }
    return QStringLiteral("Piece %1, %2")
        .arg(piece)
        .arg(placed ? QStringLiteral("in its place") : QStringLiteral("not in its place"));
}

// Takes only the language and answers one fixed phrase for each language.
QString pickedPieceDescription(const QString& languageCode) {
    return isPolish(languageCode) ? QStringLiteral("Wybrany klawiaturą")
                                  : QStringLiteral("Picked with the keyboard");
}

// Joins the two with a colon and a space: heading "Time" and value "1:35" give "Time: 1:35".
QString labelledValue(const QString& heading, const QString& value) {
    return heading + QStringLiteral(": ") + value;
}

}  // namespace tavora
