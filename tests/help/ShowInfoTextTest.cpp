/*
 * Runs showInformationText over a table of help files and checks every message box it asks the
 * scripted dialogs for, in order, along with the text left in an optional holder editor. For each
 * case the test writes the file or leaves it out, queues one OK answer for each expected box, and
 * then makes the call twice on a fresh TestApp. The second test lowers the message capacity, so
 * text with more lines or longer lines than a plain box allows must go to the scrollable box
 * instead.
 */
#include "widgets/ShowInfoText.h"

#include "tests/support/TestApp.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using Icon = Dialogs::Icon;
using Call = ScriptedDialogs::Call;

TEST(ShowInformationText, OneTableOfFiles)
{
    const QString path = QStringLiteral("\\VORN\\Text\\Topic.txt");
    const QString failure = QStringLiteral("The help text \\VORN\\Text\\Topic.txt could not be read: ");
    struct Shown {
        // Matching only the prefix means the reason appended after ": " is not pinned down. The
        // missing and empty file cases depend on this.
        QString text; // a prefix when it ends with ": "
        Icon icon;
    };
    struct Case {
        const char* name;
        // A nullopt here means the file is not written at all.
        std::optional<QByteArray> file; // nothing: no such file
        std::vector<Shown> shown;       // every box, in order
        // This is the holder's plain text after the call. It uses bare LF line ends, while the
        // boxes show CRLF.
        QString holder;
    };
    const Case cases[] = {
        {"only the marker", QByteArray("\"<EOF>\"\r\n"), {{"<EOF>\r\n", Icon::Information}}, "<EOF>\n"},
        {"a line with a comma is two lines",
         QByteArray("Rows, columns and cells\r\n<EOF>\r\n"),
         {{"Rows\r\ncolumns and cells\r\n<EOF>\r\n", Icon::Information}},
         "Rows\ncolumns and cells\n<EOF>\n"},
        {"the same line quoted is one",
         QByteArray("\"Rows, columns and cells\"\r\n\"<EOF>\"\r\n"),
         {{"Rows, columns and cells\r\n<EOF>\r\n", Icon::Information}},
         "Rows, columns and cells\n<EOF>\n"},
        {"an empty line",
         QByteArray("\"a\"\r\n\r\n\"b\"\r\n\"<EOF>\"\r\n"),
         {{"a\r\n\r\nb\r\n<EOF>\r\n", Icon::Information}},
         "a\n\nb\n<EOF>\n"},
        {"Windows-1252 accents",
         QByteArray("\"Caf\xE9 \x80 5\"\r\n\"<EOF>\"\r\n"),
         {{QString::fromUtf8("Caf\u00E9 \u20AC 5\r\n<EOF>\r\n"), Icon::Information}},
         QString::fromUtf8("Caf\u00E9 \u20AC 5\n<EOF>\n")},
        {"missing file", std::nullopt, {{failure, Icon::Exclamation}}, ""},
        {"no marker: reported, then shown as far as it goes",
         QByteArray("\"a\"\r\n\"b\"\r\n"),
         {{failure + "it ends before its end marker <EOF>.", Icon::Exclamation},
          {"a\r\nb\r\n", Icon::Information}},
         "a\nb\n"},
        {"empty file: reported only", QByteArray(""), {{failure, Icon::Exclamation}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new TestApp for each case keeps files and queued answers from one case out of the
        // next.
        TestApp t;
        if (c.file)
            t.writeFile(path, *c.file);
        QPlainTextEdit holder;
        // Before each pass the holder is set to "left over". An empty expected holder then proves
        // the call cleared it. The second pass proves a repeated request shows its boxes again.
        for (int time = 0; time < 2; ++time) { // asked twice: shown once each time
            holder.setPlainText(QStringLiteral("left over"));
            // The boxes are modal, so their answers must be queued before the call. One OK is
            // queued for each box expected.
            for (std::size_t i = 0; i < c.shown.size(); ++i)
                t.dialogs.answerButton(Dialogs::Button::OK);
            tabrix::showInformationText(t.app, path, QStringLiteral("Caller"), Icon::Information, &holder);
            for (const Shown& s : c.shown) {
                ASSERT_TRUE(t.dialogs.hasPending());
                const Call call = t.dialogs.takeCall();
                if (s.text.endsWith(QStringLiteral(": ")))
                    EXPECT_TRUE(call.text.startsWith(s.text)) << call.text.toStdString();
                else
                    EXPECT_EQ(call.text, s.text);
                EXPECT_EQ(call.title, "Caller");
                EXPECT_EQ(call.icon, s.icon);
                EXPECT_EQ(call.buttons, Dialogs::Buttons::OK);
                EXPECT_FALSE(call.scrollable);
            }
            // No box beyond those listed may appear.
            EXPECT_FALSE(t.dialogs.hasPending());
            EXPECT_EQ(holder.toPlainText(), c.holder);
        }
        // No case, failures included, ends the session.
        EXPECT_FALSE(t.session.ended());
    }
}

TEST(ShowInformationText, TextTallerOrWiderThanAMessageBoxGoesToTheScrollableBox)
{
    TestApp t;
    // The three cases below trace this limit. Three lines (a, b, <EOF>) fit. A fourth line, c,
    // overflows. A single eleven-character line overflows too.
    t.dialogs.setMessageCapacity({3, 10});
    struct Case {
        QByteArray file;
        bool scrollable;
    };
    const Case cases[] = {
        {"a\r\nb\r\n<EOF>\r\n", false},
        {"a\r\nb\r\nc\r\n<EOF>\r\n", true},
        {"\"abcdefghijk\"\r\n<EOF>\r\n", true},
    };
    for (const Case& c : cases) {
        t.writeFile("C:\\VORN\\Text\\Long.txt", c.file);
        t.dialogs.answerButton(Dialogs::Button::OK);
        // The empty title passed here comes back as the box title, and no holder is given.
        tabrix::showInformationText(t.app, "C:\\VORN\\Text\\Long.txt", QString(), Icon::Information);
        const Call call = t.dialogs.takeCall();
        EXPECT_EQ(call.scrollable, c.scrollable) << c.file.toStdString();
        EXPECT_EQ(call.icon, Icon::Information);
        EXPECT_EQ(call.title, "");
        // The box shows the file with its quotes removed and its CRLF line ends kept.
        EXPECT_EQ(call.text, QString::fromLatin1(c.file).remove('"'));
    }
}

} // namespace

} // namespace tabrix
