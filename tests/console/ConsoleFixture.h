#pragma once

#include "console/Form1.h"
#include "tests/support/TestApp.h"
#include "widgets/MatrixModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tabrix {

// A console shown offscreen and active, with the grid focused, as the start screen leaves it.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        console = t.app.forms.get<Form1>();
        t.app.document().state.AnsiKeys = true;
        console->show();
        console->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(console));
        console->focusGrid();
    }

    Matrix& m() { return console->matrix(); }
    QTableView* grid() { return console->grid(); }
    QWidget* viewport() { return console->grid()->viewport(); }

    template <class T = QAbstractButton> T* control(const char* name)
    {
        T* c = console->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    void click(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    // Centre of a body cell in the viewport.
    QPoint cellPoint(int row, int col)
    {
        const QModelIndex index = console->model()->indexOf(row, col);
        grid()->scrollTo(index);
        return grid()->visualRect(index).center();
    }

    TestApp t;
    Form1* console = nullptr;
};

} // namespace tabrix
