// The pieces other windows build on: the console's data owned by App, the launcher table, the
// shared controls of tool windows, the result grid and the failure boundary.

#include "console/Form1.h"
#include "core/ConsoleDocument.h"
#include "core/FailureBoundary.h"
#include "core/InfoTextHolder.h"
#include "core/MatrixGrid.h"
#include "core/MatrixModel.h"
#include "core/ToolWindow.h"
#include "files/Loaders.h"
#include "tests/support/TestApp.h"
#include "tools/ToolLauncher.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tabrix {

namespace {

using Call = ScriptedDialogs::Call;

// Collects a combo box's item texts in order, so a whole list can be checked in one expectation.
QStringList entries(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

TEST(ConsoleDocument, OutlivesTheConsoleWindowWhichStartsItAfreshWhenItGoes)
{
    TestApp t;
    ConsoleDocument& document = t.app.document();
    // Getting the document does not create the console window. The get<Form1> on the next line
    // loads one on demand, and it shows the same matrix.
    EXPECT_FALSE(t.app.forms.isLoaded<Form1>()) << "the document needs no window";
    document.matrix.setCell(1, 1, "kept");
    EXPECT_EQ(t.app.forms.get<Form1>()->matrix().cell(1, 1), "kept");

    // Unloading destroys the window only after the handler; a console loaded again in between
    // starts from an empty grid, and the old window's late destruction leaves the new one's view
    // following the matrix.
    t.app.forms.unload<Form1>();
    Matrix& fresh = t.app.matrix();
    // After the unload, App's matrix is still the document's object, but it has been reset to an
    // empty 10-row grid.
    EXPECT_EQ(&fresh, &document.matrix);
    EXPECT_EQ(fresh.cell(1, 1), "");
    EXPECT_EQ(fresh.Rows(), 10);
    Form1* second = t.app.forms.get<Form1>();
    // settle lets the first window's deferred destruction run. The checks that follow show it did
    // not detach the new window's model from the matrix.
    TestApp::settle();
    fresh.setCell(2, 2, "new");
    EXPECT_EQ(second->model()->data(second->model()->indexOf(2, 2)).toString(), "new");
    EXPECT_EQ(fresh.observer(), second->model());
}

TEST(ConsoleDocument, HiddenNameListsAreShownByTheConsolesHiddenControls)
{
    TestApp t;
    ConsoleDocument& data = t.app.document();
    Form1* console = t.app.forms.get<Form1>();
    data.setRecordNames({"10", "20"});
    data.appendChoices({"30"}, {"C"});
    // List1 reports 2 rows while the combo reports 3, so appendChoices reaches the combos but not
    // List1.
    auto* list1 = console->findChild<QListView*>("List1");
    ASSERT_NE(list1, nullptr);
    EXPECT_EQ(list1->model()->rowCount(), 2);
    EXPECT_EQ(entries(console->findChild<QComboBox*>("cboCInput")), QStringList({"10", "20", "30"}));
    EXPECT_EQ(entries(console->findChild<QComboBox*>("cboCDests")), QStringList({"C"}));
    EXPECT_EQ(data.recordChoices().names(), QStringList({"10", "20", "30"}));
}

// A stand-in tool window with the shared controls of the random-sets window.
class FakeTool : public QWidget, public ToolLaunch {
public:
    // The four buttons are created before wireToolWindow is called. kRow's first four entries are
    // these same object names.
    explicit FakeTool(App& app)
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"cmdBack", "cmdHome", "cmdPrint", "cmdWhat"}) {
            auto* b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            layout->addWidget(b);
        }
        wireToolWindow(app, this, kRow);
    }
    // Counts calls so tests can see how often the launcher prepared this window.
    void prepareLaunch() override { ++prepared; }
    void click(const char* name) { findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

    // The control names are followed by the information file, the information dialog's title and
    // the holder window's name. The information test checks each of these.
    static constexpr SharedControls kRow{"cmdBack",
                                         "cmdHome",
                                         "cmdPrint",
                                         "cmdWhat",
                                         "C:\\VORN\\Text\\Random.txt",
                                         "Random Table Information",
                                         "frmRandomInfo"};
    int prepared = 0;
};

