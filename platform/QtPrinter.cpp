#include "platform/QtPrinter.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinterInfo>
#include <QWidget>

namespace tabrix {

namespace {
const QString kMonospaceFamily = QStringLiteral("DejaVu Sans Mono");
}

QtPrinter::QtPrinter(Settings& settings, Dialogs& dialogs, Clock& clock)
    : settings_(settings), dialogs_(dialogs), clock_(clock), printer_(QPrinter::HighResolution)
{
}

QtPrinter::~QtPrinter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

QString QtPrinter::prepareOutput(const QString& kind)
{
    // A file named in the set-up dialog is the target of reports; a default printer on a machine
    // without printers is a PDF printer with no file.
    chosenFile_ = printer_.outputFileName();
    const bool realPrinter =
        printer_.outputFormat() == QPrinter::NativeFormat && !QPrinterInfo::availablePrinters().isEmpty();
    if (realPrinter) {
        printer_.setOutputFileName(QString());
        return QString();
    }
    QString path = chosenFile_;
    if (path.isEmpty() || kind == QLatin1String("WINDOW")) {
        const QString folder = settings_.pdfFolder();
        if (!QDir().mkpath(folder))
            throw PrintError("cannot make the folder " + folder.toStdString());
        path = folder + QLatin1Char('/') + kind + clock_.now().toString(QStringLiteral("-yyyyMMdd-HHmmss")) +
               QStringLiteral(".pdf");
    }
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
    return path;
}

void QtPrinter::begin(const QString& kind)
{
    currentPdf_ = prepareOutput(kind);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        printer_.setOutputFileName(chosenFile_);
        throw PrintError("the printer could not start a document");
    }
    // The largest size up to 10 points at which a report line fits the page width.
    const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
    font_ = QFont(kMonospaceFamily);
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
    font_.setPointSizeF(10);
    painter_->setFont(font_);
    const qreal advance = QFontMetricsF(font_, &printer_).horizontalAdvance(QLatin1Char('M'));
    if (advance * kPageColumns > page.width()) {
        font_.setPointSizeF(10 * page.width() / (advance * kPageColumns));
        painter_->setFont(font_);
    }
    lineHeight_ = qCeil(QFontMetricsF(font_, &printer_).lineSpacing());
    y_ = 0;
}

void QtPrinter::finish()
{
    const bool ok = painter_->end();
    painter_.reset();
    // The next document goes where the set-up pointed, not to this document's own file.
    printer_.setOutputFileName(chosenFile_);
    lastPdf_ = currentPdf_;
    if (!ok)
        throw PrintError("the document could not be finished");
    if (!currentPdf_.isEmpty())
        dialogs_.message(
            QStringLiteral("The printout was saved as %1").arg(QDir::toNativeSeparators(currentPdf_)),
            QStringLiteral("Printed to PDF"), Dialogs::Icon::Information, Dialogs::Buttons::OK);
}

void QtPrinter::printWindow(QWidget& window)
{
    if (painter_)
        throw PrintError("a document is being printed");
    const QPixmap image = window.grab();
    if (image.isNull())
        throw PrintError("the window has no image");
    begin(QStringLiteral("WINDOW"));
    const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawPixmap(QRect(QPoint(0, 0), size), image);
    finish();
}

void QtPrinter::printLine(const PrintLine& line)
{
    if (!painter_)
        begin(QStringLiteral("REPORT"));
    const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
    const QFontMetricsF metrics(font_, &printer_);
    for (const QString& text : layoutLine(line)) {
        if (y_ + lineHeight_ > page.height())
            newPage();
        painter_->drawText(QPointF(0, y_ + metrics.ascent()), text);
        y_ += lineHeight_;
    }
}

void QtPrinter::newPage()
{
    if (!painter_)
        begin(QStringLiteral("REPORT"));
    if (!printer_.newPage())
        throw PrintError("the printer could not start a new page");
    y_ = 0;
}

void QtPrinter::endDocument()
{
    if (painter_)
        finish();
}

} // namespace tabrix
