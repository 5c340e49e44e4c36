// What the tool windows show must be what they computed: every figure whole at the smallest
// supported window, lists whose entries are not cut, chart axes labelled without elision, and no
// result of an earlier field or run beside a new one.

#include "base/Matrix.h"
#include "core/App.h"
#include "query/frmPresent.h"
#include "tests/support/ShownWhole.h"
#include "tests/support/TestApp.h"
#include "tests/tools/ToolFixture.h"
#include "tools/ToolLauncher.h"
#include "tools/frmSibrel.h"
#include "tools/frmSumStat.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

// Every window opened by open() is resized to this size. The label test then requires the window
// to be no larger, so a layout that grows the window to fit a long figure fails instead of passing
// unseen.
constexpr QSize kSmallest(1024, 640);

// A figure of the given number of digits, as the patterns show one: digits, a point, three
// decimals.
QString digits(int count)
{
    // The digits cycle through 1 to 9 and never use 0. So digits(3) gives "123.000", digits(10)
    // gives "1234567891.000", and every text is count + 4 characters long.
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'1' + i % 9);
    return s + QStringLiteral(".000");
}

// Repeated passes also deliver events that are posted while earlier ones are handled, such as
// layout requests after a resize, before a test reads any geometry.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Each helper records a non-fatal failure when a window or control is missing and returns null.
// Tests that need it to exist stop with ASSERT_NE.
class ResultDisplay : public ToolFixture {
protected:
    QWidget* open(const char* key)
    {
        EXPECT_TRUE(launchTool(t.app, QString::fromLatin1(key))) << key;
        QWidget* window = t.app.forms.find(toolWindowFor(QString::fromLatin1(key)));
        EXPECT_NE(window, nullptr) << key;
        if (window) {
            // A maximized or minimized window would not take the size requested next, so the
            // window is restored to its normal state first.
            window->showNormal();
            window->resize(kSmallest);
            settle();
        }
        return window;
    }

    // findChild searches all descendants by object name. A control with the right name but another
    // type also yields null here.
    template <class T = QWidget> T* control(QWidget* window, const QString& name)
    {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // The label must exist, since its text is read without a check.
    QString text(QWidget* window, const char* name) { return control<QLabel>(window, name)->text(); }

    // The click goes to the centre of the entry in the list's viewport, so the window reacts as it
    // does to a user's click on that field.
    void clickField(QWidget* w, const char* list, int position)
    {
        auto* l = control<QListWidget>(w, list);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(position)).center());
        settle();
    }
};

// Pairs a toolbar key with the object names of the controls to check in the window that key opens.
struct ResultLabels {
    const char* key; // the toolbar key that opens the window
    std::vector<const char*> labels;
};

// Every label of every tool window that shows a figure or a name the run found.
const ResultLabels kResultLabels[] = {
    {"Save10",
     {"Label1", "Label20", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27",
      "Label28", "Label29", "Label30", "Label31", "Label33", "Label36", "Label32", "Label35"}},
    {"Save4",
     {"AObserved", "ASmoothed", "ADifference", "APercentDiff", "lblMAD1", "lblMSE1", "lblAFinal", "lblBFinal",
      "lblCfinal"}},
    {"Save6",
     {"lblSS1", "lbldf1", "lblMS1", "lblF", "lblAlpha1", "lblSS2", "lbldf2", "lblMS2", "lblHSD05",
      "lblHsd01"}},
    {"Save8", {"lblVar1", "Label17", "Label18", "Label19", "Label21", "lblVar2", "Label22",
               "Label24", "Label25", "Label23", "lblVar3", "Label26", "Label28", "Label27",
               "Label29", "lblVar4", "Label32", "Label33", "Label31", "Label30"}},
};

// The lists that show one figure or name an entry.
const ResultLabels kResultLists[] = {
    {"Save5", {"lstVariable", "lstMean", "lstStdDev"}},
    {"Save6", {"lstVar1", "lstMean"}},
    {"Save8", {"List2", "List3", "List4", "List5"}},
};

