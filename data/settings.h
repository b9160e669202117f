#pragma once

#include <QString>

namespace tavora {

inline constexpr auto kProductName = "Tavora";
inline constexpr auto kBrandFolder = "Tarnel";
inline constexpr auto kDefaultLanguage = "pl";
inline constexpr auto kDefaultSkin = "Black";
inline constexpr auto kDefaultPieceSet = "Klasyk";

// The three settings kept in the configuration file between runs.
struct Settings {
    QString languageCode = QString::fromLatin1(kDefaultLanguage);  // "pl" or "ang"
    QString skinName = QString::fromLatin1(kDefaultSkin);
    QString pieceSetName = QString::fromLatin1(kDefaultPieceSet);
    bool operator==(const Settings&) const = default;
};

// Where the program and its per-user files live. Paths use '/'; folders end
// with a trailing '/'.
struct Folders {
    QString programFolder;
    QString userDataHome;      // the user's application data folder ($XDG_DATA_HOME)
    QString customDataFolder;  // from bad.ini; empty when absent
    QString dataFolder;        // where the files below live, without a trailing '/'
    QString configFile;
    QString playersFile;
    QString statisticsFile;
    QString historyFile;  // every solved board
    QString lockFile;     // held while a players, statistics or history file is written
};

// Polish-or-English: Polish only for exactly "pl".
inline bool isPolish(const QString& languageCode) {
    return languageCode == QLatin1String("pl");
}

}  // namespace tavora
