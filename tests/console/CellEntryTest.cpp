// What a key stroke types into a console cell, in key-code entry ("ANSI") and character entry.

#include "console/CellEntry.h"

#include <gtest/gtest.h>

namespace tabrix {

namespace {

// One row of the typing table: the entry mode (true for key-code "ANSI" entry, false for character
// entry), the Qt key code and modifiers of the stroke, the text the keyboard reports, and the text
// CellEntry::typedText is expected to return for them.
struct TypingCase {
    const char* name;
    bool keyCodeEntry;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text; // what the keyboard reports the key types
    // Expected result; an empty string means the stroke types nothing into the cell, as for
    // arrows, function keys and Ctrl or Alt chords.
    const char* typed;
};

// Short aliases keep each table row on one line.
constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Keypad = Qt::KeypadModifier;

// Key-code rows expect the unshifted character of the key even when the reported text is the
// shifted one, as Key_Exclam with "!" giving "1". They expect a character even when the text is
// empty, as Key_At with Shift giving "2" and Key_Q giving "Q". Character-entry rows expect the
// reported text as it is, and nothing when it is empty.
const TypingCase kTyping[] = {
    // Key-code entry ignores the shift state.
    {"Shift+1 gives the digit", true, Qt::Key_Exclam, Shift, "!", "1"},
    {"Shift+5 gives the digit", true, Qt::Key_Percent, Shift, "%", "5"},
    {"Shift+0 gives the digit", true, Qt::Key_ParenRight, Shift, ")", "0"},
    {"a digit key reported with its shifted text", true, Qt::Key_1, Shift, "!", "1"},
    {"Shift+minus gives minus", true, Qt::Key_Underscore, Shift, "_", "-"},
    {"Shift+equals gives equals", true, Qt::Key_Plus, Shift, "+", "="},
    {"Shift+[ gives [", true, Qt::Key_BraceLeft, Shift, "{", "["},
    {"Shift+] gives ]", true, Qt::Key_BraceRight, Shift, "}", "]"},
    {"Shift+backslash gives backslash", true, Qt::Key_Bar, Shift, "|", "\\"},
    {"Shift+; gives ;", true, Qt::Key_Colon, Shift, ":", ";"},
    {"Shift+' gives '", true, Qt::Key_QuoteDbl, Shift, "\"", "'"},
    {"Shift+comma gives comma", true, Qt::Key_Less, Shift, "<", ","},
    {"Shift+point gives point", true, Qt::Key_Greater, Shift, ">", "."},
    {"Shift+/ gives /", true, Qt::Key_Question, Shift, "?", "/"},
    {"Shift+` gives `", true, Qt::Key_AsciiTilde, Shift, "~", "`"},
    {"an unshifted symbol types itself", true, Qt::Key_Slash, None, "/", "/"},
    {"a digit types itself", true, Qt::Key_7, None, "7", "7"},
    {"Shift+Space is a blank", true, Qt::Key_Space, Shift, " ", " "},
    {"a letter is upper-cased", true, Qt::Key_A, None, "a", "A"},
    {"Shift+letter stays upper case", true, Qt::Key_A, Shift, "A", "A"},
    {"a letter of another layout is upper-cased", true, Qt::Key_Eacute, None, "é", "É"},
    {"a shifted key without text still gives its digit", true, Qt::Key_At, Shift, "", "2"},
    {"a letter key without text gives its letter", true, Qt::Key_Q, Shift, "", "Q"},
    {"the keypad's asterisk stays", true, Qt::Key_Asterisk, Keypad, "*", "*"},
    {"the keypad's plus stays", true, Qt::Key_Plus, Keypad, "+", "+"},
    {"a keypad digit without text", true, Qt::Key_1, Keypad, "", "1"},
    {"Ctrl with a digit is a command", true, Qt::Key_1, Qt::ControlModifier, "1", ""},
    {"Alt with a shifted digit is a command", true, Qt::Key_Exclam, Shift | Qt::AltModifier, "!", ""},
    {"an arrow types nothing", true, Qt::Key_Left, None, "", ""},
    {"a function key types nothing", true, Qt::Key_F2, Shift, "", ""},
    // Character entry gives what the keyboard types.
    {"character entry: Shift+1 gives !", false, Qt::Key_Exclam, Shift, "!", "!"},
    {"character entry: Shift+/ gives ?", false, Qt::Key_Question, Shift, "?", "?"},
    {"character entry keeps lower case", false, Qt::Key_A, None, "a", "a"},
    {"character entry: a letter key without text types nothing", false, Qt::Key_A, None, "", ""},
    {"character entry drops control characters", false, Qt::Key_C, None, "\x03", ""},
};

// All rows run in one test; streaming c.name into each expectation names the failing row, since
// the loop itself gives no case name.
TEST(CellEntry, TypedTextFollowsTheEntryMode)
{
    for (const TypingCase& c : kTyping) {
        // The table holds UTF-8 literals, so fromUtf8 turns "é" into one QChar before the call.
        const QString typed =
            CellEntry::typedText(c.key, QString::fromUtf8(c.text), c.modifiers, c.keyCodeEntry);
        // Both sides are compared as UTF-8 std::string, so a multibyte expectation such as "É"
        // matches byte for byte.
        EXPECT_EQ(typed.toStdString(), c.typed) << c.name;
    }
}

} // namespace

} // namespace tabrix
