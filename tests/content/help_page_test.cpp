#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <vector>

#include "data/configuration.h"
#include "data/settings.h"
#include "model/texts.h"

// The help page (content/help/index.htm), which F1 opens in the browser. It
// is written as well-formed XHTML so that an XML reader can prove every tag
// is closed (so empty elements end in "/>", and characters are written as
// themselves: XML knows no &nbsp;); it must read without a network, and its Polish and English
// halves must call menu entries and files what the game calls them.
namespace tavora {
namespace {

struct Element {
    QString name;
    QXmlStreamAttributes attributes;
};

struct HelpPage {
    QString xmlError;  // empty when the page is well-formed
    std::vector<Element> elements;
    QString styleText;                    // of <style> elements and style attributes
    QHash<QString, QString> sectionText;  // by the lang of the section with that id
};

HelpPage readHelpPage(const QByteArray& bytes) {
    HelpPage page;
    QXmlStreamReader xml(bytes);
    std::vector<QString> sections;  // the language section each open element lies in
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            page.elements.push_back({xml.name().toString(), attributes});
            page.styleText += attributes.value(QStringLiteral("style"));
            QString section = sections.empty() ? QString() : sections.back();
            if (xml.name() == QLatin1String("section") &&
                attributes.hasAttribute(QStringLiteral("lang"))) {
                section = attributes.value(QStringLiteral("lang")).toString();
            }
            sections.push_back(section);
        } else if (xml.isEndElement()) {
            sections.pop_back();
        } else if (xml.isCharacters() && !sections.empty()) {
            page.sectionText[sections.back()] += xml.text();
            if (!page.elements.empty() && page.elements.back().name == QLatin1String("style")) {
                page.styleText += xml.text();
            }
        }
    }
    if (xml.hasError()) {
        page.xmlError = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    }
    return page;
}

QByteArray readPageBytes() {
    QFile file(QStringLiteral(TAVORA_SOURCE_DIR "/content/help/index.htm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "content/help/index.htm is missing";
    return file.readAll();
}

class HelpPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_bytes = new QByteArray(readPageBytes());
        s_page = new HelpPage(readHelpPage(*s_bytes));
    }
    static void TearDownTestSuite() {
        delete s_page;
        delete s_bytes;
    }
    static const HelpPage& page() { return *s_page; }
    static const QByteArray& bytes() { return *s_bytes; }

    // The text of one language's section, with runs of blanks made single.
    static QString section(const char* lang) {
        return page().sectionText.value(QString::fromLatin1(lang)).simplified();
    }

private:
    static inline QByteArray* s_bytes = nullptr;
    static inline HelpPage* s_page = nullptr;
};

TEST_F(HelpPageTest, IsUtf8AndWellFormedWithItsCharsetDeclared) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes());
    EXPECT_FALSE(decoder.hasError()) << "not UTF-8";
    EXPECT_FALSE(bytes().startsWith("\xEF\xBB\xBF"))
        << "a byte-order mark comes before the doctype";
    ASSERT_EQ(page().xmlError.toStdString(), "");
    ASSERT_FALSE(page().elements.empty());
    EXPECT_EQ(page().elements.front().name, QStringLiteral("html"));
    bool charset = false;
    bool title = false;
    for (const Element& element : page().elements) {
        charset = charset || (element.name == QLatin1String("meta") &&
                              element.attributes.value(QStringLiteral("charset"))
                                      .compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0);
        title = title || element.name == QLatin1String("title");
    }
    EXPECT_TRUE(charset) << "no <meta charset=\"utf-8\" />";
    EXPECT_TRUE(title);
}

