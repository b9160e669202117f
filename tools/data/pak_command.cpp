/*
 * Implements the pak command: it lists, extracts and packs PAK archives through PakArchive and
 * PakWriter. Names are compared without regard to letter case by upper-casing them through
 * Windows-1250. extract skips a later entry whose name clashes in this way, and pack refuses one.
 * Names shown on the terminal pass through printable, so control characters appear as \xNN
 * escapes. extract checks every name before writing anything, and pack builds the whole archive in
 * the writer before save writes it.
 */
#include "tools/data/pak_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include "data/folder_listing.h"
#include "data/text_codec.h"
#include "pictures/pak_archive.h"
#include "pictures/pak_format.h"
#include "pictures/pak_writer.h"

namespace tavora::tool {
namespace {

// kCannotRead also stands for write failures and wrong calls, as the usage's status 2 says.
constexpr int kOk = 0;
constexpr int kFailedCheck = 1;
constexpr int kCannotRead = 2;

const char kUsage[] =
    "Usage: tavora-data pak list ARCHIVE\n"
    "       tavora-data pak extract ARCHIVE FOLDER\n"
    "       tavora-data pak pack FOLDER ARCHIVE\n"
    "Looks into, unpacks and builds the PAK archives of skins (*.skn) and piece\n"
    "sets (*.puz).\n"
    "\n"
    "  list     one line per directory record, in directory order: the entry's\n"
    "           name, the offset and the size of its data in bytes, separated by\n"
    "           tabs. Control characters and backslashes in a name are shown as\n"
    "           \\xNN. A record whose data do not lie within the file is reported\n"
    "           and the status is 1.\n"
    "  extract  writes every entry to a file of its name in FOLDER (created if\n"
    "           needed; files of the same name are replaced). A later entry whose\n"
    "           name repeats an earlier one in any letter case is skipped, since\n"
    "           the game reads only the first. Nothing is written when a name is\n"
    "           no plain file name.\n"
    "  pack     stores every regular file of FOLDER (not its subfolders), in\n"
    "           name order, in a new ARCHIVE; an old ARCHIVE is replaced only\n"
    "           when the new one is complete. File names must fit Windows-1250 in\n"
    "           at most 120 bytes and differ in more than letter case.\n"
    "\n"
    "Exit status: 0 success, 1 a damaged entry found by list, 2 a file that\n"
    "cannot be read or written, or a wrong call.\n";

// A name as it can be shown on one line of a terminal: no control characters
// (a hostile name could hold escape sequences or a tab of our own format).
QString printable(const QString& name) {
    // An escape holds the character's Windows-1250 byte, so a tab shows as \x09 and a backslash as
    // \x5C. Because the backslash is escaped too, every \x in the output is one of these escapes.
    QString shown;
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || c == u'\\') {
            const auto byte = static_cast<unsigned char>(toWindows1250(QStringView(&c, 1))[0]);
            shown +=
                QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, u'0').toUpper();
        } else {
            shown += c;
        }
    }
    return shown;
}

// Whether an entry name can be written as a file in the target folder and
// nowhere else.
bool isPlainFileName(const QString& name) {
    // Refuses the empty name, . and .., and any name holding a slash, a backslash or a control
    // character. What remains cannot lead QDir::filePath outside the folder.
    if (name.isEmpty() || name == u"." || name == u"..") {
        return false;
    }
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    return true;
}

bool openArchive(PakArchive& archive, const QString& path, QTextStream& err) {
    if (!archive.open(path)) {
        err << "tavora-data pak: " << archive.errorString() << '\n';
        return false;
    }
    return true;
}

// Every directory record is printed, damaged ones included. A failed checkEntry adds a message and
// makes the status 1, but the listing goes on.
int list(const QString& path, QTextStream& out, QTextStream& err) {
    PakArchive archive;
    if (!openArchive(archive, path, err)) {
        return kCannotRead;
    }
    int status = kOk;
    for (int i = 0; i < archive.entryCount(); ++i) {
        const PakEntry& entry = archive.entries()[static_cast<size_t>(i)];
        out << printable(entry.name) << '\t' << entry.offset << '\t' << entry.size << '\n';
        if (!archive.checkEntry(i)) {
            err << "tavora-data pak: " << printable(archive.errorString()) << '\n';
            status = kFailedCheck;
        }
    }
    return status;
}