TEST_F(ResultDisplay, EveryResultLabelShowsItsWholeTextAtTheSmallestWindow)
{
    // These are small numeric fields, there only so each window has data to open on. The figures
    // the windows show are replaced by setText below, so only the layout is under test.
    fill({"A", "B", "C"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
    for (const ResultLabels& window : kResultLabels) {
        // Texts of 5, 24 and 304 characters: short, wider than most labels, and far wider than the
        // window.
        for (int count : {1, 20, 300}) {
            // Opened again for each length, so every length starts from the window's own layout at
            // the smallest size.
            QWidget* w = open(window.key);
            ASSERT_NE(w, nullptr);
            for (const char* name : window.labels)
                control<QLabel>(w, QString::fromLatin1(name))->setText(digits(count));
            settle();
            // Neither dimension may have grown past the smallest size to make room for the text.
            EXPECT_LE(w->width(), kSmallest.width()) << window.key;
            EXPECT_LE(w->height(), kSmallest.height()) << window.key;
            for (const char* name : window.labels)
                expectShownWhole(w, control<QLabel>(w, QString::fromLatin1(name)),
                                 std::string(window.key) + " " + std::to_string(count));
        }
    }
    for (const ResultLabels& window : kResultLists) {
        for (int count : {1, 20, 300}) {
            QWidget* w = open(window.key);
            ASSERT_NE(w, nullptr);
            for (const char* name : window.labels) {
                auto* list = control<QListWidget>(w, QString::fromLatin1(name));
                list->clear();
                // A long entry sits beside a one-character one, so the list's sizing has to suit
                // both.
                list->addItems({digits(count), QStringLiteral("7")});
            }
            settle();
            for (const char* name : window.labels)
                expectEntriesShownWhole(control<QListWidget>(w, QString::fromLatin1(name)),
                                        std::string(window.key) + " " + std::to_string(count));
        }
    }
}

TEST_F(ResultDisplay, TheRecordViewShowsWholeValuesAtTheSmallestWindow)
{
    for (int count : {1, 20, 300}) {
        const std::string value = digits(count).toStdString();
        // The long value is the first entry of the second field.
        fill({"Name", "Amount"}, {{"Smith", "Jones"}, {value, "5"}});
        // The marked cell, row 1 and column 2, is the one the record view presents. The last check
        // expects Label2_2 to hold exactly the long value.
        t.app.document().state.MarkActive = true;
        t.app.document().state.MarkRow = 1;
        t.app.document().state.MarkCol = 2;
        frmPresent::present(t.app);
        auto* w = t.app.forms.find(QStringLiteral("frmPresent"));
        ASSERT_NE(w, nullptr);
        w->showNormal();
        w->resize(kSmallest);
        settle();
        EXPECT_LE(w->width(), kSmallest.width());
        for (const char* name : {"Label4", "Label1_1", "Label2_1", "Label1_2", "Label2_2"})
            expectShownWhole(w, control<QLabel>(w, QString::fromLatin1(name)), std::to_string(count));
        EXPECT_EQ(text(w, "Label2_2"), digits(count));
    }
}

// Figures the statistics really give: large moments of values near a million and a mean of 201
// digits, each shown whole and agreeing with the window's own text.
TEST_F(ResultDisplay, SummaryStatisticsOfLargeValuesShowEveryFigureWhole)
{
    // Values from 1000000 up to 1060012 (i = 0 gives 1000000, i = 1 gives 1007919). Their large
    // deviations make the higher moments long numbers.
    std::vector<std::string> nearMillion;
    for (int i = 0; i < 50; ++i)
        nearMillion.push_back(std::to_string(1000000 + (i * 7919) % 60013));
    // One value of 3.6e200 keeps the field from being constant. The mean is then (49 × 3.5 + 3.6)
    // / 50 = 3.502e200, which in the ".000" pattern is written out with 201 digits before the
    // point.
    std::vector<std::string> huge(50, "3.5e200");
    huge[0] = "3.6e200";
    fill({"Near", "Huge"}, {nearMillion, huge});
    QWidget* w = open("Save10");
    ASSERT_NE(w, nullptr);
    const char* labels[] = {"Label20", "Label21", "Label22", "Label23", "Label24", "Label25",
                            "Label26", "Label27", "Label28", "Label29", "Label30", "Label31",
                            "Label33", "Label36", "Label32", "Label35"};
    clickField(w, "lstFields", 0);
    EXPECT_GE(text(w, "Label33").size(), 13); // the third moment runs to many digits
    for (const char* name : labels)
        expectShownWhole(w, control<QLabel>(w, QString::fromLatin1(name)), "near a million");
    clickField(w, "lstFields", 1);
    EXPECT_GE(text(w, "Label21").size(), 201);
    for (const char* name : labels)
        expectShownWhole(w, control<QLabel>(w, QString::fromLatin1(name)), "3.5e200");
}

TEST_F(ResultDisplay, ModalsListShowsEveryEntryWhole)
{
    // Text order puts the long entries first and a one-digit entry last; the longest text a value
    // can have.
    const std::vector<std::vector<std::string>> cases = {
        {"1006123.5", "1006123.5", "1004000.25", "9"},
        {"2", "10", "10", "100"},
        {"-1.23456789012345e+70", "1", "5"},
    };
    for (const auto& values : cases) {
        fill({"Values"}, {values});
        QWidget* w = open("Save10");
        ASSERT_NE(w, nullptr);
        clickField(w, "lstFields", 0);
        auto* modes = control<QListView>(w, QStringLiteral("lstModes"));
        // The list must hold one row for each value, duplicates included: the first case has four
        // values, two of them equal, and four rows.
        ASSERT_EQ(modes->model()->rowCount(), static_cast<int>(values.size()));
        // The first value serves only as the trace text of a failure.
        expectEntriesShownWhole(modes, values.front());
    }
}

// The modes list's columns are as tall as the list whatever the window's size: grown, no column
// stays short of the bottom; shrunk, no entry is left below the view. (Enough entries to scroll
// sideways at either size.)
TEST_F(ResultDisplay, ModesListColumnsFollowTheWindowsHeight)
{
    std::vector<std::string> values;
    // 2000 distinct values, 1000 to 2999, more than one column of the modes list can hold at
    // either size.
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::to_string(1000 + i));
    fill({"Values"}, {values});
    QWidget* w = open("Save10");
    ASSERT_NE(w, nullptr);
    clickField(w, "lstFields", 0);
    auto* modes = control<QListView>(w, QStringLiteral("lstModes"));
    // The window was opened at the smallest size, so the first size grows it and the second
    // shrinks it back.
    for (const QSize size : {QSize(1600, 1000), kSmallest}) {
        SCOPED_TRACE(std::to_string(size.height()));
        w->resize(size);
        QTest::qWait(300); // the list lays itself out again a moment after a resize
        const QAbstractItemModel* model = modes->model();
        const int height = modes->viewport()->height();
        const QRect first = modes->visualRect(model->index(0, 0));
        // Ends as the last row whose left edge matches the first row's, which is the bottom entry
        // of the first column.
        int lastInColumn = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QRect rect = modes->visualRect(model->index(r, 0));
            // Every entry, in whichever column, must end above the viewport's bottom edge.
            EXPECT_LT(rect.bottom(), height) << r;
            if (rect.left() == first.left())
                lastInColumn = r;
        }
        // Without a second column the gap check below would say nothing about the flow into
        // columns.
        ASSERT_LT(lastInColumn + 1, model->rowCount()); // the list runs to a second column
        // QRect::bottom() is top + height - 1, hence the -1. For example, a height of 500 and a
        // last bottom of 479 leave 20 pixels free, which must be no more than one entry's height;
        // otherwise another entry would have fitted in the column.
        const int below = height - modes->visualRect(model->index(lastInColumn, 0)).bottom() - 1;
        EXPECT_LE(below, first.height());
    }
}

