/*
 * Builds and checks package files. Boards arrive either as a JSON description through
 * packageFromJson, used by buildPackage, or as board text parsed by parseBoardText in
 * runPackPackage. Both paths end in write, which refuses texts that Windows-1250 cannot hold, then
 * bytes that readableByTheGame rejects, and only then calls writePackage. runValidate reads each
 * package named, gathers every problem it finds in it and prints one line per problem. Its status
 * is the worst seen over all files.
 */
#include <QFile>
#include <QFileInfo>
#include <nlohmann/json.hpp>

#include "data/board_text.h"
#include "data/package_file.h"
#include "data/text_codec.h"
#include "tools/data/commands.h"
#include "tools/data/description_reader.h"

namespace tavora::tool {
namespace {

// kCannot covers unreadable or unwritable files and wrong calls; kProblems means the input was
// read but found faulty.
constexpr int kOk = 0;
constexpr int kProblems = 1;
constexpr int kCannot = 2;

// Board sources and JSON descriptions are small; a bigger file is a mistake.
constexpr qint64 kMaxSourceSize = 16 * 1024 * 1024;

// The size the open file reports is checked before any byte is read, so an oversized file is never
// loaded.
bool readSource(const QString& path, QByteArray& bytes, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "tavora-data: cannot read " << path << ": " << file.errorString() << '\n';
        return false;
    }
    if (file.size() > kMaxSourceSize) {
        err << "tavora-data: " << path << " is larger than 16 MiB\n";
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Names and rows must survive the trip through Windows-1250 unchanged.
bool encodable(const StoredPackage& package, QTextStream& err) {
    QStringList texts{package.name, package.author};
    for (const StoredBoard& board : package.boards) {
        texts.append(board.name);
    }
    for (const QString& text : texts) {
        if (!isWindows1250Encodable(text)) {
            err << "tavora-data: \"" << text
                << "\" holds characters a package cannot store (Windows-1250)\n";
            return false;
        }
    }
    return true;
}

// Every failure returns 2. The encoding and readability checks run before writePackage, so a
// refused package writes nothing.
int write(const QString& out, const StoredPackage& package, QTextStream& err) {
    if (!encodable(package, err)) {
        return kCannot;
    }
    if (!readableByTheGame(storedPackageBytes(package), out, err)) {
        return kCannot;
    }
    QString error;
    if (!writePackage(out, package, &error)) {
        err << "tavora-data: cannot write " << out << ": " << error << '\n';
        return kCannot;
    }
    return kOk;
}

}  // namespace

// Reads name, author and then each board in order. Each board must hold exactly kGridRows rows,
// and each row is checked with storedRowProblem. After any failure the remaining boards are not
// read and the result is discarded.
std::optional<StoredPackage> packageFromJson(const json& description, QString& error) {
    DescriptionReader read;
    StoredPackage package;
    package.name = read.text(description, "", "name");
    package.author = read.text(description, "", "author");
    const json* boards = read.array(description, "", "boards");
    for (size_t i = 0; boards != nullptr && read.ok() && i < boards->size(); ++i) {
        const std::string at = "/boards/" + std::to_string(i);
        const json& board = (*boards)[i];
        StoredBoard stored;
        stored.name = read.text(board, at, "name");
        const json* rows = read.array(board, at, "rows");
        // A wrong count marks the reader failed. That ends the row loop below before any row is
        // read, so (*rows)[r] is never reached past a short array. The message reads, for example,
        // "holds 9 rows; a board has ten".
        if (rows != nullptr && rows->size() != kGridRows) {
            read.fail(at + "/rows",
                      QStringLiteral("holds %1 rows; a board has ten").arg(rows->size()));
        }
        for (size_t r = 0; read.ok() && r < kGridRows; ++r) {
            const std::string rowAt = at + "/rows/" + std::to_string(r);
            stored.rows[r] = read.text((*rows)[r], rowAt);
            // A row's problem is reported only when its text was read, so one fault is not named
            // twice.
            if (const QString problem = storedRowProblem(stored.rows[r]);
                read.ok() && !problem.isEmpty()) {
                read.refuse(rowAt, (*rows)[r], problem);
            }
        }
        package.boards.push_back(std::move(stored));
    }
    if (!read.ok()) {
        error = read.error();
        return std::nullopt;
    }
    package.declaredCount = static_cast<int32_t>(package.boards.size());
    return package;
}

int runPackPackage(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data pack-package OUT.dat --name NAME --author AUTHOR BOARDS.txt\n"
        "Packs boards written as text into a package file the game reads.\n"
        "BOARDS.txt holds boards separated by blank lines; each board is a line\n"
        "'= Board name' followed by ten lines of ten characters: 'a'..'j' for the\n"
        "piece covering the cell, '.' for a cell outside the board. Every piece's\n"
        "cells must touch side by side.\n"
        "Exit status: 0 packed; 1 the boards have problems (listed with their\n"
        "line numbers, nothing written); 2 a file cannot be read or written, or a\n"
        "wrong call.\n";
    if (wantsHelp(args)) {
        out << kUsage;
        return kOk;
    }
    QStringList rest = args;
    QString name;
    QString author;
    QStringList positional;
    // Options may stand anywhere, and a later --name or --author replaces an earlier one. Every
    // other argument is positional: the output file first, the board text second.
    while (!rest.isEmpty()) {
        const QString arg = rest.takeFirst();
        if (arg == QLatin1String("--name") || arg == QLatin1String("--author")) {
            if (rest.isEmpty()) {
                err << kUsage;
                return kCannot;
            }
            (arg == QLatin1String("--name") ? name : author) = rest.takeFirst();
        } else {
            positional.append(arg);
        }
    }
    // The author may be empty but the name may not.
    if (positional.size() != 2 || name.isEmpty()) {
        err << kUsage;
        return kCannot;
    }
    QByteArray bytes;
    if (!readSource(positional[1], bytes, err)) {
        return kCannot;
    }
    // The source is decoded as UTF-8. Any problem is printed as path:line: message, with status 1
    // and nothing written.
    const BoardText text = parseBoardText(QString::fromUtf8(bytes));
    if (!text.ok()) {
        for (const BoardTextProblem& problem : text.problems) {
            err << positional[1] << ':' << problem.line << ": " << problem.message << '\n';
        }
        return kProblems;
    }
    StoredPackage package;
    package.name = name;
    package.author = author;
    package.boards = text.boards;
    return write(positional[0], package, err);
}

int runValidate(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data validate FILE...\n"
        "Checks package files as the game does at start and, beyond that, every\n"
        "board: ten rows of ten letters the game reads as meant, at least one\n"
        "piece, every piece's cells connected, a stored number of boards equal to\n"
        "the boards present, and names that decipher.\n"
        "Prints one line per problem. Exit status: 0 no problem; 1 problems; 2 a\n"
        "file cannot be read or a wrong call.\n";
    if (wantsHelp(args)) {
        out << kUsage;
        return kOk;
    }
    if (args.isEmpty()) {
        err << kUsage;
        return kCannot;
    }
    int status = kOk;
    // Each file is checked on its own. One that cannot be read sets status 2, and the loop goes on
    // with the next.
    for (const QString& path : args) {
        QString error;
        const std::optional<StoredPackage> package = readStoredPackage(path, &error);
        if (!package) {
            err << "tavora-data: cannot read " << path << ": " << error << '\n';
            status = kCannot;
            continue;
        }
        QStringList problems;
        // checkPackageFile gives the game's own start check, which is separate from the finer
        // checks below.
        if (!checkPackageFile(path)) {
            problems.append(
                QStringLiteral("the game leaves it out as damaged (its number of "
                               "boards is missing, not a number or not positive)"));
        }
        // The game reads these as empty; rows are told with their boards.
        for (const UnreadableValue& value : package->unreadable) {
            if (value.element == u"NameZ") {
                problems.append(QStringLiteral(
                    "its name (NameZ) cannot be deciphered: the game shows the package "
                    "without a name and cannot find a player's package by it"));
            } else if (value.element == u"Autor") {
                problems.append(QStringLiteral("its author (Autor) cannot be deciphered"));
            } else if (value.element == u"Nm") {
                problems.append(
                    QStringLiteral("board %1: its name cannot be deciphered").arg(value.record));
            }
        }
        // declaredCount is optional. When the file stores no count, this comparison is skipped.
        if (package->declaredCount &&
            *package->declaredCount != static_cast<int32_t>(package->boards.size())) {
            problems.append(QStringLiteral("it says it holds %1 boards but holds %2")
                                .arg(*package->declaredCount)
                                .arg(package->boards.size()));
        }
        // Board numbers in these messages count from 0, as i does.
        for (size_t i = 0; i < package->boards.size(); ++i) {
            for (const QString& problem : storedBoardProblems(package->boards[i])) {
                problems.append(QStringLiteral("board %1 (\"%2\"): %3")
                                    .arg(i)
                                    .arg(package->boards[i].name, problem));
            }
        }
        for (const QString& problem : problems) {
            out << path << ": " << problem << '\n';
        }
        if (!problems.isEmpty() && status == kOk) {
            status = kProblems;
        }
    }
    return status;
}

// A description that cannot be read gives status 2. Otherwise the package goes through the same
// checks in write as pack-package.
int buildPackage(const json& description, const QString& outPath, QTextStream& err) {
    QString error;
    const std::optional<StoredPackage> package = packageFromJson(description, error);
    if (!package) {
        err << "tavora-data: not a package description: " << error << '\n';
        return kCannot;
    }
    return write(outPath, *package, err);
}

}  // namespace tavora::tool
