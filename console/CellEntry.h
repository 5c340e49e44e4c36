#pragma once

#include <QString>
#include <Qt>

#include <string>

namespace tabrix {

// How a key stroke on the console grid reaches the current cell. Decided from what Qt reports
// (key, text, modifiers), never from native key codes, which offscreen and remote sessions lack.
namespace CellEntry {

// What a key types into a cell. Key-code entry ("ANSI") ignores the shift state: a letter key
// gives its upper-case letter, a digit key its digit and another printable ASCII key the
// unshifted character of its key on a US keyboard (Shift+1 gives "1", Shift+/ gives "/"); the
// keypad's keys, and keys that type a character beyond ASCII, give what they type (letters
// upper-cased). Character entry gives every printable character as typed.
// Keys that type no printable character (arrows, modifiers, function keys, Ctrl/Alt chords,
// control characters) give nothing.
QString typedText(int key, const QString& text, Qt::KeyboardModifiers modifiers, bool keyCodeEntry);

// The text without its last character (a whole character, never half of a UTF-8 sequence).
std::string withoutLastCharacter(const std::string& text);

// The row (or column) after `current` in a grid of `count`, wrapping from the last to 1, never
// to 0. A grid with no row 1 keeps `current`.
int nextWrapped(int current, int count);

} // namespace CellEntry

} // namespace tabrix
