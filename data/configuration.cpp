/*
 * Settles where the per-user files live and keeps the configuration file: four lines, each a value
 * scrambled by scrambleValue and read back by unscrambleValue. resolveFolders tries a "bad.ini"
 * redirect first and otherwise uses the default folder under the application data folder. Either
 * way, setFiles fixes the file paths and loadSettings reads or creates the configuration. At
 * program end, saveSettings makes the folder again if needed and writes all four lines anew. The
 * byte substitution is built once and shared by scrambling and unscrambling.
 */
#include "data/configuration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

#include "data/text_codec.h"

namespace tavora {
namespace {

constexpr unsigned char kEmptyMark = 0xFE;
constexpr unsigned char kShortMark = 0xA0;   // then 2 random characters
constexpr unsigned char kMiddleMark = 0xA1;  // then 3
constexpr unsigned char kLongMark = 0xA7;    // then 4
constexpr unsigned char kOldMark = 0x93;     // a 6-character prefix nobody writes any more
// A configuration file is four short lines; anything much larger is not ours.
constexpr qint64 kMaxConfigFileSize = 64 * 1024;

// The substitution: the 254 bytes other than CR and LF, in order, are moved
// along a fixed stride (odd and prime to 127, so it is a permutation).
constexpr int kMovableCount = 254;
constexpr int kStride = 89;
constexpr int kOffset = 41;

struct Substitution {
    std::array<unsigned char, 256> forward{};
    std::array<unsigned char, 256> backward{};
    Substitution() {
        std::array<unsigned char, kMovableCount> movable{};
        int count = 0;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n') {
                movable[static_cast<size_t>(count++)] = static_cast<unsigned char>(b);
            }
        }
        forward['\r'] = '\r';
        forward['\n'] = '\n';
        for (int i = 0; i < kMovableCount; ++i) {
            // For example, byte 0 is index 0 and goes to index 41, which is byte 43, since CR and
            // LF drop out of the list before it.
            const int j = (i * kStride + kOffset) % kMovableCount;
            forward[movable[static_cast<size_t>(i)]] = movable[static_cast<size_t>(j)];
        }
        // Because forward is a permutation, every byte gets exactly one backward entry.
        for (int b = 0; b < 256; ++b) {
            backward[forward[static_cast<size_t>(b)]] = static_cast<unsigned char>(b);
        }
    }
};

const Substitution& substitution() {
    // Built on the first call and then kept for the rest of the run.
    static const Substitution table;
    return table;
}

char randomCharacter(std::mt19937& random) {
    // Filler bytes lie in 33..232, so they are never CR or LF and cannot split a line.
    std::uniform_int_distribution<int> pick(33, 232);
    return static_cast<char>(pick(random));
}

QString joinPath(const QString& folder, const char* name) {
    return folder + u'/' + QString::fromLatin1(name);
}

// The value of a key in key=value lines: the first line whose text before its
// first '=' matches without regard to case; everything after that '='.
QString valueOf(const QStringList& lines, const QString& key) {
    // Matches aboutValue: the first matching line wins, and its value after the first "=" is not
    // trimmed.
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && equalsNoCase(QStringView(line).left(equals), key)) {
            return line.mid(equals + 1);
        }
    }
    return {};
}

// Splits 8-bit text into lines ending at CR LF, CR or LF.
QList<QByteArray> splitLines(const QByteArray& bytes) {
    // Unlike aboutTextLines, a NUL does not end the text. A final ending adds no empty line, but
    // "a\n\nb" gives "a", "" and "b".
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.append(bytes.mid(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < bytes.size()) {
        lines.append(bytes.mid(start));
    }
    return lines;
}

bool readSmallFile(const QString& path, QByteArray& bytes) {
    // Only a regular file: opening a pipe would wait for a writer.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    // The size is checked before reading, so a file over 64 KiB is refused rather than cut; the
    // capped read also bounds a file that grows after the check.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxConfigFileSize) {
        return false;
    }
    bytes = file.read(kMaxConfigFileSize);
    return file.error() == QFileDevice::NoError;
}

