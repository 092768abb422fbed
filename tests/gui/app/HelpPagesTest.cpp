#include "gui/app/CHelpWindow.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

// Resources of a static library are registered by hand, outside any namespace.
static void InitHelpResources() { Q_INIT_RESOURCE(corvane); }

namespace corvane {
namespace {

const QString kHelpFolder = QStringLiteral(":/corvane/help");
const QLocale kGerman(QLocale::German, QLocale::Germany);

// A page as the resource system gives it under a locale, whatever the default locale is.
QString PageText(const QString& page, const QLocale& locale)
{
    const QResource resource(kHelpFolder + QLatin1Char('/') + page, locale);
    return QString::fromUtf8(resource.uncompressedData());
}

QStringList Captures(const QString& text, const QString& pattern)
{
    QStringList found;
    const QRegularExpression expression(pattern);
    for (auto it = expression.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1));
    return found;
}

// The distinct values of a pattern's first group, sorted, as one readable line for a failure.
std::string Distinct(const QString& html, const QString& pattern)
{
    QStringList found = Captures(html, pattern);
    found.sort();
    found.removeDuplicates();
    return found.join(QLatin1Char(' ')).toStdString();
}

std::string Links(const QString& html) { return Distinct(html, QStringLiteral("href=\"([^\"]*)\"")); }

std::string Anchors(const QString& html) { return Distinct(html, QStringLiteral("\\b(?:id|name)=\"([^\"]*)\"")); }

QString Title(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.metaInformation(QTextDocument::DocumentTitle);
}

// What a reader sees of a page: a tag or an entity the browser does not understand shows as text.
std::string Leftovers(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return Distinct(document.toPlainText(), QStringLiteral("(<[^ ]*|&[#a-zA-Z0-9]+;)"));
}

QStringList EnglishPages()
{
    InitHelpResources();
    return QDir(kHelpFolder).entryList({QStringLiteral("*.html")});
}

// The texts of a menu as its pages write them: "Options > Units..." is "Options" and "Units".
QString MenuText(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed();
}

// Every source and translation of the German catalogue, as menu texts.
void ReadCatalogue(QSet<QString>& english, QSet<QString>& german)
{
    QFile file(QStringLiteral(CORVANE_TEST_DATA "/../../translations/corvane_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("source"))
            english.insert(MenuText(xml.readElementText()));
        else if (xml.name() == QStringLiteral("translation"))
            german.insert(MenuText(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(HelpPages, EveryPageHasAGermanPageWithTheSameLinksAndAnchors)
{
    const QStringList pages = EnglishPages();
    ASSERT_GE(pages.size(), 20);
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString english = PageText(page, QLocale::c());
        const QString german = PageText(page, kGerman);
        ASSERT_FALSE(english.isEmpty());
        // Without a German page the resource system falls back to the English one.
        if (german == english) {
            ADD_FAILURE() << "no German page";
            continue;
        }
        EXPECT_EQ(Links(german), Links(english));
        EXPECT_EQ(Anchors(german), Anchors(english));
        const std::string englishTitle = Title(english).toStdString();
        const std::string germanTitle = Title(german).toStdString();
        EXPECT_FALSE(germanTitle.empty());
        EXPECT_EQ(Leftovers(german), "");
        EXPECT_EQ(Leftovers(english), "");
        EXPECT_NE(germanTitle, englishTitle);
        // The window shows the title and the first heading together; they name the same topic.
        EXPECT_EQ(Distinct(german, QStringLiteral("<h1>([^<]*)</h1>")), germanTitle);
        EXPECT_TRUE(german.contains(QStringLiteral("<html lang=\"de\">")));
        // Other languages get the English page.
        EXPECT_TRUE(PageText(page, QLocale(QLocale::French, QLocale::France)) == english);
        EXPECT_TRUE(PageText(page, QLocale(QLocale::German, QLocale::Austria)) == german);
    }
}

// A menu path the help names ("Options > Units...") is one the user finds in the menus of the
// same language, so each of its parts is a text of the program's catalogue.
TEST(HelpPages, MenuPathsNameTheProgramsOwnMenuTexts)
{
    QSet<QString> english;
    QSet<QString> german;
    ReadCatalogue(english, german);
    ASSERT_TRUE(german.contains(QStringLiteral("Extras")));
    const QString menuPath = QStringLiteral("<b>([^<]+&gt;[^<]+)</b>");
    int paths = 0;
    for (const QString& page : EnglishPages()) {
        for (const auto& [locale, catalogue] :
             {std::pair{QLocale::c(), &english}, std::pair{kGerman, &german}}) {
            for (const QString& path : Captures(PageText(page, locale), menuPath)) {
                ++paths;
                for (const QString& part : path.split(QStringLiteral("&gt;")))
                    EXPECT_TRUE(catalogue->contains(MenuText(part)))
                        << page.toStdString() << " (" << locale.name().toStdString() << "): \""
                        << MenuText(part).toStdString() << "\" of " << path.toStdString();
            }
        }
    }
    EXPECT_GT(paths, 40);
}

// The help window follows the default locale, which the program leaves at the desktop's.
TEST(HelpPages, TheHelpWindowShowsThePagesOfTheDefaultLocale)
{
    InitHelpResources();
    const QLocale before;
    for (const auto& [locale, index, usingHelp] :
         {std::tuple{kGerman, "Hilfeindex", "Hilfe verwenden"},
          std::tuple{QLocale(QLocale::English, QLocale::UnitedStates), "Help Index", "Using Help"},
          std::tuple{QLocale(QLocale::Japanese, QLocale::Japan), "Help Index", "Using Help"}}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        CHelpWindow window;
        window.ShowTopic(QStringLiteral("index.html"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Corvane Help - %1").arg(QString::fromUtf8(index)));
        window.ShowTopic(QStringLiteral("usinghelp.html"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Corvane Help - %1").arg(QString::fromUtf8(usingHelp)));
        EXPECT_EQ(window.CurrentTopic(), QStringLiteral("usinghelp.html"));
    }
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace corvane
