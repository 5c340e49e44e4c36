// The NIST StRD sets through the real windows: every figure shows its certified value to the
// digits shown.
#include "base/Matrix.h"
#include "base/NumberFormat.h"
#include "tests/support/TestApp.h"
#include "tests/tools/StrdSets.h"
#include "tools/ToolLauncher.h"
#include "tools/frmSumStat.h"
#include "widgets/MatrixGrid.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

class StrdWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        // Dialogs are given their default answers, so a window that asks for something does not
        // stop the test.
        t.dialogs.setDefaultButtons(true);
        // The three table files are copied from the source tree to the C:\VORN\Text paths in the
        // test app's file store, so windows that read a table find it there.
        for (const char* name : {"TMDB95.txt", "TMDB99.txt", "P9599MDB.txt"}) {
            QFile f(QStringLiteral(TABRIX_SOURCE_DIR "/data/drive-c/VORN/Text/") + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
            t.writeFile(QStringLiteral("C:\\VORN\\Text\\") + QLatin1String(name), f.readAll());
        }
    }

    // The set's columns as fields T1, T2, ... of the console matrix (a shorter column ends in
    // empty cells).
    void fill(const strd::Set& set)
    {
        // The matrix is as tall as the longest column. Shorter columns end in empty cells.
        std::size_t rows = 0;
        for (const auto& c : set.columns)
            rows = std::max(rows, c.size());
        Matrix& m = t.app.matrix();
        // One extra row holds the field names and one extra column holds the record names. Two
        // columns of 21 values give a 22 × 3 matrix.
        m.resize(static_cast<int>(rows) + 1, static_cast<int>(set.columns.size()) + 1);
        for (std::size_t c = 0; c < set.columns.size(); ++c) {
            m.setCell(0, static_cast<int>(c) + 1, "T" + std::to_string(c + 1));
            for (std::size_t r = 0; r < set.columns[c].size(); ++r)
                m.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, set.columns[c][r]);
        }
        for (int r = 1; r < m.Rows(); ++r)
            m.setCell(r, 0, "R" + std::to_string(r));
    }

    QWidget* open(const char* key)
    {
        // Unlike the display tests, the window keeps the size it opens at.
        EXPECT_TRUE(launchTool(t.app, QString::fromLatin1(key))) << key;
        QWidget* w = t.app.forms.find(toolWindowFor(QString::fromLatin1(key)));
        EXPECT_NE(w, nullptr) << key;
        return w;
    }
    template <class T = QWidget> T* control(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::string label(QWidget* w, const char* name) { return control<QLabel>(w, name)->text().toStdString(); }
    std::string cell(QWidget* w, const char* grid, int r, int c)
    {
        // The figures are read from the matrix behind the grid, not from the view. If the view's
        // parent is not a MatrixGrid, the result is an empty string.
        auto* g = dynamic_cast<MatrixGrid*>(control<QTableView>(w, grid)->parentWidget());
        return g ? g->matrix().cell(r, c) : std::string();
    }
    // Selects the first count entries of a field list and presses Compute.
    void compute(QWidget* w, const char* list, int count)
    {
        auto* fields = control<QListWidget>(w, list);
        for (int p = 0; p < count; ++p)
            fields->item(p)->setSelected(true);
        QTest::mouseClick(control<QPushButton>(w, "cmdCompute"), Qt::LeftButton);
        TestApp::settle();
    }
    static std::string shown(double v, const char16_t* pattern)
    {
        // Formats the certified value with the same pattern as the label, so the comparison is of
        // text as shown.
        return formatPattern(v, pattern).toStdString();
    }

    TestApp t;
};

TEST_F(StrdWindows, SummaryStatisticsShowTheCertifiedMeanAndDeviation)
{
    for (const strd::Set& set : strd::loadSets()) {
        if (set.kind != "univariate")
            continue;
        fill(set);
        auto* w = dynamic_cast<frmSumStat*>(open("Save10"));
        ASSERT_NE(w, nullptr);
        auto* list = control<QListWidget>(w, "lstFields");
        // A click on the field computes the statistics; there is no Compute button here.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        // The count is shown as a plain integer.
        EXPECT_EQ(label(w, "Label20"), std::to_string(set.columns[0].size())) << set.name;
        EXPECT_EQ(label(w, "Label21"), shown(set.value("mean"), u"########.000")) << set.name;
        EXPECT_EQ(label(w, "Label26"), shown(set.value("sd"), u"########.000")) << set.name;
        // The variance is shown and checked as the square of the certified deviation.
        EXPECT_EQ(label(w, "Label25"), shown(set.value("sd") * set.value("sd"), u"########.000")) << set.name;
        // Unloaded so the next set opens a fresh window.
        t.app.forms.unload(QStringLiteral("frmSumStat"));
    }
}

