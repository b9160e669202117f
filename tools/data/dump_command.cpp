/*
 * Runs the dump sub-command, which prints a data file as JSON with its values deciphered. runDump
 * loads the file as XML once and picks its kind from a child element of the root. An unrecognised
 * tree is printed straight away through writeNode. For a package, players or statistics file,
 * runDump drops that document and passes the path to a reader for that kind. Each of these streams
 * JSON through JsonStream while filling a Damage record. finish closes the JSON and turns that
 * record into the exit status.
 */
#include <QFileInfo>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/field_cipher.h"
#include "data/package_file.h"
#include "data/players_file.h"
#include "data/statistics_file.h"
#include "data/xml_document.h"
#include "tools/data/commands.h"
#include "tools/data/json_stream.h"

namespace tavora::tool {
namespace {

// These are the exit statuses named in the usage; kDamaged still prints the part that was read.
constexpr int kOk = 0;
constexpr int kDamaged = 1;
constexpr int kCannot = 2;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// What a dump found wrong: the problems in file order (the first one is
// told on stderr) and the JSON pointers of the values that could not be read.
struct Damage {
    // Can hold entries while pointers is empty, for instance an empty row that was read or a board
    // count that does not match; only the first entry reaches stderr.
    QStringList problems;
    // Each entry becomes one element of the output's "damaged" array.
    std::vector<std::string> pointers;
};

// Ends a dump: the "damaged" list when there is one, the closing brace, and
// the status with its one-line reason.
int finish(JsonStream& stream, const Damage& damage, const QString& path, QTextStream& out,
           QTextStream& err) {
    // The "damaged" member appears only when some value could not be read, so a file with only
    // count or empty-row problems has none.
    if (!damage.pointers.empty()) {
        stream.key("damaged").beginArray();
        for (const std::string& pointer : damage.pointers) {
            stream.value(pointer);
        }
        stream.end();
    }
    // Closes the top-level object the caller opened; any list the caller opened must already be
    // closed.
    stream.end();
    out << '\n';
    if (damage.problems.isEmpty()) {
        return kOk;
    }
    // out is flushed before err is written, so the printed JSON is out before the message.
    out.flush();
    err << "tavora-data: " << path << " is damaged (" << damage.problems.first()
        << "); the part read is shown\n";
    return kDamaged;
}

// The unreadable values sorted by their record, so that a record's own are
// found by walking along with the records.
std::vector<UnreadableValue> byRecord(std::vector<UnreadableValue> values) {
    // stable_sort keeps the file order within one record and puts negative records, the file's own
    // values, before record 0.
    std::stable_sort(
        values.begin(), values.end(),
        [](const UnreadableValue& a, const UnreadableValue& b) { return a.record < b.record; });
    return values;
}

// --- Packages --------------------------------------------------------------

int dumpPackage(const QString& path, const QString& loadProblem, QTextStream& out,
                QTextStream& err) {
    QString error;
    // The package is read again with its own reader. A fault from the XML load, passed in as
    // loadProblem, becomes the first problem.
    const std::optional<StoredPackage> package = readStoredPackage(path, &error);
    if (!package) {
        err << "tavora-data: cannot read " << path << ": " << error << '\n';
        return kCannot;
    }
    Damage damage;
    if (!loadProblem.isEmpty()) {
        damage.problems.append(loadProblem);
    }
    // The boards shown are those the game reads: as many as the package says
    // it holds. When that number is of no use, every board present is shown.
    const size_t present = package->boards.size();
    const std::optional<int32_t> count = package->declaredCount;
    // A missing count, or one of zero or less, is unusable: every board present is shown and
    // "/boards" is marked damaged.
    const bool countUsable = count && *count > 0;
    // With 5 boards present, Il 3 shows 3 and Il 0 shows all 5; with 2 present, Il 4 shows 2.
    const size_t shown = countUsable ? std::min(present, static_cast<size_t>(*count)) : present;
    if (!countUsable) {
        damage.pointers.push_back("/boards");
        damage.problems.append(
            count ? QStringLiteral("its number of boards (Il) is %1, so the game leaves the "
                                   "package out")
                        .arg(*count)
                  : QStringLiteral("its number of boards (Il) cannot be read, so the game "
                                   "leaves the package out"));
    } else if (static_cast<size_t>(*count) > present) {
        // Too few boards is a problem without a pointer, because the missing boards are not shown
        // at all.
        damage.problems.append(
            QStringLiteral("it says it holds %1 boards but holds %2, so the game fails at "
                           "board %2")
                .arg(*count)
                .arg(present));
    } else if (static_cast<size_t>(*count) < present) {
        damage.problems.append(
            QStringLiteral("it holds %1 boards but says it holds %2; the game reads, and this "
                           "shows, only the first %2")
                .arg(present)
                .arg(*count));
    }

    // next advances along with the boards, so isUnreadable scans only the current record's entries
    // rather than the whole list.
    const std::vector<UnreadableValue> unreadable = byRecord(package->unreadable);
    auto next = unreadable.begin();
    // Correct only once next has reached the record asked about; for the package's own values
    // (record -1), next is still at the start, where the sort put them.
    const auto isUnreadable = [&](qsizetype record, const QString& element) {
        for (auto it = next; it != unreadable.end() && it->record == record; ++it) {
            if (it->element == element) {
                return true;
            }
        }
        return false;
    };
    // Answers the plain value, or records the pointer and a problem and answers null when the
    // element is listed as unreadable.
    const auto text = [&](qsizetype record, const QString& element, const QString& value,
                          const std::string& pointer, const QString& what) -> json {
        if (!isUnreadable(record, element)) {
            return utf8(value);
        }
        damage.pointers.push_back(pointer);
        damage.problems.append(what + QStringLiteral(" cannot be deciphered"));
        // nullptr becomes a JSON null, the form the usage promises for a value that cannot be
        // read.
        return nullptr;
    };

    JsonStream stream(out);
    stream.beginObject();
    stream.key("kind").value("package");
    stream.key("name").value(text(-1, QStringLiteral("NameZ"), package->name, "/name",
                                  QStringLiteral("the package's name (NameZ)")));
    stream.key("author").value(text(-1, QStringLiteral("Autor"), package->author, "/author",
                                    QStringLiteral("the author (Autor)")));
    stream.key("boards").beginArray();
    for (size_t i = 0; i < shown; ++i) {
        const auto record = static_cast<qsizetype>(i);
        // Skips the package's own entries and those of earlier boards before board i is looked at.
        while (next != unreadable.end() && next->record < record) {
            ++next;
        }
        const StoredBoard& board = package->boards[i];
        const std::string at = "/boards/" + std::to_string(i);
        // Each board is built as a whole json value and streamed at once, unlike the outer object,
        // which is streamed piece by piece.
        json shownBoard = json::object();
        shownBoard["name"] = text(record, QStringLiteral("Nm"), board.name, at + "/name",
                                  QStringLiteral("the name of board %1").arg(i));
        json rows = json::array();
        for (size_t r = 0; r < board.rows.size(); ++r) {
            // Elements count from 1 while pointers count from 0: for r = 0 the element is W1 and
            // the pointer ends in "/rows/0".
            const QString element = QStringLiteral("W%1").arg(r + 1);
            const QString what = QStringLiteral("row %1 of board %2").arg(r + 1).arg(i);
            rows.push_back(
                text(record, element, board.rows[r], at + "/rows/" + std::to_string(r), what));
            // The game reads an empty row as a fault too.
            if (board.rows[r].isEmpty() && !isUnreadable(record, element)) {
                // Only readable rows are checked, since an unreadable one has already added its
                // own problem.
                damage.problems.append(what + QStringLiteral(" is missing or empty"));
            }
        }
        shownBoard["rows"] = std::move(rows);
        stream.value(shownBoard);
    }
    stream.end();
    return finish(stream, damage, path, out, err);
}

// --- Players and statistics files --------------------------------------------

// How one kind of record file shows: its list's key, and the JSON key of each
// value a record holds, by the element that stores it.
struct ListForm {
    const char* kind;
    const char* list;
    std::vector<std::pair<QString, const char*>> keys;