// The texts of the chart's axis labels, as drawn.
QStringList axisLabels(QChartView* view)
{
    // Every visible QGraphicsTextItem in the scene is collected, not only axis labels. Text drawn
    // with other item classes is not seen.
    QStringList out;
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* textItem = dynamic_cast<QGraphicsTextItem*>(item); textItem && textItem->isVisible())
            out << textItem->toPlainText();
    return out;
}

TEST_F(ResultDisplay, HistogramValueAxisLabelsFitWithoutElision)
{
    struct Case {
        std::vector<std::string> values;
        const char* suffix; // every value label ends with it
    };
    const Case cases[] = {
        {{"292959", "500000", "777777", "1200000", "1830750"}, "M"},
        {{"0.1", "0.35", "0.5", "0.72", "0.9"}, ""},
        {{"1.5e-7", "2e-7", "3e-7", "4.5e-7"}, "e-7"},
        {{"3.5e70", "5e70", "6e70", "7e70"}, "e70"},
        {{"-4.5", "-1", "0", "2", "4.5"}, ""},
    };
    for (const Case& c : cases) {
        fill({"Values"}, {c.values});
        QWidget* w = open("Save10");
        ASSERT_NE(w, nullptr);
        clickField(w, "lstFields", 0);
        auto* chart = control<QChartView>(w, QStringLiteral("chtHistogram"));
        settle();
        const QStringList labels = axisLabels(chart);
        SCOPED_TRACE(labels.join(QLatin1Char(' ')).toStdString());
        ASSERT_FALSE(labels.isEmpty());
        int valueLabels = 0;
        for (const QString& label : labels) {
            // U+2026 is the one-character ellipsis; three points are the spelled-out form of the
            // same elision.
            EXPECT_FALSE(label.contains(QChar(0x2026)) || label.endsWith(QLatin1String("...")))
                << label.toStdString();
            // An empty suffix would match every label, so it counts nothing.
            if (!QString::fromLatin1(c.suffix).isEmpty() && label.endsWith(QLatin1String(c.suffix)))
                ++valueLabels;
        }
        // Cases without a suffix only require that no label is elided.
        if (QString::fromLatin1(c.suffix).isEmpty())
            continue;
        // At least two labels must carry the scale suffix, so the axis shows more than one value
        // in the short form.
        EXPECT_GE(valueLabels, 2);
    }
}

