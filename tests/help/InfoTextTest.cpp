/*
 * Tests how InfoText turns an item file into shown text and how fits measures that text, along
 * with the HelpTopics table and the texts shipped in the resources under :/drive-c/VORN/Text.
 * assemble puts each item on its own CRLF line up to the <EOF> marker and says whether the marker
 * was reached. The shipped files are found without regard to case and read item by item. They are
 * then checked for the marker, line length, plain ASCII and the words their controls use.
 */
#include "core/InfoText.h"
#include "help/HelpTopics.h"

#include "base/ItemReader.h"
#include "base/TextFile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace tabrix {

namespace {

using namespace tabrix;

TEST(InfoText, AssemblesOneLinePerItemUpToTheMarker)
{
    struct Case {
        const char* name;
        std::string file;
        std::string shown;
        bool complete;
    };
    // An unquoted comma splits an item, and quotes keep it whole. LF line ends become CRLF, and a
    // byte-order mark is dropped. Items after the marker are ignored, and complete stays false
    // when no marker appears.
    const Case cases[] = {
        {"marker only", "\"<EOF>\"\r\n", "<EOF>\r\n", true},
        {"unquoted marker", "<EOF>\r\n", "<EOF>\r\n", true},
        {"comma splits a line", "Rows, columns and cells\r\n\"<EOF>\"\r\n",
         "Rows\r\ncolumns and cells\r\n<EOF>\r\n", true},
        {"quotes keep a line whole", "\"Rows, columns and cells\"\r\n\"<EOF>\"\r\n",
         "Rows, columns and cells\r\n<EOF>\r\n", true},
        {"empty line", "\"a\"\r\n\r\n\"b\"\r\n\"<EOF>\"\r\n", "a\r\n\r\nb\r\n<EOF>\r\n", true},
        {"LF line ends", "a\n\"<EOF>\"\n", "a\r\n<EOF>\r\n", true},
        {"byte-order mark skipped", "\xEF\xBB\xBF\"a\"\r\n\"<EOF>\"\r\n", "a\r\n<EOF>\r\n", true},
        {"items after the marker are not read", "\"a\"\r\n\"<EOF>\"\r\n\"after\"\r\n", "a\r\n<EOF>\r\n",
         true},
        {"no marker", "\"a\"\r\n\"b\"\r\n", "a\r\nb\r\n", false},
        {"empty file", "", "", false},
    };
    for (const Case& c : cases) {
        const InfoText::Text text = InfoText::assemble(c.file);
        EXPECT_EQ(text.shown, c.shown) << c.name;
        EXPECT_EQ(text.complete, c.complete) << c.name;
    }
}

TEST(InfoText, FitsCountsLinesAndTheLongestLine)
{
    struct Case {
        QString text;
        int lines;
        int columns;
        bool fits;
    };
    // "a\r\nb\r\n<EOF>\r\n" counts three lines, so it fits 3 but not 2. "abcdef" is 6 columns
    // wide, so it fits in 6 and a seventh letter does not. Empty text fits even 1 x 1.
    const Case cases[] = {
        {"a\r\nb\r\n<EOF>\r\n", 3, 10, true},
        {"a\r\nb\r\n<EOF>\r\n", 2, 10, false},
        {"abcdef\r\n<EOF>\r\n", 5, 6, true},
        {"abcdefg\r\n<EOF>\r\n", 5, 6, false},
        {"", 1, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InfoText::fits(c.text, c.lines, c.columns), c.fits)
            << c.text.toStdString() << " in " << c.lines << " x " << c.columns;
}

TEST(HelpTopics, FortyTwoTopicsInCaseBlindOrderEachWithItsOwnFile)
{
    const auto topics = HelpTopics::all();
    ASSERT_EQ(topics.size(), 42u);
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    QSet<QString> files;
    // Each pair must be strictly ascending under case-blind collation, so a duplicate topic fails.
    // The lowercased file names go into a set, so 42 entries means every file is distinct
    // regardless of case.
    for (std::size_t i = 0; i < topics.size(); ++i) {
        files.insert(QString::fromLatin1(topics[i].file).toLower());
        if (i > 0) {
            EXPECT_LT(order.compare(QLatin1String(topics[i - 1].topic), QLatin1String(topics[i].topic)), 0)
                << topics[i - 1].topic << " / " << topics[i].topic;
        }
    }
    EXPECT_EQ(files.size(), 42);
    // The paths keep the file's stored case. The lookup matches only the exact topic name, so
    // "Column(Add Right)" with a closing parenthesis finds nothing.
    EXPECT_EQ(HelpTopics::pathOf("Matk(Remove)"), "\\vorn\\text\\markremo.txt");
    EXPECT_EQ(HelpTopics::pathOf("Column(Add Right}"), "\\vorn\\text\\ColAddR.txt");
    EXPECT_EQ(HelpTopics::pathOf("Getting Started"), "\\vorn\\text\\GetStart.txt");
    EXPECT_EQ(HelpTopics::pathOf("Spreadsheet and Statistics Files"), "\\vorn\\text\\TableFil.txt");
    EXPECT_TRUE(HelpTopics::pathOf("Column(Add Right)").isEmpty());
}

// The texts as the program ships and seeds them.
QString shipped(const QString& file)
{
    // This is the resource folder the program ships and seeds its texts from.
    return QStringLiteral(":/drive-c/VORN/Text/") + file;
}

QStringList informationFiles()
{
    // These are the eleven information texts, with every help topic's file appended to them.
    QStringList files = {"TabrixInf.txt", "Disclaim.txt", "SumInfo.txt", "Random.txt",
                         "Primes.txt",    "PassKey.txt",  "Sibrel.txt",  "Gossett.txt",
                         "Fisher.txt",    "Correl1.txt",  "CashInfo.txt"};
    for (const HelpTopic& t : HelpTopics::all())
        files << QString::fromLatin1(t.file);
    return files;
}

TEST(ShippedTexts, EveryFileEndsWithItsMarkerAndNothingAfter)
{
    const QStringList names = QDir(QStringLiteral(":/drive-c/VORN/Text")).entryList(QDir::Files);
    for (const QString& file : informationFiles()) {
        SCOPED_TRACE(file.toStdString());
        // Found as the program finds it: without regard to case.
        const QStringList match = names.filter(QRegularExpression(
            "^" + QRegularExpression::escape(file) + "$", QRegularExpression::CaseInsensitiveOption));
        ASSERT_EQ(match.size(), 1);
        QString error;
        const std::optional<std::string> text = TextFile::read(shipped(match[0]), &error);
        ASSERT_TRUE(text) << error.toStdString();
        ItemReader reader(*text);
        int items = 0;
        int words = 0;
        bool marker = false;
        // The loop stops at the marker, so atEnd afterwards proves that nothing follows it.
        while (!reader.atEnd()) {
            const ItemReader::Item item = reader.next();
            ++items;
            if (item.text == InfoText::kEndMarker) {
                marker = true;
                break;
            }
            words +=
                static_cast<int>(QString::fromStdString(item.text).split(' ', Qt::SkipEmptyParts).size());
            // Each item shown before the marker must stay within 76 characters.
            EXPECT_LE(item.text.size(), 76u) << "line too long for a message box: " << item.text;
        }
        EXPECT_TRUE(marker);
        EXPECT_TRUE(reader.atEnd()) << "items after <EOF>";
        // At least 25 space-separated words must come before the marker.
        EXPECT_GE(words, 25) << "a real text, not a stub";
        EXPECT_TRUE(InfoText::assemble(*text).complete);
        // Plain ASCII, so the file reads the same as UTF-8 and as Windows-1252.
        EXPECT_TRUE(std::all_of(text->begin(), text->end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    }
}

TEST(ShippedTexts, TopicsNameTheControlsTheyExplain)
{
    struct Case {
        const char* topic;
        QStringList words;
    };
    const Case cases[] = {
        {"Mark(set)", {"Set Mark", "right", "Show Mark", "Remove  Mark"}},
        {"Restore Initial Matrix", {"Restore Matrix Data", "cannot", "Bookmark"}},
        {"Row(Add after)", {"Add Record After  Mark", "No row has been marked!"}},
        {"Column(Add Right}", {"Add Field Right Of Mark", "0"}},
        {"Find", {"Find Next", "Match Case", "String not found"}},
        {"Save File", {"SaveFile", " MDB Database", " ASCII-Comma Separated(csv)"}},
        {"VBA", {"Enter the exact name of the application to activate", "Application File Error"}},
        {"Sort", {"Descending", "Merge the sort into existing database?"}},
    };
    for (const Case& c : cases) {
        const QString path = HelpTopics::pathOf(QLatin1String(c.topic));
        // section('\\', -1) keeps the last part of the topic's path. For example,
        // "\\vorn\\text\\ColAddR.txt" gives "ColAddR.txt".
        const std::optional<std::string> text = TextFile::read(shipped(path.section('\\', -1)));
        ASSERT_TRUE(text) << c.topic;
        const QString shown = QString::fromStdString(InfoText::assemble(*text).shown);
        for (const QString& word : c.words)
            EXPECT_TRUE(shown.contains(word)) << c.topic << " does not mention " << word.toStdString();
    }
}

} // namespace

} // namespace tabrix