    // Answers null for an element with no JSON key; dumpList then adds no pointer for it.
    const char* keyOf(const QString& element) const {
        for (const auto& [name, key] : keys) {
            if (name == element) {
                return key;
            }
        }
        return nullptr;
    }
};

// Streams a record file: `records` JSON objects made by `recordAt`, with the
// unreadable values made null.
template <typename RecordAt>
int dumpList(const ListForm& form, size_t records, const RecordAt& recordAt, const QString& last,
             const RecordFileRead& read, const QString& path, QTextStream& out, QTextStream& err) {
    Damage damage;
    // The reader's own fault goes first, keeping the problems in file order.
    if (read.damaged()) {
        damage.problems.append(read.problem);
    }
    const std::string list = std::string("/") + form.list;
    const std::vector<UnreadableValue> unreadable = byRecord(read.unreadable);
    auto next = unreadable.begin();

    JsonStream stream(out);
    stream.beginObject();
    stream.key("kind").value(form.kind);
    bool lastUnreadable = false;
    // Entries with a negative record belong to the file rather than to a record. Last is set aside
    // for the "last" member, and any other marks the list itself, whose number could not be read.
    for (; next != unreadable.end() && next->record < 0; ++next) {
        if (next->element == u"Last") {
            lastUnreadable = true;
        } else {
            damage.pointers.push_back(list);  // the number of records
        }
    }
    stream.key(form.list).beginArray();
    for (size_t i = 0; i < records; ++i) {
        json record = recordAt(i);
        const auto index = static_cast<qsizetype>(i);
        // Entries are consumed in record order, so each one is visited once; an element that keyOf
        // does not know is passed over without a pointer.
        for (; next != unreadable.end() && next->record == index; ++next) {
            if (const char* key = form.keyOf(next->element)) {
                // Replaces the value that recordAt produced with null.
                record[key] = nullptr;
                damage.pointers.push_back(list + '/' + std::to_string(i) + '/' + key);
            }
        }
        stream.value(record);
    }
    stream.end();
    // Last's unreadability was found before the list, but its pointer is added here, after those
    // of the records.
    if (lastUnreadable) {
        damage.pointers.push_back("/last");
        stream.key("last").value(nullptr);
    } else {
        stream.key("last").value(utf8(last));
    }
    return finish(stream, damage, path, out, err);
}

int dumpPlayers(const QString& path, QTextStream& out, QTextStream& err) {
    // Maps the file's element names to the JSON keys of the records that playerToJson builds, and
    // is built only once.
    static const ListForm kForm{"players",
                                "players",
                                {{QStringLiteral("Name"), "name"},
                                 {QStringLiteral("Zestaw"), "package"},
                                 {QStringLiteral("Plansza"), "board"},
                                 {QStringLiteral("Czas"), "time"},
                                 {QStringLiteral("Date"), "date"}}};
    StoredPlayers file;
    // The returned RecordFileRead carries the fault and the unreadable values that dumpList turns
    // into nulls and pointers; file holds the records that were read.
    const RecordFileRead read = readStoredPlayers(path, file, RecordFileReading::Everything);
    return dumpList(
        kForm, file.players.size(), [&](size_t i) { return playerToJson(file.players[i]); },
        file.last, read, path, out, err);
}

int dumpStatistics(const QString& path, QTextStream& out, QTextStream& err) {
    static const ListForm kForm{"statistics",
                                "entries",
                                {{QStringLiteral("Zestaw"), "package"},
                                 {QStringLiteral("Gracz"), "player"},
                                 {QStringLiteral("Czas"), "time"},
                                 {QStringLiteral("Date"), "date"}}};
    StoredStatistics file;
    const RecordFileRead read = readStoredStatistics(path, file, RecordFileReading::Everything);
    return dumpList(
        kForm, file.entries.size(),
        [&](size_t i) { return statisticsEntryToJson(file.entries[i]); }, file.last, read, path,
        out, err);
}

// --- Any other XML file --------------------------------------------------------

// {"name", "value", "children"} with the value deciphered. A value that does
// not decipher is null, with its stored text beside it; comments and
// declarations say so and keep their text as it is. Recursive: the loader
// refuses nesting deeper than kMaxXmlDepth.
void writeNode(JsonStream& stream, const XmlNode& node) {
    stream.beginObject();
    stream.key("name").value(utf8(node.name()));
    // Comments and declarations keep their raw text and get a "kind" member; only elements are
    // deciphered.
    if (node.kind() != XmlNodeKind::Element) {
        stream.key("kind").value(node.kind() == XmlNodeKind::Comment ? "comment" : "declaration");
        stream.key("value").value(utf8(node.text()));
    } else if (node.text().isEmpty()) {
        stream.key("value").value("");
    } else if (const std::optional<QString> plain = tryDecipherField(node.text())) {
        stream.key("value").value(utf8(*plain));
    } else {
        // The stored text is kept beside the null, so the file's content stays in the output.
        stream.key("value").value(nullptr);
        stream.key("stored").value(utf8(node.text()));
    }
    if (node.attributeCount() > 0) {
        stream.key("attributes").beginArray();
        for (const XmlAttribute& attribute : node.attributes()) {
            stream.value({{"name", utf8(attribute.name)}, {"value", utf8(attribute.value)}});
        }
        stream.end();
    }
    if (!node.cdata().isEmpty()) {
        stream.key("cdata").value(utf8(node.cdata()));
    }
    stream.key("children").beginArray();
    for (qsizetype i = 0; i < node.childCount(); ++i) {
        writeNode(stream, *node.child(i));
    }
    stream.end();
    stream.end();
}

// Other covers any XML file whose root holds none of the three recognised children.
enum class FileKind { Package, Players, Statistics, Other };

}  // namespace

int runDump(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data dump FILE\n"
        "Prints a data file as JSON with every value deciphered. A package prints as\n"
        "{\"kind\":\"package\",\"name\",\"author\",\"boards\":[{\"name\",\"rows\"}]},\n"
        "the form build takes; so do the players and statistics files:\n"
        "{\"kind\":\"players\",\"players\":[{\"name\",\"package\",\"board\",\"time\",\"date\"}],\n"
        "\"last\"} and {\"kind\":\"statistics\",\"entries\":[{\"package\",\"player\",\"time\",\n"
        "\"date\"}],\"last\"}, dates as stored. A package shows the boards the game reads\n"
        "(as many as it says it holds); a players or statistics file every record up to\n"
        "the number it states, past any damaged one. When that number cannot be read,\n"
        "every board or record present is shown. A value that cannot be read (it does\n"
        "not decipher, or a number is missing or no number) is null, and a \"damaged\"\n"
        "member lists the JSON pointers of such values (\"/players/2/time\"), and of\n"
        "the list itself when its number cannot be read; a missing text shows empty,\n"
        "as the game reads it.\n"
        "Any other file prints its XML tree: an array of {\"name\", \"value\",\n"
        "\"children\"} in document order; a value that cannot be deciphered is null, its\n"
        "stored text in \"stored\".\n"
        "Exit status: 0 read whole; 1 damaged: the game would refuse the file or lose\n"
        "a value (the part read is printed, the reason on stderr); 2 the file cannot\n"
        "be read.\n";
    // A help flag anywhere in the arguments wins over a wrong count.
    if (wantsHelp(args)) {
        out << kUsage;
        return kOk;
    }
    if (args.size() != 1) {
        err << kUsage;
        return kCannot;
    }
    const QString& path = args.first();
    FileKind kind = FileKind::Other;
    QString loadProblem;
    {
        XmlDocument document;
        // A missing, unreadable or too large file stops here with status 2. A partial load still
        // yields a tree, and its fault is carried on as loadProblem.
        const bool whole = document.loadFromFile(path);
        const XmlLoadStatus status = document.loadStatus();
        if (status == XmlLoadStatus::FileMissing || status == XmlLoadStatus::CannotRead ||
            status == XmlLoadStatus::TooLarge) {
            err << "tavora-data: cannot read " << path << ": " << document.loadError() << '\n';
            return kCannot;
        }
        if (!whole) {
            loadProblem = document.loadError();
        }
        const XmlNode& root = document.root();
        // The order settles a root that holds several of these: Gracze wins over Statystyka, which
        // wins over Zestaw.
        if (root.childByName(QStringLiteral("Gracze")) != nullptr) {
            kind = FileKind::Players;
        } else if (root.childByName(QStringLiteral("Statystyka")) != nullptr) {
            kind = FileKind::Statistics;
        } else if (root.childByName(QStringLiteral("Zestaw")) != nullptr) {
            kind = FileKind::Package;
        } else {
            // The generic tree is printed here, while the document that holds its nodes still
            // exists.
            JsonStream stream(out);
            stream.beginArray();
            for (qsizetype i = 0; i < root.childCount(); ++i) {
                writeNode(stream, *root.child(i));
            }
            stream.end();
            out << '\n';
            if (!whole) {
                out.flush();
                err << "tavora-data: " << path << " is damaged (" << loadProblem
                    << "); the part read is shown\n";
                return kDamaged;
            }
            return kOk;
        }
    }
    // The document is gone by now: each kind reads the file again with its
    // own reader, so only one copy of it is ever in memory.
    switch (kind) {
        case FileKind::Players:
            return dumpPlayers(path, out, err);
        case FileKind::Statistics:
            return dumpStatistics(path, out, err);
        // Only Package reaches the default, since Other has already returned inside the block.
        default:
            return dumpPackage(path, loadProblem, out, err);
    }
}

}  // namespace tavora::tool
