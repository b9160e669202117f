#include <QFileInfo>
#include <nlohmann/json.hpp>

#include "data/field_cipher.h"
#include "data/package_file.h"
#include "data/players_file.h"
#include "data/statistics_file.h"
#include "data/xml_document.h"
#include "tools/data/commands.h"

namespace tavora::tool {
namespace {

// Keys stay in the order written: name, value, children.

std::string utf8(const QString& text) {
    return text.toStdString();
}

// {"name", "value", "children"} with the value deciphered. A value that does
// not decipher is null, with its stored text beside it; comments and
// declarations say so and keep their text as it is. Recursive: the loader
// refuses nesting deeper than kMaxXmlDepth.
json nodeToJson(const XmlNode& node) {
    json object = json::object();
    object["name"] = utf8(node.name());
    if (node.kind() != XmlNodeKind::Element) {
        object["kind"] = node.kind() == XmlNodeKind::Comment ? "comment" : "declaration";
        object["value"] = utf8(node.text());
    } else if (node.text().isEmpty()) {
        object["value"] = "";
    } else if (const std::optional<QString> plain = tryDecipherField(node.text())) {
        object["value"] = utf8(*plain);
    } else {
        object["value"] = nullptr;
        object["stored"] = utf8(node.text());
    }
    if (node.attributeCount() > 0) {
        json attributes = json::array();
        for (const XmlAttribute& attribute : node.attributes()) {
            attributes.push_back(
                {{"name", utf8(attribute.name)}, {"value", utf8(attribute.value)}});
        }
        object["attributes"] = std::move(attributes);
    }
    if (!node.cdata().isEmpty()) {
        object["cdata"] = utf8(node.cdata());
    }
    json children = json::array();
    for (qsizetype i = 0; i < node.childCount(); ++i) {
        children.push_back(nodeToJson(*node.child(i)));
    }
    object["children"] = std::move(children);
    return object;
}

}  // namespace

int runDump(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data dump FILE\n"
        "Prints a data file as JSON with every value deciphered. A package prints as\n"
        "{\"kind\":\"package\",\"name\",\"author\",\"boards\":[{\"name\",\"rows\"}]},\n"
        "the form build takes; so do the players and statistics files:\n"
        "{\"kind\":\"players\",\"players\":[{\"name\",\"package\",\"board\",\"time\",\"date\"}],\n"
        "\"last\"} and {\"kind\":\"statistics\",\"entries\":[{\"package\",\"player\",\"time\",\n"
        "\"date\"}],\"last\"}, dates as stored. Any other file prints its XML tree: an array of\n"
        "{\"name\", \"value\", \"children\"} in document order; a value that cannot be\n"
        "deciphered is null, its stored text in \"stored\".\n"
        "Exit status: 0 read whole; 1 damaged (the part read is printed);\n"
        "2 the file cannot be read.\n";
    if (wantsHelp(args)) {
        out << kUsage;
        return 0;
    }
    if (args.size() != 1) {
        err << kUsage;
        return 2;
    }
    const QString& path = args.first();
    XmlDocument document;
    const bool ok = document.loadFromFile(path);
    const XmlLoadStatus status = document.loadStatus();
    if (status == XmlLoadStatus::FileMissing || status == XmlLoadStatus::CannotRead ||
        status == XmlLoadStatus::TooLarge) {
        err << "tavora-data: cannot read " << path << ": " << document.loadError() << '\n';
        return 2;
    }
    // The players and statistics files print in the form build takes back.
    const auto printList = [&](const json& form, const ListFileRead& read) {
        out << QString::fromStdString(form.dump(2)) << '\n';
        if (read.damaged()) {
            out.flush();
            err << "tavora-data: " << path << " is damaged (" << read.problem
                << "); the part read is shown\n";
            return 1;
        }
        return 0;
    };
    if (document.root().childByName(QStringLiteral("Gracze")) != nullptr) {
        StoredPlayers players;
        const ListFileRead read = readStoredPlayers(path, players);
        return printList(playersToJson(players), read);
    }
    if (document.root().childByName(QStringLiteral("Statystyka")) != nullptr) {
        StoredStatistics statistics;
        const ListFileRead read = readStoredStatistics(path, statistics);
        return printList(statisticsToJson(statistics), read);
    }

    // A package prints in the form build takes back; anything else as its tree.
    std::optional<json> shown;
    if (document.root().childByName(QStringLiteral("Zestaw")) != nullptr) {
        if (const std::optional<StoredPackage> package = readStoredPackage(path)) {
            shown = packageToJson(*package);
        }
    }
    if (!shown) {
        json nodes = json::array();
        for (qsizetype i = 0; i < document.root().childCount(); ++i) {
            nodes.push_back(nodeToJson(*document.root().child(i)));
        }
        shown = std::move(nodes);
    }
    out << QString::fromStdString(shown->dump(2, ' ', false, json::error_handler_t::replace))
        << '\n';
    if (!ok) {
        out.flush();
        err << "tavora-data: " << path << " is damaged (" << document.loadError()
            << "); the part read is shown\n";
        return 1;
    }
    return 0;
}

}  // namespace tavora::tool
