#pragma once

#include "base/Matrix.h"
#include "tests/support/TestApp.h"
#include "tests/tools/FieldMatrix.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabrix {

// A program whose matrix the tool windows read, with every message answered by its first button.
class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        t.dialogs.setDefaultButtons(true);
    }

    // The program's matrix holds the fields, as fillFields makes them.
    void fill(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& columns)
    {
        fillFields(t.app.matrix(), names, columns);
    }

    TestApp t;
};

} // namespace tabrix
