/*
 * Tests MatrixModel, the Qt item model over a Matrix. Qt's model tester checks the model through
 * resizes, inserts, removals and batched edits. Fixed rows and columns appear as header data
 * rather than body cells, and colours are given as QColor in both directions. A Matrix::Batch
 * makes the model send one reset instead of one dataChanged per cell.
 */
#include "core/MatrixModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

TEST(MatrixModel, PassesTheModelTesterThroughChanges)
{
    Matrix m(4, 3);
    MatrixModel model(m);
    // Fatal mode makes the tester abort on the first model rule broken by any of the changes
    // below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m.setCell(1, 1, "x");
    m.resize(10, 6);
    m.setFixedRows(0);
    m.insertRow(2);
    m.removeCol(1);
    {
        Matrix::Batch batch(m);
        for (int r = 0; r < m.Rows(); ++r)
            m.setCell(r, 1, "y");
    }
    m.setFixedCols(0);
    // The resize gives 10 rows, and the inserted row makes 11. The 6 columns lose one removed
    // column, leaving 5. With both fixed counts at 0, every row and column is body.
    EXPECT_EQ(model.rowCount(), 11);
    EXPECT_EQ(model.columnCount(), 5);
}

TEST(MatrixModel, FixedRowAndColumnAreHeadersNotBody)
{
    Matrix m(3, 3);
    m.setCell(0, 1, "Price");
    m.setCell(2, 0, "B2");
    m.setCell(1, 1, "3.5");
    MatrixModel model(m);
    // With one fixed row and one fixed column, a 3 by 3 matrix shows 2 by 2. Cell (0,1) becomes
    // horizontal header 0, cell (2,0) becomes vertical header 1, and index(0,0) is matrix cell
    // (1,1).
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Price");
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "B2");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "3.5");

    m.setFixedRows(0);
    m.setFixedCols(0);
    EXPECT_EQ(model.rowCount(), 3);
    // indexOf takes matrix coordinates. With no fixed rows left, matrix cell (0,1) is body data.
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
    // A cell without a set colour returns an invalid QVariant for BackgroundRole, not a default
    // colour.
    EXPECT_FALSE(model.data(model.indexOf(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(MatrixModel::fromQColor(QColor(255, 255, 0)), kYellow);
    EXPECT_EQ(MatrixModel::fromQColor(QColor(0, 255, 255)), kCyan);
}

TEST(MatrixModel, BatchSendsOneResetInsteadOfOneSignalPerCell)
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
    // All 100 writes inside the batch produce no dataChanged; the model is reset once when the
    // batch ends.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 1);
}

} // namespace

} // namespace tabrix