TEST(ToolLauncher, OpensTheRegisteredWindowOfAKeyAndNothingElse)
{
    TestApp t;
    // Registering FakeTool as "frmRandom" makes the launcher's "Save1" entry open it instead of
    // the real window.
    t.app.forms.add<FakeTool>("frmRandom");
    EXPECT_FALSE(launchTool(t.app, "save1")); // keys are compared exactly
    EXPECT_FALSE(launchTool(t.app, "Save9")); // no key carries 9
    // The failed lookups load no other tool window.
    EXPECT_FALSE(t.app.forms.isLoaded("frmRndPrimes"));
    ASSERT_TRUE(launchTool(t.app, "Save1"));
    auto* tool = static_cast<FakeTool*>(t.app.forms.find("frmRandom"));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->prepared, 1);
    EXPECT_TRUE(tool->isVisible());
    launchTool(t.app, "Save1");
    // Launching a tool that is already open calls prepareLaunch again instead of loading a second
    // window.
    EXPECT_EQ(tool->prepared, 2); // the open window prepares itself again
    // The mapping from key to window name can be read without launching anything.
    EXPECT_EQ(toolWindowFor("Save10"), "frmSumStat");
    EXPECT_EQ(toolEntries().size(), 9u);
}

TEST(ToolWindow, ReturnUnloadsTheToolAndShowsTheConsole)
{
    TestApp t;
    t.app.forms.add<FakeTool>("frmRandom");
    t.app.matrix().setCell(1, 1, "stays");
    launchTool(t.app, "Save1");
    // The back button is cmdBack, the first name in kRow.
    static_cast<FakeTool*>(t.app.forms.find("frmRandom"))->click("cmdBack");
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded("frmRandom"));
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    EXPECT_EQ(t.app.matrix().cell(1, 1), "stays");

    // The title bar's close does the same.
    launchTool(t.app, "Save1");
    // Closing from the title bar takes the same unload path as the back button.
    t.app.forms.find("frmRandom")->close();
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded("frmRandom"));
}

TEST(ToolWindow, HomeGoesToTheChooserWithEveryInputOptionClearedAndKeepsTheConsole)
{
    TestApp t;
    t.dialogs.setDefaultButtons(true); // the chooser reports the missing Access database
    t.app.forms.add<FakeTool>("frmRandom");
    t.app.matrix().setCell(1, 1, "stays");
    QWidget* chooser = t.app.forms.load("frmIntro");
    auto* csv = chooser->findChild<QRadioButton*>("optdBaseIn");
    ASSERT_NE(csv, nullptr);
    // Signals are blocked so that checking the CSV option does not run its load action. The test
    // only needs a checked option, to see Home clear it.
    csv->blockSignals(true);
    csv->setChecked(true);
    csv->blockSignals(false);
    // The chooser is hidden first, so its visibility afterwards shows that Home brought it back.
    chooser->hide();

    launchTool(t.app, "Save1");
    static_cast<FakeTool*>(t.app.forms.find("frmRandom"))->click("cmdHome");
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded("frmRandom"));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(csv->isChecked());
    EXPECT_EQ(t.app.matrix().cell(1, 1), "stays");
}

TEST(ToolWindow, InformationShowsTheTextFileWithTheRowsTitle)
{
    TestApp t;
    t.app.forms.add<FakeTool>("frmRandom");
    launchTool(t.app, "Save1");
    auto* tool = static_cast<FakeTool*>(t.app.forms.find("frmRandom"));

    // One OK answer is queued before each cmdWhat click, because each click raises exactly one
    // message box.
    t.dialogs.answerButton(Dialogs::Button::OK);
    tool->click("cmdWhat"); // no file yet
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(t.dialogs.calls()[0].icon, Dialogs::Icon::Exclamation);
    // With the file absent, an exclamation message names the file.
    EXPECT_TRUE(t.dialogs.calls()[0].text.contains("Random.txt"));

    // Reading stops at the <EOF> item, so "not shown" never reaches the message. The commas split
    // the items onto separate lines.
    t.writeFile("C:\\VORN\\Text\\Random.txt", "\"Sets of random numbers\",\"<EOF>\",\"not shown\"\r\n");
    t.dialogs.answerButton(Dialogs::Button::OK);
    tool->click("cmdWhat");
    ASSERT_EQ(t.dialogs.calls().size(), 2u);
    const Call& call = t.dialogs.calls()[1];
    EXPECT_EQ(call.text, "Sets of random numbers\r\n<EOF>\r\n");
    EXPECT_EQ(call.title, "Random Table Information");
    EXPECT_EQ(call.icon, Dialogs::Icon::Information);
    EXPECT_EQ(call.buttons, Dialogs::Buttons::OK);
    // The text was collected in the holder's box, a window that is loaded and never shown.
    InfoTextHolder* holder = InfoTextHolder::load(t.app, "frmRandomInfo");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->text()->objectName(), "txtRandom");
    // The box holds the same items with plain "\n" line ends, while the message text uses "\r\n".
    EXPECT_EQ(holder->text()->toPlainText(), "Sets of random numbers\n<EOF>\n");
    EXPECT_FALSE(holder->isVisible());

    tool->click("cmdPrint"); // printing asks nothing and leaves the window as it was
    EXPECT_EQ(t.dialogs.calls().size(), 2u);
    EXPECT_TRUE(tool->isVisible());
}