TEST_F(ResultDisplay, AFailedForecastLeavesNothingOfTheEarlierRun)
{
    // Squares is numeric throughout, Word is all letters, and Gap has an empty fourth period. Each
    // gives a different way for the second run to fail.
    fill({"Squares", "Word", "Gap"},
         {{"1", "4", "9", "16", "25"}, {"a", "b", "c", "d", "e"}, {"1", "4", "9", "", "25"}});
    QWidget* w = open("Save4");
    ASSERT_NE(w, nullptr);
    auto* grid = control<QTableView>(w, QStringLiteral("grdSmoothed"));
    auto* future = control<QTableView>(w, QStringLiteral("grdFuture"));
    auto* chart = control<QChartView>(w, QStringLiteral("chtForecast"));
    // Row 0 of both grids is their header: matrix row r is the model's row r - 1.
    const auto cell = [](QTableView* view, int r, int c) {
        return view->model()->index(r - 1, c).data().toString();
    };
    const char* labels[] = {"AObserved", "ASmoothed", "ADifference", "APercentDiff", "lblMAD1",
                            "lblMSE1",   "lblAFinal", "lblBFinal",   "lblCfinal"};

    struct Failure {
        const char* what;
        int field;
        const char* alpha;
        int periodsKept; // periods the failed run computed before its fault
    };
    const Failure failures[] = {
        {"letters", 1, "0.3", 0},
        {"an empty cell in period 4", 2, "0.3", 3},
        {"alpha of 1", 0, "1", 0},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        // Reset on every round, because the alpha-of-1 case leaves 1 in the box.
        control<QLineEdit>(w, QStringLiteral("Text4"))->setText(QStringLiteral("0.3"));
        clickField(w, "lstSmooth", 0);
        control<QPushButton>(w, QStringLiteral("cmdSmooth"))->click();
        // A good run on Squares comes first, so there is earlier output that the failure must
        // remove.
        ASSERT_EQ(text(w, "lblAFinal"), "25.00");
        ASSERT_EQ(cell(future, 1, 1), "36.00");
        ASSERT_EQ(chart->chart()->series().size(), 3);

        // Field 0 is already selected from the good run.
        if (f.field != 0)
            clickField(w, "lstSmooth", f.field);
        control<QLineEdit>(w, QStringLiteral("Text4"))->setText(QString::fromLatin1(f.alpha));
        // Counted before the click, so exactly one new message is required, not merely some
        // message.
        const std::size_t messages = t.dialogs.calls().size();
        control<QPushButton>(w, QStringLiteral("cmdSmooth"))->click();
        ASSERT_EQ(t.dialogs.calls().size(), messages + 1);
        EXPECT_EQ(t.dialogs.calls().back().text, "Input error - please correct and Smooth again");

        for (const char* name : labels)
            EXPECT_EQ(text(w, name), "") << name;
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(cell(future, r, 0), "") << r;
            EXPECT_EQ(cell(future, r, 1), "") << r;
            // Only the periods computed before the fault keep a smoothed value. For the gap in
            // period 4, rows 1 to 3 are filled and rows 4 and 5 are empty.
            EXPECT_EQ(cell(grid, r, 2).isEmpty(), r > f.periodsKept) << r;
        }
        // The field's own texts stay where no period was computed.
        EXPECT_EQ(cell(grid, 5, 1), QString::fromStdString(t.app.matrix().cell(5, f.field + 1)));
        EXPECT_TRUE(chart->chart()->series().isEmpty());
        EXPECT_TRUE(chart->chart()->axes().isEmpty());
    }
}

