/*
 * Implements a Printer that stores each call as an Entry in order. A pending failNext makes the
 * next call throw instead of recording.
 */
#include "tests/support/RecordingPrinter.h"

#include <QWidget>

namespace tabrix {

void RecordingPrinter::check()
{
    // One-shot: the flag is cleared before throwing, so only one call fails, and that call records
    // nothing.
    if (failNext) {
        failNext = false;
        throw PrintError("the printer is not ready");
    }
}

void RecordingPrinter::printWindow(QWidget& window)
{
    check();
    entries_.push_back({Entry::Kind::Window, window.objectName()});
}

void RecordingPrinter::printLine(const PrintLine& line)
{
    check();
    // One Line entry for each text layoutLine returns, so one PrintLine may add several.
    for (const QString& text : layoutLine(line))
        entries_.push_back({Entry::Kind::Line, text});
}

void RecordingPrinter::newPage()
{
    check();
    entries_.push_back({Entry::Kind::NewPage, QString()});
}

void RecordingPrinter::endDocument()
{
    check();
    entries_.push_back({Entry::Kind::EndDocument, QString()});
}

QStringList RecordingPrinter::lines() const
{
    // Keeps only Line entries, dropping page breaks, window images and document ends.
    QStringList out;
    for (const Entry& e : entries_)
        if (e.kind == Entry::Kind::Line)
            out.append(e.text);
    return out;
}

} // namespace tabrix
