#include "console/Form1.h"

#include "core/App.h"
#include "core/MatrixModel.h"

#include <QTableView>

Form1::Form1(App& app) : app_(app), matrix_(10, 10)
{
    setWindowTitle(QStringLiteral("Tabrix DATA CONSOLE"));
    model_ = new MatrixModel(matrix_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("CCost"));
    grid_->setModel(model_);
    setCentralWidget(grid_);
}

Form1::~Form1() = default;

void Form1::focusGrid() { grid_->setFocus(); }

void Form1::setRecordNames(const std::vector<std::string>&) {}
void Form1::setFieldNames(const std::vector<std::string>&) {}