TEST_F(ResultDisplay, ANonNumericFieldClearsThePreviousFieldAndNamesTheFault)
{
    // Score's mean is (2 + 4 + 9) / 3 = 5, shown as "5.000". Name first fails at record 2 on "b",
    // and Gap first fails at record 2, which is empty.
    fill({"Score", "Name", "Gap"}, {{"2", "4", "9"}, {"10", "b", "c"}, {"1", "", "3"}});
    QWidget* w = open("Save10");
    ASSERT_NE(w, nullptr);
    auto* modes = control<QListView>(w, QStringLiteral("lstModes"));
    auto* chart = control<QChartView>(w, QStringLiteral("chtHistogram"));
    struct Case {
        int field;
        const char* title;
        const char* note;
    };
    const Case cases[] = {
        {1, "Name", "Name is not computed: record 2 (R2) holds \"b\", which is not a number."},
        {2, "Gap", "Gap is not computed: record 2 (R2) is empty."},
    };
    for (const Case& c : cases) {
        // Each case starts from a computed Score, so there are figures, modes and a chart for the
        // failure to clear.
        clickField(w, "lstFields", 0);
        ASSERT_EQ(text(w, "Label21"), "5.000");
        ASSERT_EQ(modes->model()->rowCount(), 3);
        ASSERT_FALSE(chart->chart()->series().isEmpty());

        clickField(w, "lstFields", c.field);
        EXPECT_EQ(t.dialogs.calls().back().text,
                  "Selected Field Contains non-numeric data - statictics not computed");
        EXPECT_EQ(text(w, "Label1"), c.title);
        EXPECT_EQ(text(w, "lblNote"), c.note);
        for (const char* name :
             {"Label20", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27",
              "Label28", "Label29", "Label30", "Label31", "Label33", "Label36", "Label32", "Label35"})
            EXPECT_EQ(text(w, name), "") << name;
        EXPECT_EQ(modes->model()->rowCount(), 0);
        EXPECT_TRUE(chart->chart()->series().isEmpty());
    }
    // A numeric field after a failed one shows no note.
    clickField(w, "lstFields", 0);
    EXPECT_EQ(text(w, "lblNote"), "");
    EXPECT_EQ(text(w, "Label1"), "Score");
}

} // namespace
} // namespace tabrix
