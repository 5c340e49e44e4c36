/*
 * Drives the summary-statistics, random-sets, random-primes and pass-key tool windows the way a
 * user would. Each test fills the console's matrix and opens a tool through its toolbar key. It
 * then types into and clicks the window's named controls, and checks the labels, lists and grids
 * the window shows, the matrix it leaves and every dialog it asked through the scripted dialogs.
 * The ToolWindows fixture finds controls by object name, so a renamed control fails the lookup
 * expectation before the test's own checks run. PassKeyWindow opens its tool once in SetUp, so
 * each of its tests starts from a freshly launched window.
 */
#include "base/Matrix.h"
#include "tests/support/TestApp.h"
#include "tests/tools/ToolFixture.h"
#include "tools/ToolLauncher.h"
#include "tools/frmPassKey.h"
#include "tools/frmRandom.h"
#include "tools/frmRndPrimes.h"
#include "tools/frmSumStat.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

using Kind = ScriptedDialogs::Kind;

class ToolWindows : public ToolFixture {
protected:
    // The tool of a toolbar key, opened as the toolbar opens it.
    template <class T> T* open(const char* key)
    {
        EXPECT_TRUE(launchTool(t.app, QString::fromLatin1(key))) << key;
        // launchTool must have loaded the form first. toolWindowFor maps the key to the form's
        // registered name, and the dynamic_cast yields null when that form is of another class,
        // which the next line reports with the key.
        auto* window = dynamic_cast<T*>(t.app.forms.find(toolWindowFor(QString::fromLatin1(key))));
        EXPECT_NE(window, nullptr) << key;
        return window;
    }