int extract(const QString& path, const QString& folder, QTextStream& err) {
    PakArchive archive;
    if (!openArchive(archive, path, err)) {
        return kCannotRead;
    }
    int status = kOk;
    // The first pass covers every name, so one bad name stops the extraction before the folder is
    // made or any file is written.
    for (const PakEntry& entry : archive.entries()) {
        if (!isPlainFileName(entry.name)) {
            err << "tavora-data pak: " << path << ": entry \"" << printable(entry.name)
                << "\" is no plain file name\n";
            status = kCannotRead;
        }
    }
    if (status != kOk) {
        err << "tavora-data pak: nothing extracted\n";
        return status;
    }
    if (!QDir().mkpath(folder)) {
        err << "tavora-data pak: " << folder << ": cannot create the folder\n";
        return kCannotRead;
    }
    QSet<QString> written;  // upper-cased names of the entries already written
    for (int i = 0; i < archive.entryCount(); ++i) {
        const QString name = archive.entries()[static_cast<size_t>(i)].name;
        // The key is recorded before the entry is read. A later entry of the same name is
        // therefore skipped even when this one cannot be read.
        const QString key = upperThroughWindows1250(name);
        if (written.contains(key)) {
            err << "tavora-data pak: skipped entry " << i << " \"" << printable(name)
                << "\": the game reads only the first entry of that name\n";
            continue;
        }
        written.insert(key);
        // A failed read is reported and the other entries are still extracted, with status 2 at
        // the end.
        const std::optional<QByteArray> data = archive.readEntry(i);
        if (!data) {
            err << "tavora-data pak: " << printable(archive.errorString()) << '\n';
            status = kCannotRead;
            continue;
        }
        // QSaveFile replaces the target only on commit, so a failed write leaves an existing file
        // of that name in place.
        QSaveFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(*data) != data->size() ||
            !file.commit()) {
            err << "tavora-data pak: " << file.fileName()
                << ": cannot write: " << file.errorString() << '\n';
            status = kCannotRead;
        }
    }
    return status;
}

int pack(const QString& folder, const QString& path, QTextStream& err) {
    if (!QFileInfo(folder).isDir()) {
        err << "tavora-data pak: " << folder << ": no such folder\n";
        return kCannotRead;
    }
    // An old archive inside the folder it is made from is not packed into itself.
    const QString target = QFileInfo(path).absoluteFilePath();
    PakWriter writer;
    QSet<QString> names;  // upper-cased, to refuse names that differ only in case
    for (const QString& name : listFiles(folder, QStringLiteral("*"))) {
        QFile file(QDir(folder).filePath(name));
        // Absolute paths are compared, so the archive is recognised however the folder and the
        // path were spelled.
        if (QFileInfo(file).absoluteFilePath() == target) {
            continue;
        }
        const QString key = upperThroughWindows1250(name);
        // Unlike extract, pack treats a case clash as an error and stops with nothing saved.
        if (names.contains(key)) {
            err << "tavora-data pak: " << file.fileName()
                << ": another file has the same name in other letter case; the game "
                   "would read only one of them\n";
            return kCannotRead;
        }
        names.insert(key);
        if (!file.open(QIODevice::ReadOnly)) {
            err << "tavora-data pak: " << file.fileName() << ": cannot read: " << file.errorString()
                << '\n';
            return kCannotRead;
        }
        // The size is checked before readAll, so a file too large for an entry is never loaded.
        if (file.size() > pak::kMaxEntrySize) {
            err << "tavora-data pak: " << file.fileName() << ": " << file.size()
                << " bytes, more than the " << pak::kMaxEntrySize << " an entry may hold\n";
            return kCannotRead;
        }
        const QByteArray data = file.readAll();
        // readAll gives no failure sign of its own, so the device error is checked after it.
        if (file.error() != QFileDevice::NoError) {
            err << "tavora-data pak: " << file.fileName() << ": cannot read: " << file.errorString()
                << '\n';
            return kCannotRead;
        }
        // Every failure in this loop returns at once, before save, so no archive is written.
        if (!writer.addEntry(name, data)) {
            err << "tavora-data pak: " << file.fileName() << ": " << writer.errorString() << '\n';
            return kCannotRead;
        }
    }
    // The writer holds every entry, and the archive file is written only here.
    if (!writer.save(path)) {
        err << "tavora-data pak: " << writer.errorString() << '\n';
        return kCannotRead;
    }
    return kOk;
}

}  // namespace

int runPak(const QStringList& args, QTextStream& out, QTextStream& err) {
    // A help flag anywhere in the arguments wins. No arguments at all is a wrong call, with the
    // usage sent to stderr.
    if (args.isEmpty() || args.contains(u"--help") || args.contains(u"-h")) {
        QTextStream& stream = args.isEmpty() ? err : out;
        stream << kUsage;
        return args.isEmpty() ? kCannotRead : kOk;
    }
    const QString& action = args.first();
    // Each action needs an exact number of arguments: list takes the archive, extract takes the
    // archive then the folder, and pack takes the folder then the archive.
    if (action == u"list" && args.size() == 2) {
        return list(args[1], out, err);
    }
    if (action == u"extract" && args.size() == 3) {
        return extract(args[1], args[2], err);
    }
    if (action == u"pack" && args.size() == 3) {
        return pack(args[1], args[2], err);
    }
    // A known action with the wrong count gets its own message, distinct from an unknown action.
    // Both end with status 2.
    if (action == u"list" || action == u"extract" || action == u"pack") {
        err << "tavora-data pak " << action << ": wrong number of arguments\n";
    } else {
        err << "tavora-data pak: unknown action '" << action << "'\n";
    }
    err << "See 'tavora-data pak --help'.\n";
    return kCannotRead;
}

}  // namespace tavora::tool