// The page opens from the program folder, perhaps with no network at all:
// nothing may be fetched or run, and every link stays on the page.
TEST_F(HelpPageTest, LoadsNothingAndLinksNowhereOutsideItself) {
    const QSet<QString> forbidden = {QStringLiteral("script"), QStringLiteral("link"),
                                     QStringLiteral("iframe"), QStringLiteral("object"),
                                     QStringLiteral("embed"),  QStringLiteral("base"),
                                     QStringLiteral("img")};
    for (const Element& element : page().elements) {
        EXPECT_FALSE(forbidden.contains(element.name)) << "<" << element.name.toStdString() << ">";
        for (const QXmlStreamAttribute& attribute : element.attributes) {
            const QString name = attribute.name().toString();
            EXPECT_FALSE(name.startsWith(QLatin1String("on")))
                << "script in " << name.toStdString();
            EXPECT_NE(name, QStringLiteral("src"));
            if (name == QLatin1String("href")) {
                EXPECT_TRUE(attribute.value().startsWith(u'#'))
                    << attribute.value().toString().toStdString();
            }
        }
    }
    EXPECT_FALSE(page().styleText.contains(QLatin1String("url("), Qt::CaseInsensitive));
    EXPECT_FALSE(page().styleText.contains(QLatin1String("@import"), Qt::CaseInsensitive));
}

TEST_F(HelpPageTest, EveryLinkLeadsToAPlaceOnThePage) {
    QSet<QString> ids;
    for (const Element& element : page().elements) {
        const QString id = element.attributes.value(QStringLiteral("id")).toString();
        if (!id.isEmpty()) {
            EXPECT_FALSE(ids.contains(id)) << "id used twice: " << id.toStdString();
            ids.insert(id);
        }
    }
    QSet<QString> targets;
    for (const Element& element : page().elements) {
        const QString href = element.attributes.value(QStringLiteral("href")).toString();
        if (href.startsWith(u'#')) {
            targets.insert(href.mid(1));
            EXPECT_TRUE(ids.contains(href.mid(1))) << "no place for " << href.toStdString();
        }
    }
    // The language switch.
    EXPECT_TRUE(targets.contains(QStringLiteral("pl")));
    EXPECT_TRUE(targets.contains(QStringLiteral("en")));
}

TEST_F(HelpPageTest, HasAPolishAndAnEnglishSection) {
    for (const char* lang : {"pl", "en"}) {
        bool found = false;
        for (const Element& element : page().elements) {
            found =
                found || (element.name == QLatin1String("section") &&
                          element.attributes.value(QStringLiteral("id")) == QLatin1String(lang) &&
                          element.attributes.value(QStringLiteral("lang")) == QLatin1String(lang));
        }
        EXPECT_TRUE(found) << "no <section id=\"" << lang << "\" lang=\"" << lang << "\">";
        EXPECT_GT(section(lang).size(), 2000) << lang;
    }
}

// A menu entry as the help names it: the caption without the dots of a
// dialog entry and without the key at its right ("Pomoc    F1").
QString entryName(const QString& caption) {
    QString name = caption;
    if (name.endsWith(QLatin1String("..."))) {
        name.chop(3);
    }
    if (name.endsWith(QLatin1String("F1"))) {
        name.chop(2);
    }
    return name.trimmed();
}

TEST_F(HelpPageTest, NamesEveryMenuEntryAsTheMenuShowsIt) {
    const struct {
        const char* lang;
        const char* code;
    } languages[] = {{"pl", kPolishLanguage}, {"en", kEnglishLanguage}};
    for (const auto& language : languages) {
        const Captions captions = *captionsFor(QString::fromLatin1(language.code));
        const QString text = section(language.lang);
        for (const QString& caption :
             {captions.newPlayer, captions.continuation, captions.randomBoard, captions.statistics,
              captions.settings, captions.close, captions.help, captions.homePage, captions.about,
              captions.languageLabel, QString::fromLatin1(kPolishEntryCaption),
              QString::fromLatin1(kEnglishEntryCaption)}) {
            EXPECT_TRUE(text.contains(entryName(caption)))
                << language.lang << ": " << entryName(caption).toStdString();
        }
    }
}