TEST(MatrixGrid, ShowsItsOwnMatrixAndGoesCleanly)
{
    auto grid = std::make_unique<MatrixGrid>("grdSmoothed");
    EXPECT_EQ(grid->view()->objectName(), "grdSmoothed");
    EXPECT_EQ(grid->view()->model(), grid->model());
    grid->matrix().resize(6, 5);
    grid->matrix().setCell(2, 3, "1.5");
    // Fixed row 0 and column 0 are the view's headers.
    EXPECT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(grid->model()->columnCount(), 4);
    EXPECT_EQ(grid->model()->index(1, 2).data().toString(), "1.5");
    grid.reset(); // view and model before the matrix: nothing touches a dead matrix
}

TEST(FailureBoundary, ALogicErrorShowsTheHandlersMessageWithItsReason)
{
    TestApp t;
    const OpMessage failure{" Cannot compute", "Tool Error", OpMessage::Icon::Exclamation,
                            OpMessage::Buttons::OK};
    t.dialogs.answerButton(Dialogs::Button::OK);
    Matrix& m = t.app.matrix();
    // Selecting row m.Rows(), one past the last, fails inside the handler. The run returns false
    // and shows the given message with a non-empty detail.
    const bool ran = runUnderFailureHandler(t.app, failure, [&m] { m.setRow(m.Rows()); });
    EXPECT_FALSE(ran);
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    const Call& call = t.dialogs.calls()[0];
    EXPECT_EQ(call.text, " Cannot compute");
    EXPECT_EQ(call.title, "Tool Error");
    EXPECT_EQ(call.icon, Dialogs::Icon::Exclamation);
    EXPECT_FALSE(call.details.isEmpty());

    // A run that throws nothing returns true and shows no message.
    EXPECT_TRUE(runUnderFailureHandler(t.app, failure, [] {}));
    EXPECT_EQ(t.dialogs.calls().size(), 1u);
    // Anything but a logic error is not this handler's to show.
    EXPECT_THROW(runUnderFailureHandler(t.app, failure, [] { throw std::runtime_error("elsewhere"); }),
                 std::runtime_error);
}

TEST(FailureBoundary, ATakeAllRunEndsAtAnyErrorAndKeepsWhatItWrote)
{
    Matrix m(3, 3);
    const std::vector<std::pair<const char*, std::function<void()>>> failures{
        {"out of range",
         [&m] {
             // The cell write lands before the failing setRow, and the final check shows that
             // nothing undoes it.
             m.setCell(1, 1, "kept");
             m.setRow(9);
         }},
        {"logic error", [] { throw std::invalid_argument("bad"); }},
        {"memory", [] { throw std::bad_alloc(); }},
        {"run failed", [] { throw std::runtime_error("input does not fit"); }},
    };
    for (const auto& [what, run] : failures)
        EXPECT_FALSE(ranThrough(run)) << what;
    EXPECT_EQ(m.cell(1, 1), "kept");
    int runs = 0;
    EXPECT_TRUE(ranThrough([&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST(FailureBoundary, AnEscapedErrorIsReportedWithWhatItWas)
{
    TestApp t;
    t.dialogs.answerButton(Dialogs::Button::OK);
    // The escaped error's what() text becomes the Critical message's details.
    reportEscapedError(t.dialogs, std::make_exception_ptr(std::runtime_error("disk gone")));
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(t.dialogs.calls()[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(t.dialogs.calls()[0].details, "disk gone");
}

TEST(FailureBoundary, AFileThatCannotBeLoadedTellsWhyBesideTheFixedMessage)
{
    TestApp t;
    t.dialogs.setDefaultButtons(true);
    // The file's only item is text where a count is expected, so loading it fails.
    t.writeFile("C:\\VORN\\Test\\bad.txt", "\"not a count\"\r\n");
    // The queued path is what the open-file dialog returns to loadDatabaseFile.
    t.dialogs.answerFile(t.local("C:\\VORN\\Test\\bad.txt"));
    // Default buttons let the loader's other messages pass without queued answers. The loop then
    // looks only for the fixed message.
    loadDatabaseFile(t.app);
    bool seen = false;
    for (const Call& call : t.dialogs.messages())
        if (call.text == "Input file not prepared for Tabrix") {
            seen = true;
            EXPECT_FALSE(call.details.isEmpty());
        }
    EXPECT_TRUE(seen);
}

} // namespace

} // namespace tabrix
