// Every way out of a window that ends the program or puts another matrix into the console, taken
// with an edited matrix: each asks whether to save first, and nothing is lost while the user does
// not say No. The ways out that keep the console's matrix ask nothing. A window that gains a way
// out gets a row here.
//
// The login and the start screen come before any matrix exists, so they are not in the table.

#include "base/Matrix.h"
#include "console/Form1.h"
#include "core/Navigation.h"
#include "files/frmInput.h"
#include "files/frmSaveFile.h"
#include "query/frmPrint.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <functional>

namespace tabrix {

namespace {

using Button = Dialogs::Button;

const QString kQuestion = QStringLiteral("The matrix has changes that are not saved. Save them first?");

void click(QWidget* window, const char* control)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(control));
    ASSERT_NE(button, nullptr) << control;
    ASSERT_TRUE(button->isVisible()) << control;
    ASSERT_TRUE(button->isEnabled()) << control;
    button->click();
}

template <class Window> Window* shown(TestApp& t)
{
    Window* window = t.app.forms.get<Window>();
    window->show();
    return window;
}

frmInput* keyboardWithCounts(TestApp& t)
{
    frmInput* window = shown<frmInput>(t);
    t.dialogs.answerInput(QStringLiteral("1"));
    t.dialogs.answerInput(QStringLiteral("1"));
    click(window, "cmdStartInput");
    return window;
}

frmPrint* snapshot(TestApp& t)
{
    t.dialogs.answerPrinterSetup(true);
    t.app.navigation().printSnapshot(false);
    return t.app.forms.get<frmPrint>();
}

struct Exit {
    const char* name;
    // Opens the window over the edited console and queues the dialogs before the question.
    std::function<QWidget*(TestApp&)> open;
    // The control pressed; nullptr: the title bar's close.
    const char* control;
    // Answers asked for after the question (the keyboard window's Non-Integer Input comes first).
    std::vector<Button> before = {};
    bool asks = true;
};

const std::vector<Exit>& exits()
{
    static const std::vector<Exit> table = {
        {"console Exit", shown<Form1>, "cmdExit"},
        {"console title bar", shown<Form1>, nullptr},
        {"console Home", shown<Form1>, "cmdHome"},
        {"chooser EXIT", shown<frmIntro>, "cmdExit"},
        {"chooser title bar", shown<frmIntro>, nullptr},
        {"chooser PRESTO", shown<frmIntro>, "cmdPresto"},
        {"chooser Tabrix Database", shown<frmIntro>, "optFileSelect"},
        {"chooser ASCII Text File", shown<frmIntro>, "optASCIIIN"},
        {"chooser EXCEL-csv", shown<frmIntro>, "optdBaseIn"},
        {"chooser MS Access MDB File", shown<frmIntro>, "optAccessIn"},
        {"keyboard EXIT", shown<frmInput>, "cmdExit"},
        {"keyboard Start Input, record count cancelled",
         [](TestApp& t) -> QWidget* {
             frmInput* window = shown<frmInput>(t);
             t.dialogs.answerInput(std::nullopt);
             return window;
         },
         "cmdStartInput",
         {Button::Cancel}},
        {"keyboard Start Input, field count cancelled",
         [](TestApp& t) -> QWidget* {
             frmInput* window = shown<frmInput>(t);
             t.dialogs.answerInput(QStringLiteral("2"));
             t.dialogs.answerInput(std::nullopt);
             return window;
         },
         "cmdStartInput",
         {Button::Cancel}},
        {"keyboard Enter Data using EDIT form", keyboardWithCounts, "cmdEdit"},
        {"keyboard Enter Database Information By Records",
         [](TestApp& t) -> QWidget* {
             frmInput* window = keyboardWithCounts(t);
             click(window, "cmdContinue");
             t.dialogs.answerButton(Button::Yes); // automatic record identifiers
             click(window, "AddAssets");
             t.dialogs.answerInput(QStringLiteral("A"));
             click(window, "AddDests");
             return window;
         },
         "AddCosts"},
        {"save window EXIT", shown<frmSaveFile>, "cmdExit"},
        {"snapshot EXIT", snapshot, "Command2"},
        // These leave the console's matrix where it is.
        {"keyboard Home", shown<frmInput>, "cmdHome", {}, false},
        {"keyboard title bar", shown<frmInput>, nullptr, {}, false},
        {"save window Return to Edit", shown<frmSaveFile>, "Command1", {}, false},
        {"save window HOME", shown<frmSaveFile>, "Command2", {}, false},
        {"save window title bar", shown<frmSaveFile>, nullptr, {}, false},
        {"snapshot Continue EDIT", snapshot, "Command1", {}, false},
        {"snapshot Home", snapshot, "cmdHome", {}, false},
        {"snapshot title bar", snapshot, nullptr, {}, false},
    };
    return table;
}

int questionsAsked(const ScriptedDialogs& dialogs)
{
    int n = 0;
    for (const auto& m : dialogs.messages())
        if (m.text == kQuestion) {
            EXPECT_EQ(m.title, QStringLiteral("Unsaved Changes"));
            EXPECT_EQ(m.icon, Dialogs::Icon::Question);
            EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNoCancel);
            ++n;
        }
    return n;
}

// Cancel stays where the user was; Yes opens the save window and stops there. Either way the
// program runs on with the edit in the console's document.
TEST(UnsavedChanges, EveryExitAsksBeforeAnEditedMatrixIsDropped)
{
    for (const Exit& exit : exits())
        for (const Button answer : {Button::Cancel, Button::Yes}) {
            if (!exit.asks && answer == Button::Yes)
                continue; // nothing is asked, so there is no answer to vary
            SCOPED_TRACE(std::string(exit.name) + (answer == Button::Yes ? ", Yes" : ", Cancel"));
            TestApp t;
            t.app.matrix().setCell(1, 1, "edited");
            QWidget* window = exit.open(t);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->isVisible());
            for (Button b : exit.before)
                t.dialogs.answerButton(b);
            if (exit.asks)
                t.dialogs.answerButton(answer);

            if (exit.control)
                click(window, exit.control);
            else
                window->close();
            TestApp::settle();

            EXPECT_EQ(questionsAsked(t.dialogs), exit.asks ? 1 : 0);
            EXPECT_TRUE(t.dialogs.queuesEmpty());
            EXPECT_FALSE(t.session.ended());
            // The edit is the console document's, with or without a console window.
            EXPECT_EQ(t.app.matrix().cell(1, 1), "edited");
            EXPECT_TRUE(t.app.matrix().Changed());
            if (exit.asks && answer == Button::Yes) {
                ASSERT_TRUE(t.app.forms.isLoaded<frmSaveFile>());
                EXPECT_TRUE(t.app.forms.get<frmSaveFile>()->isVisible());
            }
        }
}

} // namespace

} // namespace tabrix
