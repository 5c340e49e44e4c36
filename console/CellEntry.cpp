#include "console/CellEntry.h"

#include <QList>

namespace tabrix {

namespace CellEntry {

namespace {

bool printable(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const uint c : text.toUcs4())
        if (!QChar::isPrint(static_cast<char32_t>(c)))
            return false;
    return true;
}

// Keypad digits and point as they type with NumLock on, for events that come without text.
QString keypadCharacter(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    if (key == Qt::Key_Period)
        return QStringLiteral(".");
    return {};
}

// The printable keys of a US keyboard other than the letters, each with its character without
// and with Shift (Qt's key codes for them are these characters' codes).
constexpr char kUnshifted[] = "`1234567890-=[]\\;',./ ";
constexpr char kShifted[] = "~!@#$%^&*()_+{}|:\"<>? ";

// The character a printable non-letter key gives without Shift, or nothing for other keys.
QString unshiftedCharacter(int key)
{
    if (key <= 0 || key > 0x7E)
        return {};
    for (std::size_t i = 0; kUnshifted[i] != '\0'; ++i)
        if (key == kUnshifted[i] || key == kShifted[i])
            return QString(QChar(kUnshifted[i]));
    return {};
}

} // namespace

QString typedText(int key, const QString& text, Qt::KeyboardModifiers modifiers, bool keyCodeEntry)
{
    // Ctrl or Alt with a key is a command, not typing; Ctrl+Alt together is AltGr on Windows.
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if ((ctrl != alt) || modifiers.testFlag(Qt::MetaModifier))
        return {};

    QString typed = text;
    if (typed.isEmpty() && modifiers.testFlag(Qt::KeypadModifier))
        typed = keypadCharacter(key);
    if (keyCodeEntry && typed.isEmpty() && key >= Qt::Key_A && key <= Qt::Key_Z)
        typed = QString(QChar(u'A' + (key - Qt::Key_A)));
    // Key-code entry takes the key, not the shift state: Shift+1 gives "1". The keypad's keys
    // keep their own characters.
    if (keyCodeEntry && !modifiers.testFlag(Qt::KeypadModifier)) {
        const QString unshifted = unshiftedCharacter(key);
        if (!unshifted.isEmpty())
            typed = unshifted;
    }
    if (!printable(typed))
        return {};
    const auto chars = typed.toUcs4();
    if (keyCodeEntry && chars.size() == 1 && QChar::isLetter(static_cast<char32_t>(chars.front())))
        return typed.toUpper();
    return typed;
}

std::string withoutLastCharacter(const std::string& text)
{
    if (text.empty())
        return text;
    std::size_t end = text.size() - 1;
    // Step back over UTF-8 continuation bytes to the start of the last character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

int nextWrapped(int current, int count)
{
    if (count < 2)
        return current;
    return current + 1 >= count ? 1 : current + 1;
}

} // namespace CellEntry

} // namespace tabrix
