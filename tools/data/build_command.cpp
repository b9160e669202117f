/*
 * Runs the data tool's build command. It refuses a description whose file or value count is too
 * large for the game, parses the JSON and reads its kind. Then it hands the description to the
 * package, players or statistics builder, whose exit status it returns. A SAX pass with
 * ValueCounter must come before the full parse, so an oversized description is never built in
 * memory. readableByTheGame separately checks a finished file's bytes against the game's size
 * limit.
 */
#include <QFile>

#include "data/xml_document.h"
#include "tools/data/commands.h"
#include "tools/data/description_reader.h"

namespace tavora::tool {
namespace {

// Counts the values of a JSON text without keeping them, and stops past a
// limit, so that a huge description is refused before it is built in memory.
class ValueCounter : public nlohmann::json_sax<json> {
public:
    explicit ValueCounter(size_t limit) : m_limit(limit) {}
    // Only true once count() has run past the limit. The parse then stops, so m_count ends at
    // exactly limit + 1.
    bool tooMany() const { return m_count > m_limit; }

    bool null() override { return count(); }
    bool boolean(bool) override { return count(); }
    bool number_integer(number_integer_t) override { return count(); }
    bool number_unsigned(number_unsigned_t) override { return count(); }
    bool number_float(number_float_t, const string_t&) override { return count(); }
    bool string(string_t&) override { return count(); }
    bool binary(binary_t&) override { return count(); }
    bool start_object(size_t) override { return count(); }
    // Keys and the ends of objects and arrays are not values, so they return true uncounted; an
    // object or array counts once, at its start.
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return count(); }
    bool end_array() override { return true; }
    // Returning false ends the SAX pass quietly on malformed text. tooMany then stays false and
    // json::parse below reports the text as not JSON.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;  // the real parse below tells it
    }

private:
    // Increment first, then compare. With limit 3, the fourth value makes m_count 4 and returns
    // false, which aborts the parse.
    bool count() { return ++m_count <= m_limit; }

    size_t m_limit;
    size_t m_count = 0;
};

}  // namespace

bool readableByTheGame(const QByteArray& bytes, const QString& outPath, QTextStream& err,
                       qsizetype limit) {
    // A file of exactly limit bytes still passes.
    if (bytes.size() <= limit) {
        return true;
    }
    err << "tavora-data: " << outPath << " would be " << bytes.size()
        << " bytes; the game reads no data file larger than " << limit
        << " bytes, so nothing was written\n";
    return false;
}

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
        "A row is ten characters, 'a'..'j' for a piece and 'k' for a cell outside the\n"
        "board; a row starting with 'm', 'n', 'p', 's' or 'u' lies wholly outside. Texts\n"
        "must fit Windows-1250 and numbers 32 bits; a member that is missing or of\n"
        "another type is refused, named by its JSON pointer (\"/players/2/time\").\n"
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
    // A file over 64 MiB is refused before reading, with the same message as one that cannot be
    // opened.
    constexpr qint64 kMaxDescription = 64 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDescription) {
        err << "tavora-data: cannot read " << args[0] << '\n';
        return 2;
    }
    const std::string text = file.readAll().toStdString();
    // A description has about one value per element of the file it makes, and
    // each element takes more than 40 bytes of that file; one with more values
    // than the XML reader takes elements makes a file too large to read, and
    // building it in memory could take gigabytes.
    ValueCounter counter(kMaxXmlNodes);
    // The result is ignored on purpose: an overflow and a syntax error both stop the pass, and
    // only tooMany() is checked here.
    json::sax_parse(text, &counter);
    if (counter.tooMany()) {
        err << "tavora-data: " << args[0] << " holds more than " << kMaxXmlNodes
            << " values; the game reads no data file that large\n";
        return 2;
    }
    // With exceptions off, invalid text gives a discarded value instead of throwing.
    const json description = json::parse(text, nullptr, false);
    if (description.is_discarded()) {
        err << "tavora-data: " << args[0] << " is not JSON\n";
        return 2;
    }
    DescriptionReader read;
    // The empty pointer names the root object. The kind is trusted only after read.ok() shows it
    // was read.
    const QString kind = read.text(description, "", "kind");
    if (!read.ok()) {
        err << "tavora-data: not a description: " << read.error() << '\n';
        return 2;
    }
    // Each builder gets the whole description and the OUT path, and its result becomes the exit
    // status.
    if (kind == u"package") {
        return buildPackage(description, args[1], err);
    }
    if (kind == u"players") {
        return buildPlayers(description, args[1], err);
    }
    if (kind == u"statistics") {
        return buildStatistics(description, args[1], err);
    }
    // Any other kind, including an empty string, exits with status 2.
    err << "tavora-data: unknown kind \"" << kind
        << "\" (expected \"package\", \"players\" or \"statistics\")\n";
    return 2;
}

}  // namespace tavora::tool