    template <class T = QWidget> T* control(QWidget* window, const char* name)
    {
        // Controls are found by object name anywhere under the window, so the names used here must
        // match the tool's own; a miss is reported with the name.
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString text(QWidget* window, const char* name) { return control<QLabel>(window, name)->text(); }
    void type(QWidget* window, const char* name, const QString& s)
    {
        control<QLineEdit>(window, name)->setText(s);
    }
    void click(QWidget* window, const char* name)
    {
        QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
    }
    void clickField(frmSumStat* w, int position)
    {
        auto* list = control<QListWidget>(w, "lstFields");
        // The click lands at the centre of the item's rectangle in viewport coordinates, so the
        // field is chosen through the list's own mouse handling, as a user would choose it.
        const QRect rect = list->visualItemRect(list->item(position));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // A copy of the matrix's text, compared before and after a refused computation to show nothing
    // was written.
    TextTable cells() { return t.app.matrix().table(); }
};

TEST_F(ToolWindows, SummaryStatisticsOfAClickedField)
{
    // Score's eight values sum to 40, and their squared deviations from 5 are 9, 1, 1, 1, 0, 0, 4
    // and 16, which sum to 32.
    fill({"Score", "Modes", "Name"}, {{"2", "4", "4", "4", "5", "5", "7", "9"},
                                      {"9", "10", "10", "2", "9", "10", "10", "2"},
                                      {"a", "b", "c", "d", "e", "f", "g", "h"}});
    auto* w = open<frmSumStat>("Save10");
    ASSERT_EQ(control<QListWidget>(w, "lstFields")->count(), 3);

    // Reading a field leaves the console's current cell where the launch put it.
    const std::pair<int, int> current{t.app.matrix().Row(), t.app.matrix().Col()};
    clickField(w, 0);
    EXPECT_EQ(text(w, "Label1"), "Score");
    EXPECT_EQ((std::pair<int, int>{t.app.matrix().Row(), t.app.matrix().Col()}), current);
    // Label21 shows 40/8 = 5.000, Label25 shows 32/7 = 4.571 (the squared deviations over n − 1),
    // and Label26 shows its square root, 2.138. Label24 is (4 + 5)/2 = 4.5, the middle pair.
    const std::pair<const char*, const char*> expected[] = {
        {"Label20", "8"},     {"Label21", "5.000"}, {"Label22", "4.603"},  {"Label23", "4.202"},
        {"Label24", "4.5"},   {"Label25", "4.571"}, {"Label26", "2.138"},  {"Label27", "1.442"},
        {"Label28", "2.000"}, {"Label29", "9.000"}, {"Label30", "7.000"},  {"Label31", ".702"},
        {"Label33", "5.250"}, {"Label36", ".537"},  {"Label32", "44.500"}, {"Label35", "-.871"},
    };
    for (const auto& [label, value] : expected)
        EXPECT_EQ(text(w, label), value) << label;
    // For this all-positive field Label18 stays hidden; the next test shows it for a field that
    // holds -1.
    EXPECT_FALSE(control(w, "Label18")->isVisibleTo(w));
    EXPECT_TRUE(t.dialogs.calls().empty());

    clickField(w, 1);
    // The Modes field holds four 10s and two each of 2 and 9; the list gives one row per
    // occurrence, grouped by value.
    const QAbstractItemModel* modes = control<QListView>(w, "lstModes")->model();
    QStringList listed;
    for (int r = 0; r < modes->rowCount(); ++r)
        listed << modes->index(r, 0).data().toString();
    EXPECT_EQ(listed, (QStringList{"10", "10", "10", "10", "2", "2", "9", "9"}));

    // A field that is not numeric clears the previous field's results and names itself.
    clickField(w, 2);
    // Only the non-numeric field raised a dialog; the two earlier clicks asked nothing.
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    const auto& call = t.dialogs.calls()[0];
    EXPECT_EQ(call.text, "Selected Field Contains non-numeric data - statictics not computed");
    EXPECT_EQ(call.title, "Non-Numeric Data");
    EXPECT_EQ(call.icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(text(w, "Label1"), "Name");
    EXPECT_EQ(text(w, "Label20"), "");
}

TEST_F(ToolWindows, SummaryStatisticsBlankTheShapeOfAConstantFieldAndReportOneRecord)
{
    // Spread holds -1, 1 and 3, and Flat is constant at 5.
    fill({"Spread", "Flat"}, {{"-1", "1", "3"}, {"5", "5", "5"}});
    auto* w = open<frmSumStat>("Save10");
    clickField(w, 0);
    // With -1 among the values, Label22 and Label23 show XXXXX, and Label18 and Label19 appear
    // beside them.
    EXPECT_EQ(text(w, "Label22"), "XXXXX");
    EXPECT_TRUE(control(w, "Label18")->isVisibleTo(w));
    EXPECT_EQ(text(w, "Label23"), "XXXXX");
    EXPECT_TRUE(control(w, "Label19")->isVisibleTo(w));
    EXPECT_EQ(text(w, "Label35"), "-2.333");

    clickField(w, 1);
    // Moving to the constant field hides Label18 again and must empty each label that has no value
    // at zero spread, so none of Spread's results linger.
    EXPECT_FALSE(control(w, "Label18")->isVisibleTo(w));
    EXPECT_EQ(text(w, "Label22"), "5.000");
    EXPECT_EQ(text(w, "Label26"), ".000");
    EXPECT_EQ(text(w, "Label31"), ""); // not the previous field's shape
    EXPECT_EQ(text(w, "Label35"), "");

    fill({"One"}, {{"7"}});
    // Relaunching the open tool makes it prepare again with the one-field table, so w still refers
    // to the same window.
    open<frmSumStat>("Save10");
    clickField(w, 0);
    // With one record the median is the value itself, and Label25, whose divisor n − 1 is zero,
    // stays empty while one input-error message is shown.
    EXPECT_EQ(text(w, "Label24"), "7");
    EXPECT_EQ(text(w, "Label25"), "");
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(t.dialogs.calls()[0].text, "Input error - please correct and Smooth again");
    EXPECT_EQ(t.dialogs.calls()[0].title, "Input format error");
}

TEST_F(ToolWindows, RandomSetsRefuseBadInputWithoutTouchingTheMatrix)
{
    // The offered limits 11 and 4 match the 11 rows and 4 columns that the successful run fills
    // below.
    fill({"A", "B", "C"}, std::vector<std::vector<std::string>>(3, std::vector<std::string>(10, "1")));
    auto* w = open<frmRandom>("Save1");
    EXPECT_EQ(control<QLineEdit>(w, "txtMaxSets")->text(), "11");
    EXPECT_EQ(control<QLineEdit>(w, "txtMaxNumber")->text(), "4");
    const auto before = cells();

    struct Case {
        const char *sets, *number, *lo, *hi, *seed;
    };
    // Each case breaks one rule: a sets count that is not a number, 12 sets over 11, 5 numbers
    // over 4, an empty low bound, and 80 numbers, which the window first takes as 50 and still
    // refuses.
    for (const Case& c :
         {Case{"abc", "4", "1", "10", "0"}, Case{"12", "4", "1", "10", "0"}, Case{"3", "5", "1", "10", "0"},
          Case{"3", "4", "", "10", "0"}, Case{"3", "80", "1", "10", "0"}}) {
        type(w, "txtSets", c.sets);
        type(w, "txtNumber", c.number);
        type(w, "txtRangeLo", c.lo);
        type(w, "txtRangeHi", c.hi);
        type(w, "txtStart", c.seed);
        click(w, "cmdCompute");
        ASSERT_EQ(t.dialogs.messages().size(), 1u) << c.sets << '/' << c.number;
        EXPECT_EQ(t.dialogs.messages()[0].text, "Input error detected - Correct and Continue");
        EXPECT_EQ(t.dialogs.messages()[0].title, "INPUT ERROR");
        // Clearing the recorded calls lets the next case expect exactly one message again.
        t.dialogs.clear();
        EXPECT_EQ(cells(), before);
        // A refused input leaves the tool loaded so the user can correct it.
        EXPECT_TRUE(t.app.forms.isLoaded(QStringLiteral("frmRandom")));
    }
    EXPECT_EQ(control<QLineEdit>(w, "txtNumber")->text(), "50"); // 80 was taken as 50

    type(w, "txtSets", "11");
    type(w, "txtNumber", "4");
    type(w, "txtRangeLo", "1");
    type(w, "txtRangeHi", "10");
    type(w, "txtStart", "0");
    click(w, "cmdCompute");
    // Settling processes pending events, so the unload that follows a successful run has happened
    // before isLoaded is asked.
    TestApp::settle();
    EXPECT_TRUE(t.dialogs.calls().empty());
    EXPECT_FALSE(t.app.forms.isLoaded(QStringLiteral("frmRandom")));
    const Matrix& m = t.app.matrix();
    // Every cell of the 11 × 4 block, headings included, must hold a number from 1 to 10; stoi
    // throws on a cell that is not a number, which fails the test.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 4; ++c) {
            const int v = std::stoi(m.cell(r, c));
            ASSERT_TRUE(v >= 1 && v <= 10) << m.cell(r, c);
        }
}

TEST_F(ToolWindows, PrimeTablesFillTheMatrixRowByRow)
{
    fill({"A", "B", "C"}, std::vector<std::vector<std::string>>(3, std::vector<std::string>(3, "x")));
    auto* w = open<frmRndPrimes>("Save2");
    EXPECT_EQ(control<QLineEdit>(w, "txtRangeLo")->text(), "1");
    const auto before = cells();

    // 301 sets of 1000 primes asks for 301000, over the 300000 limit, so this message comes and
    // nothing is written.
    type(w, "txtSets", "301");
    type(w, "txtNumber", "1000");
    click(w, "cmdCompute");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].text, " Requested number of primes exceeds 300000");
    EXPECT_EQ(t.dialogs.messages()[0].title, "Too many Primes");
    EXPECT_EQ(cells(), before);
    t.dialogs.clear();