// Makes the folder with every missing folder above it: a fresh account may
// not even have ~/.local/share yet. Answers whether the folder is there.
bool makeFolder(const QString& path) {
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

void setFiles(Folders& folders, const QString& dataFolder) {
    folders.configFile = joinPath(dataFolder, kConfigFileName);
    folders.playersFile = joinPath(dataFolder, kPlayersFileName);
    folders.statisticsFile = joinPath(dataFolder, kStatisticsFileName);
    folders.historyFile = joinPath(dataFolder, kHistoryFileName);
    folders.lockFile = joinPath(dataFolder, kLockFileName);
}

QString defaultDataFolder(const QString& appDataFolder) {
    return appDataFolder + u'/' + QString::fromLatin1(kBrandFolder) + u'/' +
           QString::fromLatin1(kProductName);
}

// The "bad.ini" arrangement; false when it cannot be used.
bool resolveRedirected(Folders& folders, Settings& settings, std::mt19937& random) {
    QByteArray bytes;
    if (!readSmallFile(folders.programFolder + QString::fromLatin1(kRedirectFileName), bytes)) {
        return false;
    }
    QStringList lines;
    for (const QByteArray& line : splitLines(bytes)) {
        lines.append(fromWindows1250(line));
    }
    // Keys match without regard to case, but the shared flag must be exactly "Tak".
    const QString computer = valueOf(lines, QStringLiteral("NrKompa"));
    const QString base = valueOf(lines, QStringLiteral("ScDoFolderu"));
    const bool shared = valueOf(lines, QStringLiteral("Wspolnie")) == QLatin1String("Tak");
    // For example, base "/srv/games" with computer "7" gives "/srv/games/Tavora7" unless shared; a
    // missing key leaves its part empty.
    folders.customDataFolder = base + QStringLiteral("/Tavora") + (shared ? QString() : computer);
    // customDataFolder keeps its value even when the folder cannot be made.
    if (!makeFolder(folders.customDataFolder)) {
        return false;
    }
    folders.dataFolder = folders.customDataFolder;
    setFiles(folders, folders.dataFolder);
    // The result is that of loadSettings, false only when a new configuration file could not be
    // written; the caller then falls back to the default folder.
    return loadSettings(folders.configFile, settings, random);
}

}  // namespace

unsigned char scrambleByte(unsigned char byte) {
    return substitution().forward[byte];
}

unsigned char unscrambleByte(unsigned char byte) {
    return substitution().backward[byte];
}

QString applicationDataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and the home folder is used instead.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) {
        return QDir::cleanPath(xdg);
    }
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString settingValueProblem(QStringView value) {
    // The checks run in this order, and only the first failure is reported.
    if (value.contains(u'\r') || value.contains(u'\n')) {
        return QStringLiteral("holds a line break, which would split the setting in two");
    }
    if (!isWindows1250Encodable(value)) {
        return QStringLiteral("holds characters the file cannot store (Windows-1250)");
    }
    if (value.size() > kMaxSettingLength) {
        return QStringLiteral("is %1 characters long; the game reads at most %2")
            .arg(value.size())
            .arg(kMaxSettingLength);
    }
    return {};
}

QByteArray scrambleValue(const QString& value, std::mt19937& random) {
    QByteArray line;
    // An empty value gets its own mark and 3 to 10 filler bytes, so no line of the file is ever
    // empty.
    if (value.isEmpty()) {
        std::uniform_int_distribution<int> count(3, 10);
        line.append(static_cast<char>(kEmptyMark));
        for (int i = count(random); i > 0; --i) {
            line.append(randomCharacter(random));
        }
        return line;
    }
    std::uniform_int_distribution<int> form(0, 2);
    // Mark and filler agree: form 0, 1 or 2 writes kShortMark, kMiddleMark or kLongMark, followed
    // by 2, 3 or 4 filler bytes.
    const int chosen = form(random);
    const unsigned char marks[] = {kShortMark, kMiddleMark, kLongMark};
    line.append(static_cast<char>(marks[chosen]));
    for (int i = 0; i < chosen + 2; ++i) {
        line.append(randomCharacter(random));
    }
    // Only the value is substituted; the mark and the filler are written as they are.
    for (char byte : toWindows1250(value)) {
        line.append(static_cast<char>(scrambleByte(static_cast<unsigned char>(byte))));
    }
    return line;
}

