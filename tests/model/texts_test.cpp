/*
 * Checks the player-facing texts against tables written out in the tests: coded messages,
 * damaged-file and shared-folder messages, window captions, screen-reader announcements and
 * control names. The language is picked by a code string, "pl" and "ang" being the two used here;
 * several tests pass other strings to see which functions fall back to English and which give
 * nothing. Expected strings go through utf8 so the Polish letters compare as Qt strings.
 */
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "model/texts.h"

namespace tavora {
namespace {

const QString kPolish = QStringLiteral("pl");
const QString kEnglish = QStringLiteral("ang");

// Decodes the UTF-8 literals of the tables so Polish letters compare correctly with the texts
// under test.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// One row of the message table: a code with the full text expected in each language, after the
// skin and piece-set names are put in.
struct ExpectedMessage {
    MessageCode code;
    const char* polish;
    const char* english;
};

// The table as the players see it, written out here on its own (UTF-8), with
// the skin "Ciemna" and the piece set "Drewno" for the codes that name them.
const ExpectedMessage kExpectedMessages[] = {
    {MessageCode::EmptyPlayersList, "Lista graczy jest pusta.", "Players list is empty."},
    {MessageCode::NoPackageFiles,
     "Brak dostępnych zestawów w folderze Zestawy.\rAplikacja nie może działać.",
     "Folder Zestawy is empty.\rThe program cannot function."},
    {MessageCode::EmptyPlayerName, "Pisz imię.\rTo jest konieczne.", "Write the name."},
    {MessageCode::PlayerExists, "Taki gracz już istnieje.\rWybierz inne imię.",
     "This player already exists.\rWrite other name."},
    {MessageCode::PackageDeleted, "Zestaw z którym pracował poprzednio gracz został usunięty.",
     "Sorry. The previous package was deleted."},
    {MessageCode::EmptyStatistics, "Lista osiągnięć jest pusta.",
     "Sorry. Statistics list is epty."},
    {MessageCode::BoardCaptionPrefix, "Plansza: ", "Board: "},
    {MessageCode::RandomBoardSolved, "Gratulacje.\rSpróbuj zagrać jako nowy gracz.",
     "Congratulations.\rTry to play as a new player"},
    {MessageCode::DamagedSkinFileStart, "Skórka zawarta w pliku ", "Skin in file "},
    {MessageCode::DamagedSkinFileEnd,
     " jest uszkodzona.\rUsuń plik skórki i uruchom program ponownie.",
     " is faulty.\rDelete file and start program again."},
    {MessageCode::DamagedPieceSetFileStart, "Plik puzzla ", "File "},
    {MessageCode::DamagedPieceSetFileEnd,
     " jest uszkodzony.\rUsuń plik i uruchom program ponownie.",
     " is faulty.\rDelete file and start program again."},
    {MessageCode::SkinPicturesFaulty, "Skórka Ciemna zawiera błędy.\rSprawdź tę skórkę.",
     "Skin Ciemna is faulty.\rSorry."},
    {MessageCode::SkinArchiveFaulty,
     "Wystąpiły problemy z wczytaniem skórki Ciemna.\rSprawdź tę skórkę.",
     "Skin Ciemna is faulty.\rSorry."},
    {MessageCode::SkinMissing, "Skórka Ciemna zosatła usunięta.\rWczytano skórkę podstawową.",
     "Skin Ciemna was deleted.\rRead skin \"Black\"."},
    {MessageCode::PieceSetFaulty,
     "Plik puzzla Drewno został usunięty lub jest uszkodzony.\rWczytano puzzle podstawowe.",
     "Puzzle Drewno was deleted or it is faulty.\rRead puzzle \"Klasyk\"."},
    {MessageCode::PackageUnreadable,
     "Wystąpiły problemy z wczytaniem zestawu.\rPlik zestwu jest uszkodzony.",
     "File package was deleted or it is faulty.\rSorry."},
};

// Passes the same skin and piece-set names for every code, including codes whose text names
// neither, so a code must ignore names it does not use; a failure prints the numeric code.
TEST(MessageText, EveryMessageReadsAsTheTableSaysInBothLanguages) {
    const QString skin = QStringLiteral("Ciemna");
    const QString pieceSet = QStringLiteral("Drewno");
    for (const ExpectedMessage& expected : kExpectedMessages) {
        EXPECT_EQ(messageText(expected.code, kPolish, skin, pieceSet), utf8(expected.polish))
            << "code " << static_cast<int>(expected.code);
        EXPECT_EQ(messageText(expected.code, kEnglish, skin, pieceSet), utf8(expected.english))
            << "code " << static_cast<int>(expected.code);
    }
}

TEST(MessageText, CarriageReturnIsOneCharacterWithoutLineFeed) {
    // The Polish text for an existing player is two lines, split by exactly one carriage return
    // (13) and no line feed (10).
    const QString text = messageText(MessageCode::PlayerExists, kPolish);
    EXPECT_EQ(text.count(QChar(13)), 1);
    EXPECT_FALSE(text.contains(QChar(10)));
    // English code 3 is one line while the Polish one has two.
    EXPECT_FALSE(messageText(MessageCode::EmptyPlayerName, kEnglish).contains(QChar(13)));
    EXPECT_TRUE(messageText(MessageCode::EmptyPlayerName, kPolish).contains(QChar(13)));
}

TEST(MessageText, CodesOutsideTheTableGiveTheEmptyText) {
    // Numbers just outside the seventeen codes of the table and far outside it must all give
    // nothing: a null string in Polish, an empty one in English.
    for (const int code : {0, 18, -1, 1000}) {
        const auto outside = static_cast<MessageCode>(code);
        EXPECT_TRUE(
            messageText(outside, kPolish, QStringLiteral("S"), QStringLiteral("P")).isNull())
            << code;
        EXPECT_TRUE(messageText(outside, kEnglish).isEmpty()) << code;
    }
}

TEST(MessageText, AnyCodeButExactlyPlIsEnglish) {
    // Case, spaces, the empty string and other codes all fall to English; only "pl" exactly gives
    // Polish.
    for (const char* code : {"ang", "PL", "Pl", " pl", "pl ", "", "de"}) {
        EXPECT_EQ(messageText(MessageCode::EmptyPlayersList, QString::fromLatin1(code)),
                  QStringLiteral("Players list is empty."))
            << code;
    }
}

TEST(MessageText, SkinMessagesNameTheSkinAndPieceSetMessageThePieceSet) {
    // Each takes its own name, never the other one.
    Settings settings;
    settings.skinName = QStringLiteral("Ciemna");
    settings.pieceSetName = QStringLiteral("Drewno");
    settings.languageCode = kEnglish;
    for (MessageCode code : {MessageCode::SkinPicturesFaulty, MessageCode::SkinArchiveFaulty,
                             MessageCode::SkinMissing}) {
        const QString text = messageText(code, settings);
        EXPECT_TRUE(text.contains(QStringLiteral("Ciemna"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Drewno"))) << text.toStdString();
    }
    EXPECT_EQ(
        messageText(MessageCode::PieceSetFaulty, settings),
        QStringLiteral("Puzzle Drewno was deleted or it is faulty.\rRead puzzle \"Klasyk\"."));
    // A name with what looks like a placeholder is put in as it is.
    EXPECT_EQ(messageText(MessageCode::SkinMissing, kEnglish, QStringLiteral("%1%2")),
              QStringLiteral("Skin %1%2 was deleted.\rRead skin \"Black\"."));
}

// A damaged-file composer taken as a plain function pointer: it gets a file name and a language
// code.
struct ComposedCase {
    const char* name;
    QString (*compose)(const QString&, const QString&);
    const char* polish;
    const char* english;
};

// All three expect the same bare name, Zima.skn, whatever path form the test passes in; only the
// package message puts it in quotes.
const ComposedCase kComposed[] = {
    {"skin", damagedSkinFileMessage,
     "Skórka zawarta w pliku Zima.skn jest uszkodzona.\rUsuń plik skórki i uruchom program "
     "ponownie.",
     "Skin in file Zima.skn is faulty.\rDelete file and start program again."},
    {"piece set", damagedPieceSetFileMessage,
     "Plik puzzla Zima.skn jest uszkodzony.\rUsuń plik i uruchom program ponownie.",
     "File Zima.skn is faulty.\rDelete file and start program again."},
    {"package", damagedPackageFileMessage,
     "Plik zestawu \"Zima.skn\" jest uszkodzony.\rZostał pominięty.",
     "Problem with open file package \"Zima.skn\".\rFile is broken."},
};

TEST(DamagedFileMessages, NameTheBareFileInBothLanguages) {
    for (const ComposedCase& c : kComposed) {
        // A bare name, a slash path and a backslash path must each reduce to the bare file name.
        for (const char* given : {"Zima.skn", "/opt/tavora/Skins/Zima.skn", "Skins\\Zima.skn"}) {
            const QString name = QString::fromLatin1(given);
            EXPECT_EQ(c.compose(name, kPolish), utf8(c.polish)) << c.name << " " << given;
            EXPECT_EQ(c.compose(name, kEnglish), utf8(c.english)) << c.name << " " << given;
        }
    }
}

// The messages about another copy of the game sharing the data folder.
struct SharedFolderCase {
    // Uses std::function rather than a function pointer because two cases are lambdas that capture
    // the folder.
    const char* name;
    std::function<QString(const QString&)> compose;
    const char* polish;
    const char* english;
};

TEST(SharedFolderMessages, NameTheFolderOrThePlayersInBothLanguages) {
    const QString folder = QStringLiteral("/home/ala/.local/share/Tarnel/Tavora");
    const SharedFolderCase cases[] = {
        {"busy", [&](const QString& code) { return dataFolderBusyMessage(folder, code); },
         "Folder danych \"/home/ala/.local/share/Tarnel/Tavora\" jest zajęty przez inną kopię "
         "gry.\rPostępy zostaną zapisane przy następnej okazji.",
         "Another copy of the game is using the data folder "
         "\"/home/ala/.local/share/Tarnel/Tavora\".\rProgress will be saved at the next "
         "opportunity."},
        {"busy at close",
         [&](const QString& code) { return dataFolderBusyAtCloseMessage(folder, code); },
         "Folder danych \"/home/ala/.local/share/Tarnel/Tavora\" jest zajęty przez inną kopię "
         "gry.\rPostępy nie zostały zapisane.",
         "Another copy of the game is using the data folder "
         "\"/home/ala/.local/share/Tarnel/Tavora\".\rProgress could not be saved."},
        {"renamed",
         [](const QString& code) {
             // The second name is the first with " (2)" added, and both are quoted in each
             // language.
             return renamedPlayerMessage(QStringLiteral("Żaneta"), QStringLiteral("Żaneta (2)"),
                                         code);
         },
         "Gracz \"Żaneta\" istnieje już w innej kopii gry.\rTwój gracz został zapisany jako "
         "\"Żaneta (2)\".",
         "Another copy of the game has a player \"Żaneta\" already.\rYours is saved as "
         "\"Żaneta (2)\"."},
    };
    for (const SharedFolderCase& c : cases) {
        EXPECT_EQ(c.compose(kPolish), utf8(c.polish)) << c.name;
        EXPECT_EQ(c.compose(kEnglish), utf8(c.english)) << c.name;
    }
}

// Unlike the message functions, captionLanguage and captionsFor give no value for any code but the
// exact two, rather than falling back to English.
TEST(CaptionLanguage, OnlyExactCodesChooseALanguage) {
    EXPECT_EQ(captionLanguage(kPolish), CaptionLanguage::Polish);
    EXPECT_EQ(captionLanguage(kEnglish), CaptionLanguage::English);
    for (const char* code : {"", "PL", "Ang", "ANG", "en", "english", "pl ", "ang\n"}) {
        EXPECT_FALSE(captionLanguage(QString::fromLatin1(code)).has_value()) << code;
        EXPECT_FALSE(captionsFor(QString::fromLatin1(code)).has_value()) << code;
    }
    // The two-way test differs exactly there: those codes are English.
    EXPECT_TRUE(isPolish(kPolish));
    EXPECT_FALSE(isPolish(kEnglish));
    EXPECT_FALSE(isPolish(QStringLiteral("PL")));
    EXPECT_FALSE(isPolish(QString()));
}

// Builds the whole expected table field by field, so any caption left out or changed in
// captionsFor fails the comparison.
TEST(Captions, PolishAndEnglishCaptionsAreTheTables) {
    Captions polish;
    polish.newPlayer = utf8("Nowy gracz...");
    polish.continuation = utf8("Kontynuacja...");
    polish.randomBoard = utf8("Losowa plansza");
    polish.statistics = utf8("Statystyka");
    polish.settings = utf8("Ustawienia");
    polish.close = utf8("Zamknij");
    polish.closeHint = utf8("Zamknij");
    polish.minimiseHint = utf8("Minimalizuj");
    polish.helpHint = utf8("Pomoc");
    polish.englishPanelsShown = false;
    // The help entry is its label, 21 spaces, then the F1 key, in both languages.
    polish.help = utf8("Pomoc") + QString(21, QLatin1Char(' ')) + utf8("F1");
    polish.homePage = utf8("Strona domowa");
    polish.about = utf8("O programie");
    polish.languageLabel = utf8("Język: ");
    polish.boardCaptionPrefix = utf8("Plansza: ");
    EXPECT_EQ(captionsFor(kPolish), polish);

    Captions english;
    english.newPlayer = utf8("New player...");
    english.continuation = utf8("Continuation...");
    english.randomBoard = utf8("Random board");
    english.statistics = utf8("Statistics");
    english.settings = utf8("Properties");
    english.close = utf8("Close");
    english.closeHint = utf8("Close");
    english.minimiseHint = utf8("Minimize");
    english.helpHint = utf8("Help");
    // Only English shows the English panels; the Polish table sets this false.
    english.englishPanelsShown = true;
    english.help = utf8("Help") + QString(21, QLatin1Char(' ')) + utf8("F1");
    english.homePage = utf8("Home page");
    english.about = utf8("About");
    english.languageLabel = utf8("Language: ");
    english.boardCaptionPrefix = utf8("Board: ");
    EXPECT_EQ(captionsFor(kEnglish), english);
}

TEST(Captions, InitialCaptionsAreWhatAnUnknownCodeLeavesShown) {
    // The initial captions are not the Polish table: continuation reads "Kontynuacja gry ..." and
    // the label has no trailing space, the three hints are empty and the English panels flag is
    // set.
    const Captions initial = initialCaptions();
    EXPECT_EQ(initial.newPlayer, utf8("Nowy gracz..."));
    EXPECT_EQ(initial.continuation, utf8("Kontynuacja gry ..."));
    EXPECT_EQ(initial.languageLabel, utf8("Język:"));
    EXPECT_TRUE(initial.closeHint.isEmpty());
    EXPECT_TRUE(initial.minimiseHint.isEmpty());
    EXPECT_TRUE(initial.helpHint.isEmpty());
    EXPECT_TRUE(initial.englishPanelsShown);
}

TEST(ScreenReaderTexts, PlayIsAnnouncedInTheLanguageInForce) {
    // The board's name is put after the prefix in both languages.
    EXPECT_EQ(announcementText(Announcement::BoardStarted, kPolish, QStringLiteral("Wieża")),
              utf8("Nowa plansza: Wieża"));
    EXPECT_EQ(announcementText(Announcement::BoardStarted, kEnglish, QStringLiteral("Tower")),
              QStringLiteral("New board: Tower"));
    EXPECT_EQ(announcementText(Announcement::BoardSolved, kPolish), utf8("Plansza rozwiązana."));
    // An unknown code such as "xx" gives the English announcement.
    EXPECT_EQ(announcementText(Announcement::BoardSolved, QStringLiteral("xx")),
              QStringLiteral("Board solved."));
    EXPECT_EQ(announcementText(Announcement::PackageFinished, kPolish), utf8("Zestaw ukończony."));
    EXPECT_EQ(announcementText(Announcement::PackageFinished, kEnglish),
              QStringLiteral("Package finished."));
}

TEST(ScreenReaderTexts, EveryControlHasANameInBothLanguages) {
    const AccessibleNames polish = accessibleNames(kPolish);
    const AccessibleNames english = accessibleNames(kEnglish);
    // Pointers to members let one loop check every name field of both tables.
    const QString AccessibleNames::*fields[] = {
        &AccessibleNames::titleStrip,
        &AccessibleNames::gameMenuStrip,
        &AccessibleNames::helpMenuStrip,
        &AccessibleNames::boardPanel,
        &AccessibleNames::grid,
        &AccessibleNames::playerHeading,
        &AccessibleNames::packageHeading,
        &AccessibleNames::roundHeading,
        &AccessibleNames::timeHeading,
        &AccessibleNames::status,
        &AccessibleNames::menu,
        &AccessibleNames::newPlayer,
        &AccessibleNames::playerName,
        &AccessibleNames::packages,
        &AccessibleNames::continuation,
        &AccessibleNames::players,
        &AccessibleNames::statistics,
        &AccessibleNames::packageBox,
        &AccessibleNames::dropDown,
        &AccessibleNames::results,
        &AccessibleNames::settings,
        &AccessibleNames::skins,
        &AccessibleNames::previousSkins,
        &AccessibleNames::nextSkins,
        &AccessibleNames::pieceSets,
        &AccessibleNames::about,
        &AccessibleNames::congratulations,
        &AccessibleNames::cancel,
        &AccessibleNames::close,
        &AccessibleNames::scrollBar,
        &AccessibleNames::warning,
        &AccessibleNames::no,
        &AccessibleNames::information,
        &AccessibleNames::question,
    };
    for (const auto field : fields) {
        EXPECT_FALSE((polish.*field).isEmpty());
        EXPECT_FALSE((english.*field).isEmpty());
        // Each name must differ between the two languages, catching a field left untranslated.
        EXPECT_NE(polish.*field, english.*field) << (english.*field).toStdString();
    }
    // The headings are those the board panel's pictures carry.
    EXPECT_EQ(polish.playerHeading, QStringLiteral("Gracz"));
    EXPECT_EQ(english.roundHeading, QStringLiteral("Board"));
    // An unknown code gets the whole English table.
    EXPECT_EQ(accessibleNames(QStringLiteral("xx")), english);
}

TEST(ScreenReaderTexts, APieceSaysWhichItIsAndWhetherItIsInPlace) {
    // The piece number and whether it sits in its place make the name; labelledValue joins a label
    // and a value with ": ".
    EXPECT_EQ(pieceAccessibleName(3, true, kPolish), QStringLiteral("Klocek 3, na swoim miejscu"));
    EXPECT_EQ(pieceAccessibleName(10, false, kPolish),
              QStringLiteral("Klocek 10, poza swoim miejscem"));
    EXPECT_EQ(pieceAccessibleName(7, false, kEnglish), QStringLiteral("Piece 7, not in its place"));
    EXPECT_EQ(labelledValue(QStringLiteral("Czas"), QStringLiteral("95")),
              QStringLiteral("Czas: 95"));
}

}  // namespace
}  // namespace tavora
