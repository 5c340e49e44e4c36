#pragma once

#include "platform/Printer.h"

#include <QFont>
#include <QPrinter>

#include <memory>

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;
class QTemporaryFile;

namespace tabrix {

class Settings;
class Dialogs;
class Clock;

// The printer on QPrinter. Where the chosen device is no real printer, each document becomes a
// PDF file: the file named in the printer set-up, or KIND-yyyyMMdd-HHmmss.pdf in the folder of
// the setting printing/pdfFolder (default: the documents folder + /Tabrix); the user is told where
// it went. A PDF is checked to be whole before it takes its name; a failure (a full disk) is
// reported with its reason and leaves no file behind. Text is drawn in one monospace family so
// print zones line up.
class QtPrinter : public Printer {
public:
    QtPrinter(Settings& settings, Dialogs& dialogs, Clock& clock);
    ~QtPrinter() override;

    // What the printer set-up dialog sets up.
    QPrinter& device() { return printer_; }

    void printWindow(QWidget& window) override;
    void printLine(const PrintLine& line) override;
    void newPage() override;
    void endDocument() override;

    // The file a report goes to when the set-up chooses a PDF (the folder is made if missing).
    QString proposedReport() const;

    // The file the last PDF document went to (empty after a real printer).
    QString lastPdf() const { return lastPdf_; }

    // Enough columns for a report line: values of the right record start at 112 and run 30 more.
    static constexpr int kPageColumns = 144;

private:
    // Picks the output for a new document; returns the PDF path or an empty text for a printer.
    QString prepareOutput(const QString& kind);
    // KIND-yyyyMMdd-HHmmss.pdf in the PDF folder of the settings.
    QString pdfName(const QString& kind) const;
    void begin(const QString& kind);
    void finish();
    // The device of the current document: the PDF writer or the printer.
    QPagedPaintDevice& paintDevice();
    void openPdf(const QString& path);
    // Why the finished PDF is not whole (empty when it is).
    QString pdfFailure(const QString& path);
    void commitPdf(const QString& path);
    void closeDocument();

    Settings& settings_;
    Dialogs& dialogs_;
    Clock& clock_;
    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
    class CheckedSink;
    std::unique_ptr<QTemporaryFile> pdfFile_; // a PDF document's file, under a temporary name
    std::unique_ptr<CheckedSink> sink_;
    std::unique_ptr<QPdfWriter> pdf_;
    QString chosenFile_; // the file the set-up named, restored after each document
    QString currentPdf_;
    QString lastPdf_;
    QFont font_;
    int lineHeight_ = 0;
    int y_ = 0;
};

} // namespace tabrix