TEST_F(StrdWindows, AnovaShowsTheCertifiedTable)
{
    int sets = 0;
    for (const strd::Set& set : strd::loadSets()) {
        // Sets with fewer than three groups are skipped. Ten sets remain, as the last check
        // requires.
        if (set.kind != "anova" || set.columns.size() < 3)
            continue;
        fill(set);
        QWidget* w = open("Save6");
        compute(w, "tstSelect", static_cast<int>(set.columns.size()));
        // A message would mean the window rejected the data, not that it computed it.
        EXPECT_TRUE(t.dialogs.messages().empty()) << set.name;
        EXPECT_EQ(label(w, "lblSS1"), shown(set.value("ssb"), u"######.00")) << set.name;
        EXPECT_EQ(label(w, "lblSS2"), shown(set.value("ssw"), u"######.00")) << set.name;
        EXPECT_EQ(label(w, "lblMS1"), shown(set.value("msb"), u"#####.00")) << set.name;
        EXPECT_EQ(label(w, "lblMS2"), shown(set.value("msw"), u"#####.00")) << set.name;
        EXPECT_EQ(label(w, "lblF"), shown(set.value("f"), u"###.00")) << set.name;
        EXPECT_EQ(label(w, "lbldf2"), shown(set.value("df2"), u"####")) << set.name;
        t.app.forms.unload(QStringLiteral("frmFisher"));
        ++sets;
    }
    EXPECT_EQ(sets, 10);
}

// SmLs09's first two groups: means x.4 and x.3, s 0.1 each, t = sqrt(2001 / 2) = 31.63.
TEST_F(StrdWindows, TheTTestOfTwoGroupsNearOneTrillion)
{
    for (const strd::Set& set : strd::loadSets()) {
        if (set.name != "SmLs09")
            continue;
        fill(set);
        QWidget* w = open("Save5");
        compute(w, "tstSelect", 2);
        auto* means = control<QListWidget>(w, "lstMean");
        auto* sds = control<QListWidget>(w, "lstStdDev");
        ASSERT_EQ(means->count(), 2);
        // Both means are written out in full at three decimals, with no exponent form.
        EXPECT_EQ(means->item(0)->text(), "1000000000000.400");
        EXPECT_EQ(means->item(1)->text(), "1000000000000.300");
        // The pattern shows a fraction below 1 with no leading zero.
        EXPECT_EQ(sds->item(0)->text(), ".100");
        EXPECT_EQ(sds->item(1)->text(), ".100");
        // sqrt(1000.5) = 31.63 at two decimals.
        EXPECT_EQ(cell(w, "grdMeans", 2, 1), "31.63");
        // The cell at row 1, column 2 must show ".00".
        EXPECT_EQ(cell(w, "grdMeans", 1, 2), ".00");
    }
}

TEST_F(StrdWindows, CorrelationShowsTheReferenceCoefficients)
{
    int checked = 0;
    for (const strd::Set& set : strd::loadSets()) {
        if (set.kind != "correlation")
            continue;
        fill(set);
        QWidget* w = open("Save7");
        compute(w, "lstVar", static_cast<int>(set.columns.size()));
        for (const auto& [key, value] : set.certified) {
            const int a = std::stoi(key.substr(2));
            const int b = std::stoi(key.substr(key.rfind('_') + 1));
            // Grid row and column 0 hold names, so coefficient (a, b) is at (a + 1, b + 1).
            EXPECT_EQ(cell(w, "grdR", a + 1, b + 1), shown(std::stod(value), u"#.0000")) << set.name << key;
            ++checked;
        }
        t.app.forms.unload(QStringLiteral("frmCorrelate"));
    }
    // Every one of the 22 certified coefficients must be shown.
    EXPECT_EQ(checked, 22);
}

} // namespace
} // namespace tabrix
