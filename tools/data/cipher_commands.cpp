/*
 * Runs the digest, encipher and decipher sub-commands of the data tool, each of which takes one
 * text argument. oneArgument handles the help request and the argument count, and sets the exit
 * status that the caller returns. encodable refuses text that Windows-1250 cannot hold before
 * digest or encipher uses it. Decipher skips that check because its input is already a stored
 * form. When it cannot decipher, it still prints an empty line, so stdout matches how the game
 * reads such a value.
 */
#include "data/field_cipher.h"
#include "data/phrase_digest.h"
#include "data/text_codec.h"
#include "tools/data/commands.h"

namespace tavora::tool {
namespace {

// Every command here takes exactly one text; answers 2 after printing the
// usage when the call is wrong.
bool oneArgument(const QStringList& args, const char* usage, QTextStream& out, QTextStream& err,
                 int& status) {
    // Help is checked before the count, so "digest a b --help" prints the usage on out with status
    // 0 even though the count is wrong.
    if (wantsHelp(args)) {
        out << usage;
        status = 0;
        // false tells the caller to stop and return status; true leaves status as the caller set
        // it.
        return false;
    }
    // With no text, or with two such as "digest a b", the usage goes to err and status becomes 2.
    if (args.size() != 1) {
        err << usage;
        status = 2;
        return false;
    }
    return true;
}

// Plain values are Windows-1250 bytes; refuse what they cannot hold instead
// of storing a '?' silently.
bool encodable(const QString& text, QTextStream& err) {
    if (isWindows1250Encodable(text)) {
        return true;
    }
    err << "tavora-data: the text holds characters that Windows-1250 cannot hold\n";
    return false;
}

}  // namespace

int runDigest(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data digest TEXT\n"
        "Prints the 16-byte phrase digest of TEXT's Windows-1250 bytes as 32 hex digits.\n";
    int status = 0;
    if (!oneArgument(args, kUsage, out, err, status)) {
        return status;
    }
    if (!encodable(args.first(), err)) {
        return 2;
    }
    // The digest covers the encoded bytes, not the QString; its 16 bytes print as 32 hex digits
    // through toHex.
    out << phraseDigest(toWindows1250(args.first()), 16).toHex() << '\n';
    return 0;
}

int runEncipher(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data encipher TEXT\n"
        "Prints the stored form of TEXT, as the data files hold their values.\n";
    int status = 0;
    if (!oneArgument(args, kUsage, out, err, status)) {
        return status;
    }
    if (!encodable(args.first(), err)) {
        return 2;
    }
    out << encipherField(args.first()) << '\n';
    return 0;
}

int runDecipher(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const char kUsage[] =
        "Usage: tavora-data decipher STORED\n"
        "Prints the plain text of a stored value, or an empty line (exit status 1)\n"
        "when it cannot be deciphered, which the game reads as an empty value.\n";
    int status = 0;
    if (!oneArgument(args, kUsage, out, err, status)) {
        return status;
    }
    // No encodability check here: the argument is a stored form, and an empty optional means it
    // did not decipher.
    const std::optional<QString> plain = tryDecipherField(args.first());
    if (!plain) {
        // The empty line keeps stdout shaped like the game's reading, while status 1 and the
        // stderr message report the failure.
        out << '\n';
        err << "tavora-data: not a stored value\n";
        return 1;
    }
    out << *plain << '\n';
    return 0;
}

}  // namespace tavora::tool
