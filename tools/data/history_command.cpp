/*
 * Prints a history file as JSON or CSV, one row per stored solve. runHistory first loads the file
 * as an XML document only to refuse a file that cannot be read or has no Historia element (status
 * 2). It then reads the entries with readHistory and walks the reported unreadable values
 * alongside them, nulling each matching value and collecting its JSON pointer. Every entry is
 * first built as JSON, so both formats share the same values. JSON goes out one entry at a time
 * through JsonStream, and CSV takes its columns in kFields order.
 */
#include <algorithm>

#include "data/history_file.h"
#include "data/xml_document.h"
#include "tools/data/commands.h"
#include "tools/data/json_stream.h"

namespace tavora::tool {
namespace {

// Exit statuses as the usage text names them: whole file read, damaged but partly printed, and not
// readable or not a history file.
constexpr int kOk = 0;
constexpr int kDamaged = 1;
constexpr int kCannot = 2;

constexpr const char kUsage[] =
    "Usage: tavora-data history FILE [--csv]\n"
    "Prints the history file (Historia.dat), one row per solved board, oldest first:\n"
    "as JSON {\"kind\":\"history\",\"solves\":[{\"player\",\"random\",\"package\",\"board\",\n"
    "\"boardName\",\"seconds\",\"date\"}]}, or with --csv as comma-separated values\n"
    "with a heading line. \"board\" is the board's number in its package, from 1;\n"
    "\"random\" is true for a board drawn at random, which has no player (empty);\n"
    "\"date\" is the local date and time of the solve, yyyy-MM-ddTHH:mm:ss.\n"
    "Every entry the file holds is printed, past damaged ones. A value that cannot\n"
    "be read is null in JSON (its JSON pointer listed in \"damaged\") and empty in\n"
    "CSV.\n"
    "Exit status: 0 read whole; 1 damaged (what could be read is printed, the\n"
    "reason on stderr); 2 the file cannot be read or is no history file.\n";

// The JSON key of each value an entry stores, by its element.
struct Field {
    const char* element;
    const char* key;
};
// This order is the CSV heading and column order. It also lists every element whose unreadable
// value can be nulled in an entry.
constexpr Field kFields[] = {
    {"Gracz", "player"},    {"Losowa", "random"}, {"Zestaw", "package"}, {"Plansza", "board"},
    {"Nazwa", "boardName"}, {"Czas", "seconds"},  {"Date", "date"},
};

// Linear search of kFields. An element not listed there gives nullptr, and runHistory then drops
// that unreadable value without nulling anything or adding a pointer.
const char* keyOf(const QString& element) {
    for (const Field& field : kFields) {
        if (element == QLatin1String(field.element)) {
            return field.key;
        }
    }
    return nullptr;
}

// board is shifted to count from 1, as the usage promises: a boardIndex of 0 prints as 1.
json entryToJson(const HistoryRecord& record) {
    return {{"player", record.playerName.toStdString()},           {"random", record.random},
            {"package", record.packageName.toStdString()},         {"board", record.boardIndex + 1},
            {"boardName", record.boardName.toStdString()},         {"seconds", record.seconds},
            {"date", historyDateText(record.solved).toStdString()}};
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text) {
    // Text with no comma, quote, CR or LF is written bare. Otherwise embedded quotes are doubled
    // and the whole is wrapped, so a"b becomes "a""b".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// An unreadable value is null here and becomes an empty cell. Strings are quoted as needed,
// booleans become true or false, and numbers keep their JSON text.
QString csvValue(const json& value) {
    if (value.is_null()) {
        return {};
    }
    if (value.is_string()) {
        return csvField(QString::fromStdString(value.get<std::string>()));
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    }
    return QString::fromStdString(value.dump());
}

}  // namespace

int runHistory(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (wantsHelp(args)) {
        out << kUsage;
        return kOk;
    }
    QStringList rest = args;
    // --csv may stand anywhere, any number of times. removeAll strips every copy, so only FILE
    // should remain.
    const bool csv = rest.removeAll(QStringLiteral("--csv")) > 0;
    if (rest.size() != 1) {
        err << kUsage;
        return kCannot;
    }
    const QString& path = rest.first();
    {
        XmlDocument document;
        document.loadFromFile(path);
        const XmlLoadStatus status = document.loadStatus();
        if (status == XmlLoadStatus::FileMissing || status == XmlLoadStatus::CannotRead ||
            status == XmlLoadStatus::TooLarge) {
            err << "tavora-data: cannot read " << path << ": " << document.loadError() << '\n';
            return kCannot;
        }
        // A file whose root has no Historia child is refused with status 2 rather than printed as
        // a damaged history.
        if (document.root().childByName(QStringLiteral("Historia")) == nullptr) {
            err << "tavora-data: " << path << " is no history file (no Historia element)\n";
            return kCannot;
        }
    }

    HistoryList history;
    const RecordFileRead read = readHistory(path, history, RecordFileReading::Everything);
    std::vector<UnreadableValue> unreadable = read.unreadable;
    // The stable sort keeps file order among the values of one record and puts values with a
    // negative record, which belong to no entry, first. find_if then skips those, so next starts
    // at the first value of entry 0 or later.
    std::stable_sort(
        unreadable.begin(), unreadable.end(),
        [](const UnreadableValue& a, const UnreadableValue& b) { return a.record < b.record; });
    auto next = std::find_if(unreadable.begin(), unreadable.end(),
                             [](const UnreadableValue& value) { return value.record >= 0; });
    std::vector<std::string> pointers;

    // The entries read are those the file holds up to the first one missing,
    // so an entry's place in the list is its record number.
    JsonStream stream(out);
    if (csv) {
        QStringList heading;
        for (const Field& field : kFields) {
            heading << QString::fromLatin1(field.key);
        }
        out << heading.join(u',') << "\r\n";
    } else {
        stream.beginObject();
        stream.key("kind").value("history");
        stream.key("solves").beginArray();
    }
    for (size_t i = 0; i < history.size(); ++i) {
        json entry = entryToJson(history[i]);
        // The list is sorted and i only grows, so each value is visited once. Values whose record
        // lies beyond the last entry read are never reached.
        for (; next != unreadable.end() && next->record == static_cast<qsizetype>(i); ++next) {
            if (const char* key = keyOf(next->element)) {
                entry[key] = nullptr;
                // For example, an unreadable Czas in the fourth entry gives /solves/3/seconds.
                pointers.push_back("/solves/" + std::to_string(i) + '/' + key);
            }
        }
        // Each CSV line, the heading included, ends in CRLF.
        if (csv) {
            QStringList row;
            for (const Field& field : kFields) {
                row << csvValue(entry[field.key]);
            }
            out << row.join(u',') << "\r\n";
        } else {
            stream.value(entry);
        }
    }
    // The solves array is closed first. The damaged array is added only when some value was
    // nulled, and then the outer object is closed.
    if (!csv) {
        stream.end();
        if (!pointers.empty()) {
            stream.key("damaged").beginArray();
            for (const std::string& pointer : pointers) {
                stream.value(pointer);
            }
            stream.end();
        }
        stream.end();
        out << '\n';
    }
    if (!read.damaged()) {
        return kOk;
    }
    // stdout is flushed first, so the printed part comes before the stderr message when both reach
    // one terminal.
    out.flush();
    err << "tavora-data: " << path << " is damaged (" << read.problem
        << "); the part read is shown\n";
    return kDamaged;
}

}  // namespace tavora::tool