QString unscrambleValue(const QByteArray& line) {
    if (line.isEmpty()) {
        return {};
    }
    qsizetype prefix = 0;
    // prefix counts the mark with its filler; kShortMark, for instance, skips 3 bytes in all.
    switch (static_cast<unsigned char>(line[0])) {
        case kEmptyMark:
            return {};
        case kShortMark:
            prefix = 3;
            break;
        case kMiddleMark:
            prefix = 4;
            break;
        case kLongMark:
            prefix = 5;
            break;
        case kOldMark:
            prefix = 6;
            break;
        // An unknown first byte leaves no prefix, so the whole line is unscrambled and is not cut
        // to length.
        default:
            break;
    }
    QByteArray bytes = line.mid(prefix);
    if (prefix > 0) {
        bytes.truncate(kMaxSettingLength);
    }
    for (char& byte : bytes) {
        byte = static_cast<char>(unscrambleByte(static_cast<unsigned char>(byte)));
    }
    return fromWindows1250(bytes);
}

bool readSettings(const QString& configFile, Settings& settings) {
    QByteArray bytes;
    if (!readSmallFile(configFile, bytes)) {
        return false;
    }
    const QList<QByteArray> lines = splitLines(bytes);
    // Lines past the fourth are ignored.
    if (lines.size() < 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        // scrambleValue never writes an empty line, so an empty one means the file is not ours.
        if (lines[i].isEmpty()) {
            return false;
        }
    }
    // The first line must read back as the product name, which writeSettings always puts there.
    if (unscrambleValue(lines[0]) != QLatin1String(kProductName)) {
        return false;
    }
    settings.languageCode = unscrambleValue(lines[1]);
    settings.skinName = unscrambleValue(lines[2]);
    settings.pieceSetName = unscrambleValue(lines[3]);
    return true;
}

bool writeSettings(const QString& configFile, const Settings& settings, std::mt19937& random,
                   QString* error) {
    QByteArray bytes;
    // The order product name, language, skin, piece set is the order readSettings expects.
    for (const QString& value : {QString::fromLatin1(kProductName), settings.languageCode,
                                 settings.skinName, settings.pieceSetName}) {
        bytes += scrambleValue(value, random);
        bytes += "\r\n";
    }
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // write leaves the previous file in place.
    QSaveFile file(configFile);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error != nullptr) {
        *error = file.errorString();
    }
    return written;
}

bool loadSettings(const QString& configFile, Settings& settings, std::mt19937& random) {
    if (QFileInfo::exists(configFile)) {
        Settings read;
        // A file that fails to read gives all the defaults, so no value from it is applied on its
        // own.
        settings = readSettings(configFile, read) ? read : Settings{};
        return true;  // a foreign or damaged file is replaced at program end
    }
    settings = Settings{};
    return writeSettings(configFile, settings, random);
}

bool ensureDefaultFolders(const QString& appDataFolder) {
    return makeFolder(defaultDataFolder(appDataFolder));
}

bool resolveFolders(Folders& folders, Settings& settings, const QString& appDataFolder,
                    std::mt19937& random) {
    // The redirect is tried only when bad.ini exists; any failure inside it falls through to the
    // default.
    if (QFileInfo::exists(folders.programFolder + QString::fromLatin1(kRedirectFileName)) &&
        resolveRedirected(folders, settings, random)) {
        return true;
    }
    // The default arrangement; a "bad.ini" that could not be used keeps the
    // folder it named in customDataFolder, as before.
    const bool made = ensureDefaultFolders(appDataFolder);
    // This overwrites any dataFolder and file paths the redirect set before failing.
    folders.dataFolder = defaultDataFolder(appDataFolder);
    setFiles(folders, folders.dataFolder);
    loadSettings(folders.configFile, settings, random);
    // Only folder creation decides the result; a failed write of the configuration is not
    // reported.
    return made;
}

bool saveSettings(const Folders& folders, const Settings& settings, const QString& appDataFolder,
                  std::mt19937& random, QString* error) {
    // A folder that went away during the run is made again.
    if (!folders.dataFolder.isEmpty()) {
        // Whether the folder could be made is not checked here; writeSettings reports the failure.
        makeFolder(folders.dataFolder);
    } else if (folders.customDataFolder.isEmpty()) {
        // Reached only when dataFolder is empty and bad.ini named no folder.
        ensureDefaultFolders(appDataFolder);
    }
    return writeSettings(folders.configFile, settings, random, error);
}

}  // namespace tavora
