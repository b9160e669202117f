/*
 * Tests XmlDocument and XmlNode. Loading reads bytes or files in Windows-1250 or in UTF-16LE,
 * which begins with the FF FE mark. Limits on depth, node count and size refuse hostile input.
 * Writing must reproduce hand-made fixtures byte for byte, saving must replace a file whole, and
 * child lookups ignore letter case. describe flattens a tree into one line, so each case states
 * its whole expected tree as a string. utf16Bytes builds the marked UTF-16LE form of a text, so
 * each reading case runs in both encodings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <string>

#include "data/text_codec.h"
#include "data/xml_document.h"
#include "data/xml_reader.h"
#include "tests/support/named_pipe.h"

namespace tavora {
namespace {

// A node and its subtree in one line: "?" marks a declaration and "!" a
// comment; then [attributes], ="text", #"cdata" and (children).
std::string describe(const XmlNode& node) {
    std::string out;
    // Only declarations and comments get a mark; elements print their bare name.
    if (node.kind() == XmlNodeKind::Declaration) {
        out += '?';
    } else if (node.kind() == XmlNodeKind::Comment) {
        out += '!';
    }
    out += node.name().toStdString();
    if (node.attributeCount() > 0) {
        out += '[';
        for (const XmlAttribute& attribute : node.attributes()) {
            out += attribute.name.toStdString() + '=' + attribute.value.toStdString() + ';';
        }
        // The last ';' becomes ']', closing the list without a separator left over.
        out.back() = ']';
    }
    if (!node.text().isEmpty()) {
        out += "=\"" + node.text().toStdString() + '"';
    }
    if (!node.cdata().isEmpty()) {
        out += "#\"" + node.cdata().toStdString() + '"';
    }
    if (node.childCount() > 0) {
        out += '(';
        for (qsizetype i = 0; i < node.childCount(); ++i) {
            out += describe(*node.child(i)) + ' ';
        }
        // The space after the last child becomes ')': children b and c of a give "a(b c)".
        out.back() = ')';
    }
    return out;
}

std::string describe(const XmlDocument& document) {
    // The root has no name, so describing it gives just its children in parentheses, or an empty
    // string when it has none.
    const std::string all = describe(document.root());
    // Strips the outer parentheses: "(a b)" becomes "a b", and an empty string stays empty.
    return all.empty() ? all : all.substr(1, all.size() - 2);  // without the root's ( )
}

QByteArray utf16Bytes(QStringView text) {
    // Two bytes for the FF FE mark plus two per UTF-16 unit: "<a/>", four units, gives 10 bytes.
    QByteArray bytes(2 + 2 * text.size(), Qt::Uninitialized);
    bytes[0] = '\xFF';
    bytes[1] = '\xFE';
    // Copies units as they are, so a lone surrogate passes through unchanged.
    qToLittleEndian<char16_t>(text.data(), text.size(), bytes.data() + 2);
    return bytes;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as no bytes, which the fixture test's ASSERT_FALSE
    // catches.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fixture(const char* name) {
    return QStringLiteral(TAVORA_SOURCE_DIR "/tests/data/fixtures/") + QLatin1String(name);
}

// tree is the expected describe form, checked whether or not the load succeeds, so a failing case
// also pins down what was built before the fault.
struct LoadCase {
    const char* why;
    QString input;
    bool ok;
    std::string tree;
};

// Each case is read both as Windows-1250 text and as UTF-16LE.
TEST(XmlReading, ReadsTheSupportedSubset) {
    // Entities are replaced once: &amp;lt; becomes &lt;, not <. Elements still open at the end of
    // input are closed rather than failing. Text after a child that has content fails, while text
    // after an empty child becomes that child's text.
    const LoadCase cases[] = {
        {"an element with text", u"<a>x</a>"_qs, true, "a=\"x\""},
        {"entities in any case, each in a pass of its own",
         u"<a>&AMP; &amp; &amp;lt; &Quot;&gT;</a>"_qs, true, "a=\"& & &lt; \">\""},
        {"an end tag in another letter case", u"<Zestaw><NameZ>n</nAMEz></ZESTAW>"_qs, true,
         "Zestaw(NameZ=\"n\")"},
        {"a declaration with attributes", u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>"_qs,
         true, "?xml[version=1.0;encoding=UTF-16] a"},
        {"attributes with spaces and entities", u"<a b = \"1\"\tc=\"&lt;2&gt;\" >x</a>"_qs, true,
         "a[b=1;c=<2>]=\"x\""},
        {"attributes on an empty element", u"<a b=\"1\"/>tail"_qs, true, "a[b=1]=\"tail\""},
        {"a comment never closed reads empty", u"<a><!-- never closed"_qs, true, "a(!)"},
        {"a comment", u"<a><!-- note --></a>"_qs, true, "a(!=\"note\")"},
        {"fewer than 7 units after <!", u"<a><!--x"_qs, false, "a"},
        {"text before the first child is the parent's", u"<a>before<b/></a>"_qs, true,
         "a=\"before\"(b)"},
        {"text after an empty child is the child's", u"<a><b/>after b<c>in c</c></a>"_qs, true,
         "a(b=\"after b\" c=\"in c\")"},
        {"text after a child with content fails", u"<a><b>x</b>after</a>"_qs, false, "a(b=\"x\")"},
        {"outer white space goes, inner stays", u"<a>  inner  \r\n  text \t</a>"_qs, true,
         "a=\"inner  \r\n  text\""},
        {"CDATA lands in the enclosing element", u"<a>t<![CDATA[raw <x> &amp;]]><b/></a>"_qs, true,
         "a=\"t\"#\"raw <x> &amp;\"(b)"},
        {"CDATA opening in another case", u"<a><![cdata[x]]></a>"_qs, true, "a#\"x\""},
        {"a later CDATA replaces an earlier one", u"<a><![CDATA[1]]><![CDATA[2]]></a>"_qs, true,
         "a#\"2\""},
        {"text after the last node belongs to it", u"<a/>junk"_qs, true, "a=\"junk\""},
        {"the end of the input closes open elements", u"<a><b>text"_qs, true, "a(b=\"text\")"},
        {"an unfinished start tag", u"<a"_qs, true, "a"},
        {"several top-level nodes", u"<a>x</a>\r\n<b>y</b>\r\n"_qs, true, "a=\"x\" b=\"y\""},
        {"a wrong end tag", u"<a><b></a>"_qs, false, "a(b)"},
        {"an empty name", u"<a><></a>"_qs, false, "a"},
        {"text before the first node", u"text<a/>"_qs, false, ""},
        {"a value without quotes drops its element", u"<x/><a b=1/>"_qs, false, "x"},
        {"a slash not before >", u"<a/ >"_qs, false, ""},
        {"attribute names lose the control characters around them",
         u"<a \u0001/\u0002=\"1\"/><?p \u0001?=\"2\"?>"_qs, true, "a[/=1] ?p[?=2]"},
        {"a declaration without attributes reads its ? into its name", u"<?xml?><a/>"_qs, true,
         "?xml? a"},
        {"an element name with letters whose low byte is a stop character",
         u"<Plač>čas</Plač><Ľľ>x</ľĽ>"_qs, true, "Plač=\"čas\" Ľľ=\"x\""},
    };
    for (const LoadCase& c : cases) {
        for (bool unicode : {false, true}) {
            SCOPED_TRACE(std::string(c.why) + (unicode ? " (UTF-16)" : " (Windows-1250)"));
            // Each input must fit Windows-1250, so both encodings carry the same text.
            ASSERT_TRUE(isWindows1250Encodable(c.input));
            XmlDocument document;
            const bool ok =
                document.loadFromBuffer(unicode ? utf16Bytes(c.input) : toWindows1250(c.input));
            EXPECT_EQ(ok, c.ok);
            // The three reports of success must agree: the return value, the status, and an empty
            // error text.
            EXPECT_EQ(document.loadStatus() == XmlLoadStatus::Ok, c.ok);
            EXPECT_EQ(document.loadError().isEmpty(), c.ok);
            // isUnicode tells which encoding the loader found, so the mark decides it.
            EXPECT_EQ(document.isUnicode(), unicode);
            EXPECT_EQ(describe(document), c.tree);
        }
    }
}

TEST(XmlReading, KeepsWhatOnlyUtf16CanHold) {
    // Characters outside Windows-1250, lone surrogates included, pass
    // through reading and writing unchanged.
    const QString text = u"日本 "_qs + QChar(0xD800) + u" 😀"_qs;
    XmlDocument document;
    // The spaces and TAB around the text are trimmed on reading, so only the inner text is
    // compared.
    ASSERT_TRUE(document.loadFromBuffer(utf16Bytes(u"<a>  "_qs + text + u"\t</a>"_qs)));
    ASSERT_EQ(document.root().childCount(), 1);
    EXPECT_EQ(document.root().child(0)->text(), text);
    // Written back without the trimmed white space, with CR LF after the end tag.
    EXPECT_EQ(document.toFileBytes(), utf16Bytes(u"<a>"_qs + text + u"</a>\r\n"_qs));
}

TEST(XmlReading, ReadsDamagedEncodingsWithoutHarm) {
    struct Case {
        const char* why;
        QByteArray bytes;
        bool ok;
        std::string tree;
    };
    // With no FF FE mark the bytes are read as Windows-1250, so a UTF-8 mark becomes text before
    // the first node and the load fails. A NUL byte stays inside the name.
    const Case cases[] = {
        {"a UTF-8 byte-order mark is read as Windows-1250 text", "\xEF\xBB\xBF<a/>", false, ""},
        {"an odd last byte of UTF-16 is left out", utf16Bytes(u"<a/>") + 'x', true, "a"},
        {"UTF-16 cut in a tag", utf16Bytes(u"<a>x</"), false, "a=\"x\""},
        {"only the byte-order mark: no node", "\xFF\xFE", false, ""},
        {"a byte-order mark and one byte", "\xFF\xFE<", false, ""},
        {"white space only", "\r\n ", false, ""},
        {"a NUL inside a name", QByteArray("<a\0b/>", 6), true, std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XmlDocument document;
        EXPECT_EQ(document.loadFromBuffer(c.bytes), c.ok);
        EXPECT_EQ(describe(document), c.tree);
    }
}

TEST(XmlReading, FileProblemsKeepOrEmptyTheTreeAsDocumented) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Writes a file in the temporary folder and returns its path; the file closes when the lambda
    // returns.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QFile large(folder.filePath(QStringLiteral("large.dat")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte over kMaxXmlFileSize, so the file is refused for its size.
    ASSERT_TRUE(large.resize(kMaxXmlFileSize + 1));  // sparse: costs no disk
    large.close();

    struct Case {
        const char* why;
        QString path;
        XmlLoadStatus status;
        bool treeKept;
    };
    // treeKept says whether a failed load leaves an earlier tree in place. A missing file, an
    // empty file, a folder and an oversized file leave it; a one-byte file and a syntax fault
    // empty it.
    const Case cases[] = {
        {"a missing file", folder.filePath(QStringLiteral("missing.dat")),
         XmlLoadStatus::FileMissing, true},
        {"an empty file", write("empty.dat", QByteArray()), XmlLoadStatus::Empty, true},
        {"a one-byte file", write("one.dat", "<"), XmlLoadStatus::TooShort, false},
        {"a folder", folder.path(), XmlLoadStatus::CannotRead, true},
        {"a file above the size limit", large.fileName(), XmlLoadStatus::TooLarge, true},
        {"a damaged file", write("bad.dat", "<b>x</c>"), XmlLoadStatus::SyntaxFault, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XmlDocument document;
        // An earlier tree, so the check below can see whether the failed load kept it.
        document.node(u"Old", true);
        EXPECT_FALSE(document.loadFromFile(c.path));
        EXPECT_EQ(document.loadStatus(), c.status);
        EXPECT_FALSE(document.loadError().isEmpty());
        EXPECT_EQ(document.node(u"Old", false) != nullptr, c.treeKept);
    }
}

TEST(XmlReading, APipeIsRefusedWithoutWaitingForAWriter) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    NamedPipe pipe(folder.filePath(QStringLiteral("Gracze.dat")));
    ASSERT_TRUE(pipe.made());
    XmlDocument document;
    EXPECT_FALSE(document.loadFromFile(folder.filePath(QStringLiteral("Gracze.dat"))));
    EXPECT_EQ(document.loadStatus(), XmlLoadStatus::CannotRead);
    // Opening a FIFO for reading blocks until a writer opens it, so the pipe has to be refused
    // without being opened.
    EXPECT_FALSE(pipe.wasOpenedForReading());
}

TEST(XmlReading, RefusesHostileNestingAndSizes) {
    {
        // A million levels: a failed load at the depth limit, no deep stack.
        QByteArray deep;
        // Three bytes a level, about 3 MB in all, within the size limit, so the depth limit is
        // what refuses it.
        for (int i = 0; i < 1000000; ++i) {
            deep += "<a>";
        }
        XmlDocument document;
        EXPECT_FALSE(document.loadFromBuffer(deep));
        EXPECT_EQ(document.loadStatus(), XmlLoadStatus::TooDeep);
        int depth = 0;
        for (const XmlNode* node = &document.root(); node->childCount() > 0;
             node = node->child(0)) {
            ++depth;
        }
        EXPECT_GE(depth, kMaxXmlDepth);
        // The tree built before the refusal is kept, at kMaxXmlDepth levels or one more.
        EXPECT_LE(depth, kMaxXmlDepth + 1);
    }
    {
        XmlNode root;
        // A limit of 2 nodes passed directly: the third element is refused, and the two before it
        // stay.
        XmlParseResult result = parseXmlContent(u"<a/><b/><c/>", root, {kMaxXmlDepth, 2});
        EXPECT_EQ(result.status, XmlLoadStatus::TooManyNodes);
        EXPECT_EQ(root.childCount(), 2);
        // Empties the root so the second parse starts from nothing.
        root.clearChildren();
        // Attributes count against the same limit: the element and its three attributes exceed 3,
        // and the element that overflowed is not added at all.
        result = parseXmlContent(u"<a x=\"1\" y=\"2\" z=\"3\"/>", root, {kMaxXmlDepth, 3});
        EXPECT_EQ(result.status, XmlLoadStatus::TooManyNodes);
        EXPECT_EQ(root.childCount(), 0);
    }
    {
        const QByteArray name(10 * 1024 * 1024, 'n');
        XmlDocument document;
        // A 10 MiB name loads whole.
        EXPECT_TRUE(document.loadFromBuffer("<" + name + "/>"));
        ASSERT_EQ(document.root().childCount(), 1);
        EXPECT_EQ(document.root().child(0)->name().size(), name.size());
    }
    {
        XmlDocument document;
        // A buffer one byte over the file limit is refused as TooLarge rather than read as a
        // syntax fault.
        EXPECT_FALSE(document.loadFromBuffer(QByteArray(kMaxXmlFileSize + 1, '<')));
        EXPECT_EQ(document.loadStatus(), XmlLoadStatus::TooLarge);
    }
}

TEST(XmlWriting, DeepTreesWriteAndGoWithoutRecursion) {
    XmlDocument document;
    document.setIndentUnit(QString());  // keeps the output linear in the depth
    XmlNode* node = &document.root();
    constexpr int kDepth = 200000;
    for (int i = 0; i < kDepth; ++i) {
        // addChild returns the new child, so each step goes one level deeper.
        node = node->addChild(std::make_unique<XmlNode>(QStringLiteral("d")));
    }
    node->setText(QStringLiteral("leaf"));
    // With no indent unit each line holds only its tag, so nested start tags follow each other on
    // their own lines.
    const QString xml = document.getXml();
    EXPECT_TRUE(xml.startsWith(u"<d>\r\n<d>\r\n"));
    EXPECT_TRUE(xml.contains(u"<d>leaf</d>\r\n</d>\r\n"));
    // One end tag a level shows that every level was written.
    EXPECT_EQ(xml.count(u"</d>"), kDepth);
}

// The fixtures were written by hand from the file format: one element a
// line, TAB indents, CR LF, CDATA before the children, the end tag of a node
// with CDATA and no children at the start of its line.
const char* const kFixtureTree =
    "?xml[version=1.0;encoding=UTF-16] !=\"Tavora test document\" "
    "Zestaw(NameZ=\"Zażółć & <gęślą> \"jaźń\" it's\" "
    "Pusty[kind=a&b \"q\" it's <>] Autor[id=7;lang=pl]=\"Jan Kowalski\" "
    "Plan0=\"opis planszy\"#\"surowe <dane> & więcej\"(Nm=\"Pierwsza\" w1=\"kkabbccddk\" "
    "Gleboki(Lisc !=\"w środku\")) Tylko=\"tekst\"#\"tylko cdata\")";

// Each fixture must load to the same tree and write back to its own bytes, so the encoding found
// on reading is the one used for writing.
TEST(XmlWriting, RewritesTheFixturesByteForByte) {
    for (const char* name : {"document_utf16.xml", "document_ansi.xml"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = readFile(fixture(name));
        ASSERT_FALSE(bytes.isEmpty());
        XmlDocument document;
        ASSERT_TRUE(document.loadFromFile(fixture(name)));
        // A fixture counts as UTF-16 exactly when it starts with the FF FE mark.
        EXPECT_EQ(document.isUnicode(), bytes.startsWith("\xFF\xFE"));
        EXPECT_EQ(describe(document), kFixtureTree);
        EXPECT_EQ(document.toFileBytes(), bytes);
    }
}

TEST(XmlWriting, BuildsTheFixtureThroughLookups) {
    XmlDocument document;
    // Nodes are added in the fixture's order, since writing keeps children in the order they were
    // added.
    auto declaration = std::make_unique<XmlNode>(u"xml"_qs, XmlNodeKind::Declaration);
    declaration->addAttribute({u"version"_qs, u"1.0"_qs});
    declaration->addAttribute({u"encoding"_qs, u"UTF-16"_qs});
    document.root().addChild(std::move(declaration));
    // A comment is a nameless node whose text is its body.
    auto comment = std::make_unique<XmlNode>(QString(), XmlNodeKind::Comment);
    comment->setText(u"Tavora test document"_qs);
    document.root().addChild(std::move(comment));
    // With create true, node makes Zestaw under the root when it is missing, and childByName does
    // the same one level below.
    XmlNode* package = document.node(u"Zestaw", true);
    package->childByName(u"NameZ", true)->setText(u"Zażółć & <gęślą> \"jaźń\" it's"_qs);
    package->childByName(u"Pusty", true)->addAttribute({u"kind"_qs, u"a&b \"q\" it's <>"_qs});
    XmlNode* author = package->childByName(u"Autor", true);
    author->setText(u"Jan Kowalski"_qs);
    author->addAttribute({u"id"_qs, u"7"_qs});
    author->addAttribute({u"lang"_qs, u"pl"_qs});
    XmlNode* board = package->childByName(u"Plan0", true);
    board->setText(u"opis planszy"_qs);
    // Text and CDATA sit side by side on the same node, and both are written.
    board->setCData(u"surowe <dane> & więcej"_qs);
    board->childByName(u"Nm", true)->setText(u"Pierwsza"_qs);
    board->childByName(u"w1", true)->setText(u"kkabbccddk"_qs);
    XmlNode* deep = board->childByName(u"Gleboki", true);
    deep->childByName(u"Lisc", true);
    auto inner = std::make_unique<XmlNode>(QString(), XmlNodeKind::Comment);
    inner->setText(u"w środku"_qs);
    deep->addChild(std::move(inner));
    XmlNode* only = package->childByName(u"Tylko", true);
    only->setText(u"tekst"_qs);
    only->setCData(u"tylko cdata"_qs);

    document.setUnicode(true);
    EXPECT_EQ(document.toFileBytes(), readFile(fixture("document_utf16.xml")));
    // The same tree gives either fixture, depending only on setUnicode.
    document.setUnicode(false);
    EXPECT_EQ(document.toFileBytes(), readFile(fixture("document_ansi.xml")));
}

TEST(XmlWriting, WritesSmallFormsExactly) {
    struct Case {
        const char* why;
        std::function<void(XmlDocument&)> build;
        QString xml;
    };
    // Apostrophes are written as they are while &, < and > are escaped; a comment's text is
    // written raw.
    const Case cases[] = {
        {"an empty document", [](XmlDocument&) {}, QString()},
        {"an empty element", [](XmlDocument& d) { d.node(u"a", true); }, u"<a/>\r\n"_qs},
        {"an empty declaration",
         [](XmlDocument& d) {
             d.root().addChild(std::make_unique<XmlNode>(u"xml"_qs, XmlNodeKind::Declaration));
         },
         u"<?xml?>\r\n"_qs},
        {"a text with an apostrophe and an ampersand",
         [](XmlDocument& d) { d.node(u"a", true)->setText(u"it's & <b>"_qs); },
         u"<a>it's &amp; &lt;b&gt;</a>\r\n"_qs},
        {"an element with children and no text",
         [](XmlDocument& d) { d.node(u"a", true)->childByName(u"b", true)->setText(u"1"_qs); },
         u"<a>\r\n\t<b>1</b>\r\n</a>\r\n"_qs},
        {"a comment's text is not escaped",
         [](XmlDocument& d) {
             auto c = std::make_unique<XmlNode>(QString(), XmlNodeKind::Comment);
             c->setText(u"a < b"_qs);
             d.node(u"a", true)->addChild(std::move(c));
         },
         u"<a>\r\n\t<!-- a < b -->\r\n</a>\r\n"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        XmlDocument document;
        c.build(document);
        EXPECT_EQ(document.getXml(), c.xml);
        document.setUnicode(true);
        // The UTF-16 form is the same text with the mark in front; an empty document writes no
        // bytes at all, not even the mark.
        EXPECT_EQ(document.toFileBytes(), c.xml.isEmpty() ? QByteArray() : utf16Bytes(c.xml));
    }
}

TEST(XmlWriting, Windows1250FormMarksWhatItCannotHold) {
    XmlDocument document;
    document.node(u"a", true)->setText(u"Łódź 日"_qs);
    // Characters the code page lacks become '?'. The literal is split so that \x9F and \xF3 cannot
    // absorb a following hex digit into the escape.
    EXPECT_EQ(document.toFileBytes(), QByteArray("<a>\xA3\xF3"
                                                 "d\x9F ?</a>\r\n"));
}

TEST(XmlSaving, ReplacesTheFileWholeOrLeavesItAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Gracze.dat"));
    XmlDocument document;
    document.setUnicode(true);
    // The text is written as given: saveToFile does no enciphering.
    document.node(u"Gracze", true)->childByName(u"Ilosc", true)->setText(u"MA=="_qs);
    ASSERT_TRUE(document.saveToFile(path));
    EXPECT_EQ(readFile(path), utf16Bytes(u"<Gracze>\r\n\t<Ilosc>MA==</Ilosc>\r\n</Gracze>\r\n"));

    XmlDocument empty;
    QString error;
    // An empty document saves as an empty file that still exists.
    EXPECT_TRUE(empty.saveToFile(path, &error));
    EXPECT_TRUE(readFile(path).isEmpty());
    EXPECT_TRUE(QFile::exists(path));

    const QString nowhere = folder.filePath(QStringLiteral("missing/Gracze.dat"));
    // Saving into a folder that does not exist fails and gives an error text.
    EXPECT_FALSE(document.saveToFile(nowhere, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
    // Only the earlier file is in the test folder, so the failed save left nothing behind there.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"Gracze.dat"_qs});
}

TEST(XmlNodes, LooksChildrenUpWithoutRegardToCase) {
    XmlNode node;
    // A nameless comment and a declaration sit among the elements, so lookups are shown to match
    // them by name as well.
    node.addChild(std::make_unique<XmlNode>(QString(), XmlNodeKind::Comment));
    node.addChild(std::make_unique<XmlNode>(u"xml"_qs, XmlNodeKind::Declaration));
    XmlNode* turtle = node.addChild(std::make_unique<XmlNode>(u"żółw"_qs));
    XmlNode* first = node.addChild(std::make_unique<XmlNode>(u"Plan0"_qs));
    node.addChild(std::make_unique<XmlNode>(u"PLAN0"_qs));

    EXPECT_EQ(node.childByName(u"ŻÓŁW", false), turtle);
    EXPECT_EQ(node.childByName(u"plan0", false), first);  // the first of a name wins
    EXPECT_EQ(node.childByName(u"XML", false)->kind(), XmlNodeKind::Declaration);
    // The empty name finds the nameless comment: lookup compares names whatever the node's kind.
    EXPECT_EQ(node.childByName(u"", false)->kind(), XmlNodeKind::Comment);
    EXPECT_EQ(node.childByName(u"Plan1", false), nullptr);
    EXPECT_EQ(node.childCount(), 5);

    // With create true a missing name is added at the end as an element.
    XmlNode* created = node.childByName(u"Plan1", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->name(), u"Plan1"_qs);
    EXPECT_EQ(created->kind(), XmlNodeKind::Element);
    EXPECT_EQ(node.child(node.childCount() - 1), created);
    // A second lookup with create, in another letter case, finds the node just made rather than
    // adding another.
    EXPECT_EQ(node.childByName(u"PLAN1", true), created);
    EXPECT_EQ(node.childCount(), 6);
    EXPECT_EQ(node.child(6), nullptr);
    // child answers null for any index outside 0 to childCount - 1.
    EXPECT_EQ(node.child(-1), nullptr);
}

// Many children are looked up through an index; whatever happens to them,
// every lookup must answer what a scan from the first child would.
TEST(XmlNodes, LookupsAmongManyChildrenStayRight) {
    XmlNode node;
    // A linear scan for the first child of a name, against which each indexed lookup is checked.
    const auto scan = [&node](QStringView name) -> XmlNode* {
        for (qsizetype i = 0; i < node.childCount(); ++i) {
            if (equalsNoCase(node.child(i)->name(), name)) {
                return node.child(i);
            }
        }
        return nullptr;
    };
    const auto checkAll = [&](const char* when) {
        SCOPED_TRACE(when);
        // Names gracz0 to gracz299 include ones never added, so misses are checked as well as
        // hits.
        for (int i = 0; i < 300; ++i) {
            const QString name = u"gracz"_qs + QString::number(i);
            ASSERT_EQ(node.childByName(name, false), scan(name)) << i;
        }
    };
    for (int i = 0; i < 200; ++i) {
        // i % 150 repeats names 0 to 49, so each of those names has two children: Gracz0 is at
        // index 0 and at index 150.
        node.addChild(std::make_unique<XmlNode>(u"Gracz"_qs + QString::number(i % 150)));
    }
    checkAll("after adding, with repeated names");
    // The child after the last one found is the second "Gracz0": the first
    // one must still win.
    ASSERT_EQ(node.childByName(u"gracz149", false), node.child(149));
    EXPECT_EQ(node.childByName(u"GRACZ0", false), node.child(0));
    for (int i = 200; i < 250; ++i) {
        // Fifty new names made through lookups with create, after the lookups above have run.
        node.childByName(u"GRACZ"_qs + QString::number(i), true);
    }
    // A duplicate added after the index exists; the earlier Gracz5 must still be the one found.
    node.addChild(std::make_unique<XmlNode>(u"gracz5"_qs));
    checkAll("after adding to an index already built");
    node.child(0)->setName(u"gracz299"_qs);
    // Renames must update the index: GRACZ0 now finds child 3 rather than child 150, and gracz3
    // finds child 153.
    node.child(3)->setName(u"Gracz0"_qs);
    checkAll("after renaming children");
    node.clearChildren();
    EXPECT_EQ(node.childCount(), 0);
    // With no children, every name must miss.
    checkAll("after clearing");
    node.childByName(u"gracz7", true);
    checkAll("after adding again");
}

TEST(XmlText, EscapesAndReplacesAsStored) {
    // Quotes are escaped but apostrophes are not.
    EXPECT_EQ(xmlEscape(u"a&b<c>d\"e'f"), u"a&amp;b&lt;c&gt;d&quot;e'f"_qs);
    // One pass over the entities in any letter case: &amp;lt; gives &lt; and &LT; gives <, while
    // &apos; and &#65; are left as they are.
    EXPECT_EQ(xmlUnescape(u"&amp;lt; &LT; &quot;&apos;&#65;"), u"&lt; < \"&apos;&#65;"_qs);
    // Escaping and then unescaping gives back the text, even when it already holds &amp;.
    EXPECT_EQ(xmlUnescape(xmlEscape(u"<&amp;>\"")), u"<&amp;>\""_qs);

    struct Case {
        QString text;
        QString find;
        QString replacement;
        QString result;
    };
    // Matches are found in any letter case and never overlap: aaa with aa gives Xa. An empty
    // search text changes nothing.
    const Case cases[] = {
        {u"abc"_qs, QString(), u"x"_qs, u"abc"_qs},
        {u"aaa"_qs, u"aa"_qs, u"X"_qs, u"Xa"_qs},
        {u"Łódź i ŁÓDŹ"_qs, u"łódź"_qs, u"L"_qs, u"L i L"_qs},
        {u"Plan0 plan0"_qs, u"PLAN"_qs, QString(), u"0 0"_qs},
        {u"abc"_qs, u"abcd"_qs, u"x"_qs, u"abc"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replaceAllNoCase(c.text, c.find, c.replacement), c.result)
            << c.text.toStdString();
    }
}

}  // namespace
}  // namespace tavora
