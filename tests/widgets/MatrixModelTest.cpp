/*
 * Checks that MatrixModel presents a Matrix to Qt views. The fixed first row and column become
 * header data, the rest is the model's body, and each change to the matrix reaches the views as
 * the matching item-model signal. QAbstractItemModelTester runs in fatal mode through resizes,
 * inserts, removals, batches and seeded runs of console commands with undo and redo, while signal
 * spies count what each change sent. The last tests pin how long text is cut for display while the
 * matrix and the edit role keep it whole.
 */
#include "widgets/MatrixModel.h"
#include "tests/support/RandomEdits.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

TEST(MatrixModel, PassesTheModelTesterThroughChanges)
{
    Matrix m(4, 3);
    MatrixModel model(m);
    // The tester checks the model after each signal and aborts at the first inconsistency, so
    // every change below must be announced correctly.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m.setCell(1, 1, "x");
    m.resize(10, 6);
    m.setFixedRows(0);
    m.insertRow(2);
    m.removeCol(1);
    {
        // The writes inside the batch are announced together when the batch is destroyed at the
        // closing brace.
        Matrix::Batch batch(m);
        for (int r = 0; r < m.Rows(); ++r)
            m.setCell(r, 1, "y");
    }
    m.setFixedCols(0);
    // Ten rows with no fixed row plus one insert give 11; six columns less one removed give 5, all
    // of them body once setFixedCols(0) has run.
    EXPECT_EQ(model.rowCount(), 11);
    EXPECT_EQ(model.columnCount(), 5);
}

TEST(MatrixModel, FixedRowAndColumnAreHeadersNotBody)
{
    // A new 3 × 3 matrix keeps row 0 and column 0 fixed, so the body is 2 × 2 and grid cell (1, 1)
    // is model index (0, 0).
    Matrix m(3, 3);
    m.setCell(0, 1, "Price");
    m.setCell(2, 0, "B2");
    m.setCell(1, 1, "3.5");
    MatrixModel model(m);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    // Horizontal section 0 is grid column 1, and vertical section 1 is grid row 2.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Price");
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "B2");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "3.5");

    m.setFixedRows(0);
    m.setFixedCols(0);
    EXPECT_EQ(model.rowCount(), 3);
    // indexOf takes grid coordinates; with nothing fixed, grid cell (0, 1) is a body cell.
    EXPECT_EQ(model.data(model.indexOf(0, 1)).toString(), "Price");
}

