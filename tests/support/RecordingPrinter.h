#pragma once

#include "platform/Printer.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tabrix {

// Records everything printed, in order: each physical line as laid out, page breaks, window
// images (by window name) and document ends. failNext makes the next call throw PrintError.
class RecordingPrinter : public Printer {
public:
    struct Entry {
        enum class Kind { Line, NewPage, Window, EndDocument };
        Kind kind;
        QString text; // the line, or the window's object name
    };

    bool failNext = false;

    void printWindow(QWidget& window) override;
    void printLine(const PrintLine& line) override;
    void newPage() override;
    void endDocument() override;

    const std::vector<Entry>& entries() const { return entries_; }
    QStringList lines() const;
    void clear() { entries_.clear(); }

private:
    void check();
    std::vector<Entry> entries_;
};

} // namespace tabrix