    // Five per set is refused as an ordinary input error, while three, below, is accepted.
    type(w, "txtSets", "2");
    type(w, "txtNumber", "5");
    click(w, "cmdCompute");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].title, "INPUT ERROR");
    EXPECT_EQ(cells(), before);
    t.dialogs.clear();

    // txtSets keeps 2, so the run asks for two sets of three: 2, 3 and 5 fill row 0, and 7, 11 and
    // 13 fill row 1.
    type(w, "txtNumber", "3");
    click(w, "cmdCompute");
    TestApp::settle();
    EXPECT_TRUE(t.dialogs.calls().empty());
    EXPECT_FALSE(t.app.forms.isLoaded(QStringLiteral("frmRndPrimes")));
    const Matrix& m = t.app.matrix();
    EXPECT_EQ(m.cell(0, 0), "2");
    EXPECT_EQ(m.cell(0, 2), "5");
    EXPECT_EQ(m.cell(1, 0), "7");
    EXPECT_EQ(m.cell(1, 2), "13");
    // Cells outside the 2 × 3 block end empty rather than keeping what fill put there.
    EXPECT_EQ(m.cell(2, 0), "");
    EXPECT_EQ(m.cell(0, 3), "");
}

class PassKeyWindow : public ToolWindows {
protected:
    void SetUp() override
    {
        ToolWindows::SetUp();
        w = open<frmPassKey>("Save3");
        grid = control<QTableWidget>(w, "grdPass");
    }
    // A cell that was never written has no item, so it reads as empty text instead of
    // dereferencing null.
    QString cell(int r, int c) const { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); }

    frmPassKey* w = nullptr;
    QTableWidget* grid = nullptr;
};

