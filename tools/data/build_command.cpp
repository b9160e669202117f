#include <QFile>

#include "tools/data/commands.h"

namespace tavora::tool {

int runBuild(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data build JSON OUT\n"
        "Writes a data file from its JSON description, in the form dump prints:\n"
        "  {\"kind\":\"package\",\"name\":...,\"author\":...,\n"
        "   \"boards\":[{\"name\":...,\"rows\":[ten stored row texts]}]}\n"
        "  {\"kind\":\"players\",\"players\":[{\"name\",\"package\",\"board\",\"time\",\n"
        "   \"date\"}],\"last\":...}\n"
        "  {\"kind\":\"statistics\",\"entries\":[{\"package\",\"player\",\"time\",\"date\"}],\n"
        "   \"last\":...}\n"
        "Dates are written as given, as the stored text. A players or statistics file\n"
        "comes out byte for byte as the game writes the same values.\n"
        "Exit status: 0 written; 2 the description cannot be read or is not one of\n"
        "these kinds, or OUT cannot be written.\n";
    if (wantsHelp(args)) {
        out << kUsage;
        return 0;
    }
    if (args.size() != 2) {
        err << kUsage;
        return 2;
    }
    QFile file(args[0]);
    constexpr qint64 kMaxDescription = 64 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDescription) {
        err << "tavora-data: cannot read " << args[0] << '\n';
        return 2;
    }
    const json description = json::parse(file.readAll().toStdString(), nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        err << "tavora-data: " << args[0] << " is not JSON\n";
        return 2;
    }
    const std::string kind = description.value("kind", std::string());
    if (kind == "package") {
        return buildPackage(description, args[1], err);
    }
    if (kind == "players") {
        return buildPlayers(description, args[1], err);
    }
    if (kind == "statistics") {
        return buildStatistics(description, args[1], err);
    }
    err << "tavora-data: unknown kind \"" << QString::fromStdString(kind)
        << "\" (expected \"package\", \"players\" or \"statistics\")\n";
    return 2;
}

}  // namespace tavora::tool
