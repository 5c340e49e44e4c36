// The console document's history: every change a step that takes back exactly what it changed.
#include "core/ConsoleDocument.h"
#include "tests/support/RandomEdits.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace tabrix {

namespace {

// Everything an undo must give back: cells, size, colours, fixed settings, names and the mark.
struct Picture {
    TextTable cells;
    std::vector<BgrColor> colors;
    int fixedRows = 0, fixedCols = 0;
    QStringList records, fields;
    MarkState mark;

    static Picture of(const ConsoleDocument& d)
    {
        Picture p;
        const Matrix& m = d.matrix;
        p.cells = m.table();
        for (int r = 0; r < m.Rows(); ++r)
            for (int c = 0; c < m.Cols(); ++c)
                p.colors.push_back(m.color(r, c));
        p.fixedRows = m.FixedRows();
        p.fixedCols = m.FixedCols();
        p.records = d.recordList().names();
        p.fields = d.fieldList().names();
        p.mark = d.state;
        // Whether the last operation found no mark is its report, not the mark.
        p.mark.NoMarkReported.reset();
        return p;
    }
};

void expectSame(const Picture& want, const Picture& got, const char* when)
{
    SCOPED_TRACE(when);
    ASSERT_EQ(got.cells.rows(), want.cells.rows());
    ASSERT_EQ(got.cells.cols(), want.cells.cols());
    for (int r = 0; r < want.cells.rows(); ++r)
        for (int c = 0; c < want.cells.cols(); ++c)
            ASSERT_EQ(got.cells(r, c), want.cells(r, c)) << "cell " << r << "," << c;
    EXPECT_EQ(got.colors, want.colors);
    EXPECT_EQ(got.fixedRows, want.fixedRows);
    EXPECT_EQ(got.fixedCols, want.fixedCols);
    EXPECT_EQ(got.records, want.records);
    EXPECT_EQ(got.fields, want.fields);
    EXPECT_TRUE(got.mark == want.mark) << "the mark differs";
}

// A loaded 6 x 5 database with names, so Restore Matrix Data has a copy to go back to.
void loadSample(ConsoleDocument& d)
{
    DocumentLoad l;
    l.kind = LoadKind::DatabaseFile;
    l.grid = TextTable(6, 5);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c)
            l.grid(r, c) = r == 0   ? "F" + std::to_string(c)
                           : c == 0 ? "R" + std::to_string(r)
                                    : std::to_string(r * c);
    l.names = DocumentLoad::Names::FromGrid;
    l.records = 5;
    l.fields = 4;
    l.loadedMatrix = l.grid;
    l.loadedMatrix->resize(7, 6);
    l.recordIds = NameArray::down(l.grid, 7);
    l.fieldIds = NameArray::across(l.grid, 6);
    l.loadedRows = 5;
    l.loadedFields = 4;
    l.clipRows = 6;
    l.clipCols = 5;
    d.load(std::move(l));
}

TEST(DocumentHistory, UndoingARandomRunGivesBackTheFirstMatrixAndRedoingGivesTheLast)
{
    for (unsigned seed : {20261213u, 7u}) {
        SCOPED_TRACE(seed);
        ConsoleDocument d;
        loadSample(d);
        RandomEdits edits(d, seed);
        const auto kinds = edits.kinds();
        const Picture first = Picture::of(d);

        std::map<std::string, int> stepsOf; // steps each kind left in the history
        constexpr int kSteps = 2500;
        for (int i = 0; i < kSteps; ++i) {
            const int roll = edits.pick(100);
            if (roll < 12) {
                d.undo();
            } else if (roll < 18) {
                d.redo();
            } else {
                const auto& kind =
                    kinds[static_cast<std::size_t>(edits.pick(static_cast<int>(kinds.size())))];
                const std::size_t before = d.history().count();
                const std::size_t at = d.history().index();
                kind.run(edits);
                if (d.history().index() != at || d.history().count() != before)
                    ++stepsOf[kind.name];
            }
        }
        for (const auto& kind : kinds) {
            if (kind.changes) {
                EXPECT_GT(stepsOf[kind.name], 0) << kind.name << " never changed the document";
            }
        }

        while (d.history().canRedo())
            d.redo();
        const Picture last = Picture::of(d);
        ASSERT_GT(d.history().count(), 500u);

        while (d.history().canUndo())
            d.undo();
        expectSame(first, Picture::of(d), "undone to the start");
        EXPECT_FALSE(d.matrix.Changed()) << "back where it was loaded";

        while (d.history().canRedo())
            d.redo();
        expectSame(last, Picture::of(d), "redone to the end");
        EXPECT_TRUE(d.matrix.Changed());
    }
}

