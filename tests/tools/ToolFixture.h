#pragma once

#include "base/Matrix.h"
#include "tests/support/TestApp.h"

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

    // A matrix whose column c + 1 holds the field named names[c] with the given values, and the
    // records R1, R2, ...
    void fill(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& columns)
    {
        Matrix& m = t.app.matrix();
        m.resize(static_cast<int>(columns.front().size()) + 1, static_cast<int>(names.size()) + 1);
        for (std::size_t c = 0; c < names.size(); ++c) {
            m.setCell(0, static_cast<int>(c) + 1, names[c]);
            for (std::size_t r = 0; r < columns[c].size(); ++r)
                m.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, columns[c][r]);
        }
        for (int r = 1; r < m.Rows(); ++r)
            m.setCell(r, 0, "R" + std::to_string(r));
    }

    TestApp t;
};

} // namespace tabrix
