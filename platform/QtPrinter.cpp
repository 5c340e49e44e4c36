#include "platform/QtPrinter.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tabrix {

namespace {
const QString kMonospaceFamily = QStringLiteral("DejaVu Sans Mono");
} // namespace

// The PDF writer's device: passes every write on to the file at once and keeps the system's reason
// for the first one that fails (the writer itself goes on as if nothing happened).
class QtPrinter::CheckedSink : public QIODevice {
public:
    explicit CheckedSink(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }
    QString failure() const { return failure_; }

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        if (!failure_.isEmpty())
            return -1;
        errno = 0;
        if (file_.write(data, size) == size && file_.flush())
            return size;
        failure_ = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file_.errorString();
        return -1;
    }
    qint64 readData(char*, qint64) override { return -1; }

private:
    QFileDevice& file_;
    QString failure_;
};

QtPrinter::QtPrinter(Settings& settings, Dialogs& dialogs, Clock& clock)
    : settings_(settings), dialogs_(dialogs), clock_(clock), printer_(QPrinter::HighResolution)
{
}

QtPrinter::~QtPrinter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
    closeDocument();
}

QString QtPrinter::pdfName(const QString& kind) const
{
    return settings_.pdfFolder() + QLatin1Char('/') + kind +
           clock_.now().toString(QStringLiteral("-yyyyMMdd-HHmmss")) + QStringLiteral(".pdf");
}

QString QtPrinter::proposedReport() const
{
    const QString path = pdfName(QStringLiteral("REPORT"));
    QDir().mkpath(QFileInfo(path).path());
    return path;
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
        path = pdfName(kind);
        if (!QDir().mkpath(QFileInfo(path).path()))
            throw PrintError("cannot make the folder " + QFileInfo(path).path().toStdString());
    }
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
    return path;
}

QPagedPaintDevice& QtPrinter::paintDevice()
{
    if (pdf_)
        return *pdf_;
    return printer_;
}

void QtPrinter::openPdf(const QString& path)
{
    // The document is written under a temporary name beside the file and takes the file's name
    // only once it is known to be whole, so a full disk never leaves a broken file under the
    // name the user is told.
    pdfFile_ = std::make_unique<QTemporaryFile>(path + QStringLiteral(".tabrix-XXXXXX"));
    if (!pdfFile_->open()) {
        const QString reason = pdfFile_->errorString();
        pdfFile_.reset();
        throw PrintError(QStringLiteral("%1 cannot be written: %2")
                             .arg(QDir::toNativeSeparators(path), reason)
                             .toStdString());
    }
    sink_ = std::make_unique<CheckedSink>(*pdfFile_);
    pdf_ = std::make_unique<QPdfWriter>(sink_.get());
    pdf_->setResolution(printer_.resolution());
    pdf_->setPageLayout(printer_.pageLayout());
    pdf_->setCreator(QStringLiteral("Tabrix"));
    pdf_->setTitle(QFileInfo(path).completeBaseName());
}

void QtPrinter::closeDocument()
{
    pdf_.reset();
    sink_.reset();
    pdfFile_.reset(); // removes an unfinished temporary file
}

void QtPrinter::begin(const QString& kind)
{
    currentPdf_ = prepareOutput(kind);
    if (!currentPdf_.isEmpty())
        openPdf(currentPdf_);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&paintDevice())) {
        painter_.reset();
        closeDocument();
        printer_.setOutputFileName(chosenFile_);
        throw PrintError("the printer could not start a document");
    }
    // The largest size up to 10 points at which a report line fits the page width.
    const QRect page = paintDevice().pageLayout().paintRectPixels(printer_.resolution());
    font_ = QFont(kMonospaceFamily);
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
    font_.setPointSizeF(10);
    painter_->setFont(font_);
    const qreal advance = QFontMetricsF(font_, &paintDevice()).horizontalAdvance(QLatin1Char('M'));
    if (advance * kPageColumns > page.width()) {
        font_.setPointSizeF(10 * page.width() / (advance * kPageColumns));
        painter_->setFont(font_);
    }
    lineHeight_ = qCeil(QFontMetricsF(font_, &paintDevice()).lineSpacing());
    y_ = 0;
}

QString QtPrinter::pdfFailure(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    QTemporaryFile& file = *pdfFile_;
    if (!sink_->failure().isEmpty())
        return QStringLiteral("%1 could not be written: %2").arg(name, sink_->failure());
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return QStringLiteral("%1 could not be written: %2").arg(name, file.errorString());
    // The writer does not always pass its device's failures on: the file itself is the proof.
    const qint64 size = file.size();
    QByteArray head;
    QByteArray tail;
    if (size > 0 && file.seek(0))
        head = file.read(5);
    if (size > 0 && file.seek(std::max<qint64>(0, size - 32)))
        tail = file.read(32).trimmed();
    if (head == "%PDF-" && tail.endsWith("%%EOF"))
        return QString();
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    const QString why = disk.bytesAvailable() >= 0 && disk.bytesAvailable() < 64 * 1024
                            ? QStringLiteral("the disk is full")
                            : QStringLiteral("the file came out incomplete (%1 bytes)").arg(size);
    return QStringLiteral("%1 could not be written: %2").arg(name, why);
}

void QtPrinter::commitPdf(const QString& path)
{
    const QString failure = pdfFailure(path);
    if (!failure.isEmpty())
        throw PrintError(failure.toStdString());
    // Readable by others as a printout always was (a temporary file starts as its owner's only).
    pdfFile_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther);
    pdfFile_->close();
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(pdfFile_->fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(path).toStdString()), failed);
    if (failed)
        throw PrintError(QStringLiteral("%1 could not be written: %2")
                             .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failed.message()))
                             .toStdString());
    pdfFile_->setAutoRemove(false);
}

void QtPrinter::finish()
{
    const bool ok = painter_->end();
    painter_.reset();
    // The next document goes where the set-up pointed, not to this document's own file.
    printer_.setOutputFileName(chosenFile_);
    lastPdf_ = currentPdf_;
    try {
        if (!ok)
            throw PrintError("the document could not be finished");
        if (pdf_) {
            pdf_.reset(); // the writer is done with the file
            commitPdf(currentPdf_);
        }
    } catch (const PrintError&) {
        closeDocument();
        lastPdf_.clear();
        throw;
    }
    closeDocument();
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
    const QRect page = paintDevice().pageLayout().paintRectPixels(printer_.resolution());
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawPixmap(QRect(QPoint(0, 0), size), image);
    finish();
}

void QtPrinter::printLine(const PrintLine& line)
{
    if (!painter_)
        begin(QStringLiteral("REPORT"));
    const QRect page = paintDevice().pageLayout().paintRectPixels(printer_.resolution());
    const QFontMetricsF metrics(font_, &paintDevice());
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
    if (!paintDevice().newPage())
        throw PrintError("the printer could not start a new page");
    y_ = 0;
}

void QtPrinter::endDocument()
{
    if (painter_)
        finish();
}

} // namespace tabrix
