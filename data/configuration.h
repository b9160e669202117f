#pragma once

#include <QByteArray>
#include <QString>
#include <random>

#include "data/settings.h"

// Where the per-user files live, and the small configuration file that keeps
// the language, skin and piece set from one run to the next.
namespace tavora {

inline constexpr auto kConfigFileName = "Tavora.ini";
inline constexpr auto kPlayersFileName = "Gracze.dat";
inline constexpr auto kStatisticsFileName = "Stat.dat";
inline constexpr auto kHistoryFileName = "Historia.dat";
// Held by a copy of the game while it writes the players or statistics file
// (see model/data_folder_lock.h).
inline constexpr auto kLockFileName = "Tavora.lock";
inline constexpr auto kRedirectFileName = "bad.ini";

// The user's application data folder: $XDG_DATA_HOME, or ~/.local/share.
QString applicationDataFolder();

// Decides the data folder and the three file paths, creates the data folder
// (with every missing folder above it) and loads the settings. A "bad.ini"
// in the program folder moves the data folder (to one shared folder, or one
// per computer); when it cannot be read or its folder cannot be made or
// cannot take the configuration file, the default folder under
// appDataFolder is used. False when the data folder chosen last is not
// there and cannot be made: nothing can then be kept between runs.
bool resolveFolders(Folders& folders, Settings& settings, const QString& appDataFolder,
                    std::mt19937& random);

// Creates appDataFolder/Tarnel/Tavora with whatever folders above it are
// missing; false when it is not there afterwards.
bool ensureDefaultFolders(const QString& appDataFolder);

// Reads the configuration file, or applies the defaults (and writes them at
// once when there is no file). Answers false only when a missing file could
// not be written.
bool loadSettings(const QString& configFile, Settings& settings, std::mt19937& random);

// Reads the four lines of a configuration file; false when it is not ours,
// too short, or has an empty line among the four.
bool readSettings(const QString& configFile, Settings& settings);

// Writes the configuration file anew (atomically); false when it could not
// be written, with the reason in `error` when given.
bool writeSettings(const QString& configFile, const Settings& settings, std::mt19937& random,
                   QString* error = nullptr);

// At program end: makes sure the default folders exist (unless "bad.ini"
// chose another) and writes the configuration file.
bool saveSettings(const Folders& folders, const Settings& settings, const QString& appDataFolder,
                  std::mt19937& random, QString* error = nullptr);

// Why a setting value would not read back as it was written, or an empty text
// when it would: every character must have a Windows-1250 byte, a CR or LF
// would end its line early, and reading keeps at most kMaxSettingLength
// characters of a value.
inline constexpr qsizetype kMaxSettingLength = 500;
QString settingValueProblem(QStringView value);

// One line of the configuration file, scrambled, without its line end; and
// back. Values are Windows-1250 text.
QByteArray scrambleValue(const QString& value, std::mt19937& random);
QString unscrambleValue(const QByteArray& line);

// The byte substitution of scrambled values and its inverse. Every byte but
// CR and LF is moved to another byte that is neither CR nor LF; CR and LF
// stay as they are.
unsigned char scrambleByte(unsigned char byte);
unsigned char unscrambleByte(unsigned char byte);

}  // namespace tavora