TEST_F(PassKeyWindow, GenerateAsksForTheWidthAndRegenerateReusesIt)
{
    // Option1 is stored as pass-key option 1; the queued answer 8 is then used by the width
    // prompt.
    click(w, "Option1");
    EXPECT_EQ(t.app.state.PassKeyOption, 1);
    t.dialogs.answerInput(QStringLiteral("8"));
    click(w, "cmdCompute");
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(t.dialogs.calls()[0].kind, Kind::Input);
    EXPECT_EQ(t.dialogs.calls()[0].text, "Please provide the password width");
    EXPECT_EQ(t.dialogs.calls()[0].title, "Password width");
    // Row 0 holds the month headings in columns 1–12, and column 0 holds the day numbers 1–31.
    EXPECT_EQ(cell(0, 1), "January");
    EXPECT_EQ(cell(0, 12), "December");
    EXPECT_EQ(cell(31, 0), "31");
    // 31 days × 12 months gives 372 passwords, each eight digits long under Option1.
    int passwords = 0;
    for (int d = 1; d <= 31; ++d)
        for (int m = 1; m <= 12; ++m) {
            const QString p = cell(d, m);
            EXPECT_EQ(p.size(), 8);
            for (QChar ch : p)
                EXPECT_TRUE(ch.isDigit()) << p.toStdString();
            ++passwords;
        }
    EXPECT_EQ(passwords, 372);
    EXPECT_TRUE(grid->isVisibleTo(w));
    EXPECT_FALSE(t.app.document().state.FreshCell);

    // CLEAR empties headings too; Regenerate rebuilds everything without asking.
    click(w, "Option5");
    click(w, "cmdAway");
    EXPECT_EQ(cell(0, 1), "");
    EXPECT_EQ(cell(1, 1), "");
    const QString before = cell(1, 1);
    // Regenerate reuses the stored width 8, so the call count stays at 1, and it rebuilds the
    // headings that CLEAR removed.
    click(w, "cmdRegen");
    EXPECT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(cell(0, 1), "January");
    EXPECT_EQ(cell(5, 5).size(), 8);
    for (int d = 1; d <= 31; ++d)
        for (int m = 1; m <= 12; ++m)
            for (QChar ch : cell(d, m))
                EXPECT_FALSE(ch.isUpper());
}

TEST_F(PassKeyWindow, BadWidthsAreDataErrors)
{
    // Regenerate before any width was stored.
    click(w, "cmdRegen");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].text, " Data error has been encountered - please repair and retry");
    EXPECT_EQ(t.dialogs.messages()[0].title, "Repairable data error");
    // The failed request leaves the grid hidden.
    EXPECT_FALSE(grid->isVisibleTo(w));
    EXPECT_TRUE(t.app.document().state.FreshCell); // the request keeps its value
    // Resetting FreshCell here lets the later requests start from false.
    t.app.document().state.FreshCell = false;
    t.dialogs.clear();

    // Each answer is refused the same way: a cancelled prompt with no value, text, a negative
    // number and empty text.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>("abc"),
                                                 std::optional<QString>("-1"), std::optional<QString>("")}) {
        t.dialogs.answerInput(answer);
        click(w, "cmdCompute");
        ASSERT_EQ(t.dialogs.messages().size(), 1u);
        EXPECT_EQ(t.dialogs.messages()[0].title, "Repairable data error");
        t.dialogs.clear();
    }

    // A width of 0 is accepted: the headings are written, but each password cell stays empty, and
    // the grid shows.
    t.dialogs.answerInput(QStringLiteral("0"));
    click(w, "cmdCompute");
    EXPECT_TRUE(t.dialogs.messages().empty());
    EXPECT_EQ(cell(0, 1), "January");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_TRUE(grid->isVisibleTo(w));
}

} // namespace
} // namespace tabrix
