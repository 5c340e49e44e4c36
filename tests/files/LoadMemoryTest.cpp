// What a database text file load keeps in memory, and a load that runs out of it.
#include "base/Matrix.h"
#include "console/BookmarkOps.h"
#include "console/Form1.h"
#include "core/ConsoleDocument.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QAbstractItemView>
#include <QFile>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

// Allocations through operator new fail on demand: the k-th one of at least kArmedBytes after
// arming. Nothing else in these tests is touched.
namespace {
constexpr std::size_t kArmedBytes = 32 * 1024;
int failAt = 0; // 0: never
int seen = 0;
} // namespace

void* operator new(std::size_t bytes)
{
    if (failAt > 0 && bytes >= kArmedBytes && ++seen == failAt)
        throw std::bad_alloc();
    if (void* p = std::malloc(bytes > 0 ? bytes : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace tabrix {

namespace {

const QByteArray kPriceFile =
    "2\r\n2\r\n\"A1\"\r\n\"B2\"\r\n\"Price\"\r\n\"Qty\"\r\n\"3.5\"\r\n\"10\"\r\n\"4\"\r\n\"\"\r\n";

class LoadMemory : public ::testing::Test {
protected:
    QString write(const char* name, const QByteArray& bytes)
    {
        const QString path = t.dir.path() + QLatin1Char('/') + QString::fromLatin1(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    void load(const QString& path, const char* option = "optFileSelect")
    {
        if (!t.app.forms.isLoaded<frmIntro>())
            t.dialogs.answerButton(Dialogs::Button::OK);
        frmIntro* chooser = t.app.forms.get<frmIntro>();
        chooser->show();
        t.dialogs.answerFile(path);
        chooser->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
        TestApp::settle();
    }
    Matrix& m() { return t.app.matrix(); }

    // Loads the file once for each large allocation, the k-th failing, until a load goes through;
    // each failed try must have shown exactly one message, which check looks at with the rest.
    // Gives how many tries failed.
    int
    failEachAllocationInTurn(const QString& path, const char* option,
                             const std::function<void(int k, const ScriptedDialogs::Call& message)>& check)
    {
        int failures = 0;
        for (int k = 1; k <= 50; ++k) {
            t.dialogs.clear();
            t.dialogs.setDefaultButtons(true);
            seen = 0;
            failAt = k;
            load(path, option);
            failAt = 0;
            const auto messages = t.dialogs.messages();
            if (messages.empty())
                break;
            ++failures;
            EXPECT_EQ(messages.size(), 1u) << "allocation " << k;
            EXPECT_TRUE(messages[0].details.contains("not enough memory"))
                << messages[0].details.toStdString();
            check(k, messages[0]);
        }
        return failures;
    }

    TestApp t;
};

TEST_F(LoadMemory, TheAsLoadedCopyAndTheNameListsShareTheMatrixCellsUntilWritten)
{
    load(write("prices.txt", kPriceFile));
    ConsoleState& s = t.app.document().state;
    ASSERT_EQ(m().Rows(), 3);
    EXPECT_TRUE(s.LoadedMatrix.sharesStorageWith(m().table()));
    EXPECT_TRUE(s.RecordIds.sharesStorageWith(m().table()));
    EXPECT_TRUE(s.FieldNames.sharesStorageWith(m().table()));
    EXPECT_EQ(s.RecordIds.size(), 4u);
    EXPECT_EQ(s.RecordIds[2], "B2");
    EXPECT_EQ(s.RecordIds[3], "");
    EXPECT_EQ(s.FieldNames.size(), 4u);
    EXPECT_EQ(s.FieldNames[2], "Qty");
    const ConsoleDocument& data = t.app.document();
    EXPECT_TRUE(data.recordList().contents().grid.sharesStorageWith(m().table()));
    EXPECT_EQ(data.recordList().names(), QStringList({"A1", "B2"}));
    EXPECT_EQ(data.fieldChoices().names(), QStringList({"Price", "Qty"}));

    // An edit gives the matrix cells of its own; the copy and the lists keep what was loaded.
    m().setCell(1, 0, "renamed");
    m().setCell(1, 1, "99");
    EXPECT_FALSE(s.LoadedMatrix.sharesStorageWith(m().table()));
    EXPECT_EQ(s.LoadedMatrix(1, 1), "3.5");
    EXPECT_EQ(s.RecordIds[1], "A1");
    EXPECT_EQ(data.recordList().names(), QStringList({"A1", "B2"}));
    auto* list1 = t.app.forms.get<Form1>()->findChild<QAbstractItemView*>(QStringLiteral("List1"));
    ASSERT_NE(list1, nullptr);
    EXPECT_EQ(list1->model()->index(0, 0).data().toString(), "A1");

    BookmarkOps::restoreMatrixData(m(), s);
    EXPECT_EQ(m().cell(1, 1), "3.5");
    EXPECT_EQ(m().cell(1, 0), "A1");
}

// Runs out of memory at every large allocation of a load in turn: each failure says so and keeps
// the matrix, the as-loaded copy and the name lists of the load before; the last try loads.
TEST_F(LoadMemory, RunningOutOfMemoryAnywhereInALoadKeepsThePreviousMatrix)
{
    load(write("prices.txt", kPriceFile));
    m().setCell(2, 2, "typed");
    m().setChanged(false); // saved, so the load asks nothing first
    const TextTable before = m().table();
    const TextTable loadedBefore = t.app.document().state.LoadedMatrix;
    const NameArray idsBefore = t.app.document().state.RecordIds;

    // Cells enough for allocations above the armed size: the grid keeps its cells in tiles of a
    // few thousand, so it takes rows as well as fields for a tile to pass it.
    constexpr int kRecords = 40, kFields = 2000;
    QByteArray wide = QByteArray::number(kRecords) + "\r\n" + QByteArray::number(kFields) + "\r\n\"R1\",";
    // Every other identifier, name and value empty.
    wide += QByteArray(kRecords + kFields + kRecords * kFields - 1, ',');
    const QString widePath = write("wide.txt", wide);

    const int failures =
        failEachAllocationInTurn(widePath, "optFileSelect", [&](int k, const ScriptedDialogs::Call& message) {
            EXPECT_EQ(message.text, "Input file not prepared for Tabrix");
            EXPECT_EQ(m().table(), before) << "allocation " << k;
            EXPECT_FALSE(m().Changed());
            EXPECT_EQ(t.app.document().state.LoadedMatrix, loadedBefore) << "allocation " << k;
            EXPECT_EQ(t.app.document().state.RecordIds, idsBefore) << "allocation " << k;
            EXPECT_EQ(t.app.document().recordList().names(), QStringList({"A1", "B2"}));
            EXPECT_FALSE(t.app.document().state.Loading);
            ASSERT_TRUE(t.app.forms.isLoaded<frmIntro>());
            EXPECT_TRUE(t.app.forms.get<frmIntro>()->isVisible());
        });
    EXPECT_GE(failures, 1); // the cells read
    EXPECT_EQ(m().Cols(), kFields + 1);
}

// The same for a comma-delimited import: each failure gives the import's message with the reason,
// and keeps the matrix, its fixed settings and the working state of the load before. (Its large
// allocations are all made while reading: putting the table in place shares its cells.)
TEST_F(LoadMemory, RunningOutOfMemoryInADelimitedImportKeepsThePreviousMatrix)
{
    load(write("prices.txt", kPriceFile));
    m().setChanged(false);
    const TextTable before = m().table();
    const TextTable loadedBefore = t.app.document().state.LoadedMatrix;
    const std::optional<int> rowsBefore = t.app.document().state.LoadedRows;

    constexpr int kItems = 40; // a 40 x 40 table: the cells above the armed size
    QByteArray text;
    for (int r = 0; r < kItems; ++r)
        text += QByteArray("x,").repeated(kItems) + "\r\n";
    const QString path = write("square.txt", text);

    const int failures =
        failEachAllocationInTurn(path, "optASCIIIN", [&](int k, const ScriptedDialogs::Call& message) {
            EXPECT_EQ(message.text, " Input ASCII File Error");
            EXPECT_EQ(m().table(), before) << "allocation " << k;
            EXPECT_EQ(m().FixedRows(), 1);
            EXPECT_FALSE(m().Changed());
            EXPECT_EQ(t.app.document().state.LoadedMatrix, loadedBefore) << "allocation " << k;
            EXPECT_EQ(t.app.document().state.LoadedRows, rowsBefore) << "allocation " << k;
            EXPECT_EQ(t.app.document().state.LastLoad, LoadKind::DatabaseFile);
        });
    EXPECT_GE(failures, 1);
    EXPECT_EQ(m().Rows(), kItems);
    EXPECT_EQ(m().Cols(), kItems);
    EXPECT_EQ(t.app.document().state.LastLoad, LoadKind::Delimited);
}

} // namespace

} // namespace tabrix