TEST(DocumentHistory, CaptionsNameTheStepAndKeysTypedIntoOneCellAreOneStep)
{
    ConsoleDocument d;
    loadSample(d);
    d.matrix.setCurrent(2, 2);
    d.typeIntoCurrentCell("1");
    d.typeIntoCurrentCell("12");
    d.typeIntoCurrentCell("123");
    EXPECT_EQ(d.history().count(), 1u);
    EXPECT_EQ(d.history().undoText(), "Typing");
    d.state.MarkRow = 1;
    d.state.MarkCol = 3;
    d.state.MarkActive = true;
    d.edit(QStringLiteral("Delete Marked Field"),
           [&] { return StructureOps::deleteMarkedField(d.matrix, d.state); });
    EXPECT_EQ(d.history().undoText(), "Delete Marked Field");
    EXPECT_EQ(d.matrix.Cols(), 4);
    d.undo();
    EXPECT_EQ(d.matrix.Cols(), 5);
    EXPECT_EQ(d.matrix.cell(0, 3), "F3");
    EXPECT_EQ(d.history().redoText(), "Delete Marked Field");
    d.undo();
    EXPECT_EQ(d.matrix.cell(2, 2), "4");
    EXPECT_FALSE(d.history().canUndo());

    // An operation that changes nothing leaves no step.
    d.edit(QStringLiteral("Show Mark"), [] {});
    EXPECT_EQ(d.history().undoText(), "");
}

TEST(DocumentHistory, TheUnsavedFlagFollowsTheHistoryFromTheSavedPoint)
{
    ConsoleDocument d;
    loadSample(d);
    EXPECT_FALSE(d.matrix.Changed());
    d.edit(QStringLiteral("Modify Record"), [&] { d.matrix.setCell(1, 1, "a"); });
    d.edit(QStringLiteral("Modify Record"), [&] { d.matrix.setCell(1, 2, "b"); });
    EXPECT_TRUE(d.matrix.Changed());
    d.markSaved();
    d.undo();
    EXPECT_TRUE(d.matrix.Changed()) << "one step away from the saved matrix";
    d.redo();
    EXPECT_FALSE(d.matrix.Changed()) << "back at the saved matrix";
    d.undo();
    d.undo();
    // A new step where the saved one was undone: the saved matrix can no longer be reached.
    d.edit(QStringLiteral("Modify Record"), [&] { d.matrix.setCell(3, 3, "c"); });
    d.undo();
    EXPECT_TRUE(d.matrix.Changed());

    // A change made outside any step empties the history: its steps know positions it moved.
    d.matrix.insertRow(1);
    EXPECT_FALSE(d.history().canUndo());
    EXPECT_FALSE(d.history().canRedo());
}

TEST(DocumentHistory, TheOldestStepsFallOffWhenTheHistoryOutgrowsItsMemory)
{
    ConsoleDocument d;
    loadSample(d);
    d.history().setLimit(64 * 1024);
    int dropped = 0;
    QObject::connect(&d.history(), &UndoHistory::stepsDropped, [&](int n) { dropped += n; });
    const std::string big(4000, 'x');
    for (int i = 0; i < 40; ++i)
        d.edit(QStringLiteral("Modify Record"),
               [&] { d.matrix.setCell(1 + i % 5, 1, big + std::to_string(i)); });
    EXPECT_GT(dropped, 0);
    EXPECT_LE(d.history().bytes(), d.history().limit());
    EXPECT_EQ(d.history().count() + static_cast<std::size_t>(dropped), 40u);
    // What is left still undoes in order; the first edits are kept for good.
    while (d.history().canUndo())
        d.undo();
    EXPECT_NE(d.matrix.cell(1, 1), "1");
    EXPECT_TRUE(d.matrix.Changed()) << "the loaded matrix is out of reach";
}

} // namespace

} // namespace tabrix