TEST(MatrixModel, ColoursAreGivenInRedGreenBlue)
{
    Matrix m(2, 2);
    m.setFixedRows(0);
    m.setFixedCols(0);
    m.setColor(1, 1, kRed);
    MatrixModel model(m);
    EXPECT_EQ(model.data(model.indexOf(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    // A cell with no colour set gives no background value, leaving the view's default.
    EXPECT_FALSE(model.data(model.indexOf(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(MatrixModel::fromQColor(QColor(255, 255, 0)), kYellow);
    EXPECT_EQ(MatrixModel::fromQColor(QColor(0, 255, 255)), kCyan);
}

TEST(MatrixModel, BatchSendsOneChangeOfManyCellsInsteadOfOneSignalPerCell)
{
    Matrix m(100, 10);
    MatrixModel model(m);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    {
        Matrix::Batch batch(m);
        for (int r = 0; r < 100; ++r)
            m.setCell(r, 5, "v");
    }
    // All 100 writes arrive as a single dataChanged, and the batch never falls back to a reset.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
}

// Rows and columns are announced as inserted or removed where they are, so the view keeps its
// place; only a load resets the model.
TEST(MatrixModel, StructureChangesAreInsertsAndRemovalsAndOnlyALoadResets)
{
    Matrix m(5, 4);
    MatrixModel model(m);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy rowsIn(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy rowsOut(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy colsIn(&model, &QAbstractItemModel::columnsInserted);
    QSignalSpy colsOut(&model, &QAbstractItemModel::columnsRemoved);
    m.insertRow(3);
    ASSERT_EQ(rowsIn.count(), 1);
    // The signal arguments are parent, first and last, so index 1 is the first body row affected.
    EXPECT_EQ(rowsIn[0][1].toInt(), 2); // grid row 3 is the body's row 2
    m.removeCol(2);
    ASSERT_EQ(colsOut.count(), 1);
    EXPECT_EQ(colsOut[0][1].toInt(), 1);
    // After the insert the matrix has 6 rows, so shrinking to 3 removes rows and growing to 6
    // columns inserts columns, one signal each.
    m.resize(3, 6);
    EXPECT_EQ(rowsOut.count(), 1);
    EXPECT_EQ(colsIn.count(), 1);
    m.setFixedRows(0); // row 0 joins the body as its first row
    EXPECT_EQ(rowsIn.count(), 2);
    EXPECT_EQ(reset.count(), 0);
    // Loading replaces the whole table, the one change announced as a reset.
    m.load(TextTable(8, 8));
    EXPECT_EQ(reset.count(), 1);
}

// The model tester over a seeded run of every kind of console change, with undos and redos.
TEST(MatrixModel, PassesTheModelTesterThroughCommandsUndosAndRedos)
{
    ConsoleDocument d;
    MatrixModel model(d.matrix);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Seed 99 makes the 600 steps repeat the same sequence on every run.
    RandomEdits edits(d, 99);
    const auto kinds = edits.kinds();
    for (int i = 0; i < 600; ++i) {
        // A roll of 0 or 1 out of 10 undoes or redoes; the other eight values run a randomly
        // chosen kind of edit.
        const int roll = edits.pick(10);
        if (roll == 0)
            d.undo();
        else if (roll == 1)
            d.redo();
        else
            kinds[static_cast<std::size_t>(edits.pick(static_cast<int>(kinds.size())))].run(edits);
        // After every step the body must equal the matrix's size less its fixed rows and columns.
        ASSERT_EQ(model.rowCount(), d.matrix.Rows() - d.matrix.FixedRows());
        ASSERT_EQ(model.columnCount(), d.matrix.Cols() - d.matrix.FixedCols());
    }
    // Undoing the whole history exercises the reverse of each change, which must also be announced
    // without a reset.
    while (d.history().canUndo())
        d.undo();
    EXPECT_EQ(reset.count(), 0);
}

} // namespace

namespace {

// UTF-8 text of n copies of one character.
std::string times(const char* character, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += character;
    return out;
}

TEST(MatrixModel, LongTextsAreShownCutWithAnEllipsis)
{
    const int limit = MatrixModel::kShownLength;
    const QString ellipsis(QChar(0x2026));
    struct Case {
        const char* name;
        std::string text;
        QString shown;
    };
    // A surrogate pair takes two UTF-16 units; the expectation keeps only whole pairs after the x,
    // ending with the ellipsis.
    const Case cases[] = {
        {"empty", "", QString()},
        {"short", "3.5", QStringLiteral("3.5")},
        {"exactly the limit", times("a", limit), QString(limit, QLatin1Char('a'))},
        {"one more than the limit", times("a", limit + 1), QString(limit, QLatin1Char('a')) + ellipsis},
        {"two-byte characters within the limit", times("é", limit), QString(limit, QChar(0xE9))},
        {"two-byte characters beyond it", times("é", limit + 5), QString(limit, QChar(0xE9)) + ellipsis},
        {"a pair of surrogates is not split", "x" + times("\xF0\x9F\x98\x80", limit),
         QStringLiteral("x") + QString::fromUtf8(times("\xF0\x9F\x98\x80", (limit - 2) / 2).c_str()) +
             ellipsis},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatrixModel::shownText(c.text), c.shown) << c.name;
}

TEST(MatrixModel, AVeryLongCellIsDrawnCutButKeptWhole)
{
    // 200000 copies of a ten-character word make 2000000 characters.
    const std::string longText = times("quarterly ", 200000);
    Matrix m(4, 4);
    MatrixModel model(m);
    m.setCell(2, 2, longText);
    m.setCell(0, 3, longText); // a field name, drawn in the header
    m.setCell(3, 0, longText); // a record identifier, drawn in the side header
    const QString shown = model.data(model.indexOf(2, 2), Qt::DisplayRole).toString();
    // The display keeps kShownLength characters plus one ellipsis.
    EXPECT_EQ(shown.size(), MatrixModel::kShownLength + 1);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("quarterly quarterly ")));
    EXPECT_EQ(model.data(model.indexOf(2, 2), Qt::EditRole).toString().size(), 2000000);
    // With row 0 and column 0 fixed, grid column 3 is horizontal section 2 and grid row 3 is
    // vertical section 2.
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString().size(), MatrixModel::kShownLength + 1);
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toString().size(), MatrixModel::kShownLength + 1);
    EXPECT_EQ(m.cell(2, 2), longText);
}

} // namespace

} // namespace tabrix