TEST_F(HelpPageTest, NamesTheFilesAndFoldersTheGameUses) {
    const QString dataFolder =
        QStringLiteral("%1/%2").arg(QLatin1String(kBrandFolder), QLatin1String(kProductName));
    const QStringList names = {
        QString::fromLatin1(kPlayersFileName),
        QString::fromLatin1(kStatisticsFileName),
        QString::fromLatin1(kHistoryFileName),
        QString::fromLatin1(kConfigFileName),
        QString::fromLatin1(kRedirectFileName),
        QStringLiteral("$XDG_DATA_HOME/") + dataFolder,
        QStringLiteral("~/.local/share/") + dataFolder,
        QStringLiteral("ScDoFolderu"),
        QStringLiteral("Wspolnie=Tak"),
        QStringLiteral("NrKompa"),
        QStringLiteral("Zestawy/"),
        QStringLiteral("Skins/"),
        QStringLiteral("Puzzles/"),
        QStringLiteral("tavora-data pack-package"),
        QStringLiteral("tavora-data validate"),
        QStringLiteral("tavora-data dump"),
        QStringLiteral("tavora-data history"),
        QStringLiteral("tavora-data pak pack"),
    };
    for (const char* lang : {"pl", "en"}) {
        for (const QString& name : names) {
            EXPECT_TRUE(section(lang).contains(name)) << lang << ": " << name.toStdString();
        }
    }
}

// The help's table of skin pictures and the shipped skin describe one format:
// every file of the shipped skin's source is named in both languages.
TEST_F(HelpPageTest, ListsEveryEntryOfTheShippedSkin) {
    const QStringList entries =
        QDir(QStringLiteral(TAVORA_SOURCE_DIR "/content/skins/ivory")).entryList(QDir::Files);
    ASSERT_FALSE(entries.isEmpty());
    for (const char* lang : {"pl", "en"}) {
        for (const QString& entry : entries) {
            EXPECT_TRUE(section(lang).contains(entry, Qt::CaseInsensitive))
                << lang << ": " << entry.toStdString();
        }
    }
}

// Everything the game does from the keyboard is told in both languages:
// the keys of the board, the menu and the dialogs.
TEST_F(HelpPageTest, ListsEveryKeyOfTheGame) {
    const QStringList keys = {
        QStringLiteral("F1"),    QStringLiteral("F10"),  QStringLiteral("Tab"),
        QStringLiteral("Shift"), QStringLiteral("1"),    QStringLiteral("9"),
        QStringLiteral("0"),     QStringLiteral("←"),    QStringLiteral("→"),
        QStringLiteral("↑"),     QStringLiteral("↓"),    QStringLiteral("Enter"),
        QStringLiteral("Esc"),   QStringLiteral("PgUp"), QStringLiteral("PgDn"),
        QStringLiteral("Home"),  QStringLiteral("End"),  QStringLiteral("F4"),
        QStringLiteral("Alt"),   QStringLiteral("T"),    QStringLiteral("N"),
        QStringLiteral("A"),     QStringLiteral("Z"),
    };
    const struct {
        const char* lang;
        const char* space;
    } languages[] = {{"pl", "Spacja"}, {"en", "Space"}};
    const QString page = QString::fromUtf8(bytes());
    for (const auto& language : languages) {
        // The section's markup, from its start to its end.
        const qsizetype start =
            page.indexOf(QStringLiteral("id=\"%1\" lang=").arg(QLatin1String(language.lang)));
        ASSERT_GE(start, 0) << language.lang;
        const QString markup =
            page.mid(start, page.indexOf(QStringLiteral("</section>"), start) - start);
        for (const QString& key : keys + QStringList{QString::fromUtf8(language.space)}) {
            EXPECT_TRUE(markup.contains(QStringLiteral("<kbd>") + key + QStringLiteral("</kbd>")))
                << language.lang << ": " << key.toStdString();
        }
        const QString text = section(language.lang);
        // And what helps those who cannot tell colours apart.
        EXPECT_TRUE(text.contains(QStringLiteral("Wzory"))) << language.lang;
        EXPECT_TRUE(text.contains(QStringLiteral("Kontrast"))) << language.lang;
    }
}

}  // namespace
}  // namespace tavora
