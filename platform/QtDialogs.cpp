/*
 * Implements the Dialogs interface with Qt's standard dialogs, each modal over the active window.
 * Message boxes translate the interface's icons and button sets into Qt's, and the pressed button
 * back. The input, choice, file, font and color dialogs return nothing on Cancel. It also sizes
 * message text to the screen, shows long text in a scrollable box, and prepares the printer dialog
 * with a proposed PDF name. Long work is wrapped in a progress dialog whose Progress callback
 * reports cancellation.
 */
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace tabrix {

namespace {

// Each button set maps to Qt's standard buttons; a value outside the enum falls back to OK.
QMessageBox::StandardButtons standardButtons(Dialogs::Buttons b)
{
    switch (b) {
    case Dialogs::Buttons::OK: return QMessageBox::Ok;
    case Dialogs::Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Dialogs::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Dialogs::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Dialogs::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Dialogs::Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// Ok, and any value not listed, reads as OK.
Dialogs::Button fromStandard(int b)
{
    switch (b) {
    case QMessageBox::Cancel: return Dialogs::Button::Cancel;
    case QMessageBox::Yes: return Dialogs::Button::Yes;
    case QMessageBox::No: return Dialogs::Button::No;
    case QMessageBox::Retry: return Dialogs::Button::Retry;
    case QMessageBox::Abort: return Dialogs::Button::Abort;
    case QMessageBox::Ignore: return Dialogs::Button::Ignore;
    default: return Dialogs::Button::OK;
    }
}

// Exclamation maps to Qt's Warning icon; None and unknown values give no icon.
QMessageBox::Icon messageIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::Exclamation: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// "*.txt" becomes "*.txt (*.txt)" so the dialog shows the pattern it filters by.
QString nameFilter(const QString& filter)
{
    if (filter.isEmpty())
        return QString();
    // Bars mark description|pattern pairs: "Text|*.txt|All|*.*" becomes "Text (*.txt);;All (*.*)".
    // A final description without a pattern is dropped.
    if (filter.contains(QLatin1Char('|'))) {
        QStringList parts = filter.split(QLatin1Char('|'));
        QStringList out;
        for (int i = 0; i + 1 < parts.size(); i += 2)
            out << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        return out.join(QStringLiteral(";;"));
    }
    return filter + QStringLiteral(" (") + filter + QLatin1Char(')');
}

QString title(const QString& t)
{
    // An empty title is replaced by the application name.
    return t.isEmpty() ? QApplication::applicationName() : t;
}

} // namespace

// Returns the button that closed the box, mapped back to the interface's buttons.
Dialogs::Button QtDialogs::message(const QString& text, const QString& t, Icon icon, Buttons buttons)
{
    QMessageBox box(messageIcon(icon), title(t), text, standardButtons(buttons),
                    QApplication::activeWindow());
    return fromStandard(box.exec());
}

Dialogs::Button QtDialogs::messageWithDetails(const QString& text, const QString& t, Icon icon,
                                              Buttons buttons, const QString& details)
{
    QMessageBox box(messageIcon(icon), title(t), text, standardButtons(buttons),
                    QApplication::activeWindow());
    // The reason goes to the box's expandable details area, apart from the main text.
    box.setDetailedText(details);
    return fromStandard(box.exec());
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& t, const QString& defaultText,
                                        bool masked)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title(t));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // Anything but Accepted, Cancel or a closed window, gives nothing, whatever text was typed.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::choose(const QString& prompt, const QString& t, const QStringList& items)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title(t));
    dialog.setLabelText(prompt);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // Shown as a list rather than a drop-down, so the items are visible at once.
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    // Wide enough for the longest item, so none is cut (up to most of the screen).
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, dialog.fontMetrics().horizontalAdvance(item));
    // Without a screen, a 1024 by 640 area is assumed.
    const QRect screen = dialog.screen() ? dialog.screen()->availableGeometry() : QRect(0, 0, 1024, 640);
    // 80 pixels leave room for margins: items 700 wide on a 1000-wide screen give min(780, 900) =
    // 780.
    dialog.resize(std::min(widest + 80, screen.width() * 9 / 10), dialog.sizeHint().height());
    // An empty list gives nothing even when OK is pressed, since there was nothing to choose.
    if (dialog.exec() != QDialog::Accepted || items.isEmpty())
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::openFile(const FileRequest& r)
{
    return runFileDialog(r, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(const FileRequest& r)
{
    return runFileDialog(r, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::runFileDialog(const FileRequest& r, int acceptMode)
{
    // The request's folder wins; otherwise the dialog opens in startFolder_.
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.folder.isEmpty() ? startFolder_ : r.folder,
                       nameFilter(r.filter));
    const bool saving = acceptMode == QFileDialog::AcceptSave;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QFileDialog::Options options;
    // The read-only option applies only to opening, and saving skips the overwrite question unless
    // the request asks for it.
    if (r.hideReadOnly && !saving)
        options |= QFileDialog::ReadOnly;
    if (saving && !r.overwritePrompt)
        options |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    // The dialog adds the suffix before it asks about overwriting, so the question names the
    // file that is written.
    dialog.setDefaultSuffix(r.defaultSuffix);
    // Accepted with no selected file counts as Cancel; only the first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QFont> QtDialogs::font(const QFont& current)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, QApplication::activeWindow());
    // ok is false when the user cancelled.
    if (!ok)
        return std::nullopt;
    return chosen;
}

std::optional<QColor> QtDialogs::color(const QColor& current)
{
    const QColor chosen = QColorDialog::getColor(current, QApplication::activeWindow());
    // getColor gives an invalid color on Cancel, which is how Cancel is told apart from a choice.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

Dialogs::TextCapacity QtDialogs::messageCapacity() const
{
    const QScreen* screen = QApplication::primaryScreen();
    // Without a screen, the interface's default of 40 lines by 100 columns applies.
    if (!screen)
        return {};
    const QFontMetrics metrics(QApplication::font());
    const QRect area = screen->availableGeometry();
    // A message box needs room for its frame, icon and button row beside the text.
    const int lines = (area.height() - 160) / std::max(metrics.lineSpacing(), 1);
    // Text may use three quarters of the width: 1920 pixels at 8 per character give 180 columns.
    // Lines work alike: a 1080-high area with 20-pixel lines gives (1080 - 160) / 20 = 46. The max
    // with 1 keeps a zero metric from dividing by zero.
    const int columns = (area.width() * 3 / 4) / std::max(metrics.averageCharWidth(), 1);
    // Even a small screen gets at least 5 lines and 20 columns.
    return {std::max(lines, 5), std::max(columns, 20)};
}

void QtDialogs::longText(const QString& text, const QString& t, Icon icon)
{
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle(title(t));
    auto* layout = new QVBoxLayout(&box);
    auto* row = new QHBoxLayout;
    if (icon != Icon::None) {
        // Information is the default picture; the other icons replace it below.
        QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
        if (icon == Icon::Question)
            pixmap = QStyle::SP_MessageBoxQuestion;
        else if (icon == Icon::Exclamation)
            pixmap = QStyle::SP_MessageBoxWarning;
        else if (icon == Icon::Critical)
            pixmap = QStyle::SP_MessageBoxCritical;
        // Sized like a message box's own icon, so the box looks like one.
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        auto* picture = new QLabel(&box);
        picture->setPixmap(box.style()->standardIcon(pixmap, nullptr, &box).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    auto* view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("longText"));
    view->setReadOnly(true);
    view->setPlainText(text);
    // Stretch 1 gives the text all spare width beside the icon.
    row->addWidget(view, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);

    const QFontMetrics metrics(view->font());
    // Starts at about 84 characters by 32 lines, then shrinks to fit within 80 percent of the
    // screen.
    QSize size(metrics.averageCharWidth() * 84, metrics.lineSpacing() * 32);
    if (const QScreen* screen = QApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.8);
    box.resize(size);
    box.exec();
}

bool QtDialogs::choosePrinter(const QString& t)
{
    // With no printer set there is nothing to choose, and the set-up counts as cancelled.
    if (!printer_)
        return false;
    QPrintDialog dialog(printer_, QApplication::activeWindow());
    dialog.setWindowTitle(title(t));
    // A PDF goes to the program's PDF folder like every other printout, not to the dialog's own
    // default in the home folder; a file the user named earlier is kept.
    const QString proposal = pdfProposal_ ? pdfProposal_() : QString();
    const QString named = printer_->outputFileName();
    // The proposal goes into the dialog's line edit named "filename" only when the user has named
    // no file, or the name is still the last proposal.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        file && !proposal.isEmpty() && (named.isEmpty() || named == lastProposal_))
        file->setText(QDir::toNativeSeparators(proposal));
    // The dialog only chooses the printer; the window's own button prints.
    if (auto* box = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("&Use This Printer"));
    // Remembered, so the next call can tell a kept proposal from a name the user chose.
    lastProposal_ = proposal;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The proposal left as it was: each printout gets its own name in that folder when printed.
    if (!proposal.isEmpty() && QDir::fromNativeSeparators(printer_->outputFileName()) == proposal)
        printer_->setOutputFileName(QString());
    return true;
}

namespace {

// A QProgressDialog over work that runs on this thread: it shows itself once the work looks like
// taking longer than its minimum duration, and from then on each change of its value lets the
// events through (Cancel among them); being application-modal, it keeps every other window still.
class QtProgressWindow : public Dialogs::ProgressWindow {
public:
    static std::unique_ptr<QtProgressWindow> make(const QString& text, const QString& title)
    {
        // The range 0 to kSteps gives the bar a resolution of one part in a thousand.
        auto dialog = std::make_unique<QProgressDialog>(text, QStringLiteral("Cancel"), 0, kSteps,
                                                        QApplication::activeWindow());
        dialog->setWindowTitle(title);
        // Enter still held from the file dialog must not stop the work: Cancel is no default button.
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        cancel->setAutoDefault(false);
        cancel->setDefault(false);
        dialog->setCancelButton(cancel);
        dialog->setWindowModality(Qt::ApplicationModal);
        // Wide enough that the title bar shows the whole title beside its buttons.
        dialog->setMinimumWidth(
            std::max(dialog->sizeHint().width(), dialog->fontMetrics().horizontalAdvance(title) + 160));
        dialog->setMinimumDuration(kShowAfterMs);
        // No auto close or reset, because reaching the maximum would otherwise hide or restart the
        // dialog while work still runs.
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setValue(0); // starts the clock that decides when it shows
        // The callback may outlive the dialog; through the QPointer it sees a deleted dialog and
        // then reports stop.
        QPointer<QProgressDialog> shown(dialog.get());
        Progress progress([shown](double fraction) {
            if (!shown)
                return false;
            // Fractions map to steps, so 0.25 gives 250. The bar only moves forward and stays
            // below the maximum, at 999 at most, while work goes on.
            const int step = static_cast<int>(fraction * kSteps);
            if (step > shown->value())
                shown->setValue(std::min(step, kSteps - 1));
            // True means go on; false once Cancel has been pressed.
            return !shown->wasCanceled();
        });
        return std::unique_ptr<QtProgressWindow>(
            new QtProgressWindow(std::move(progress), std::move(dialog)));
    }

private:
    QtProgressWindow(Progress progress, std::unique_ptr<QProgressDialog> dialog)
        : ProgressWindow(std::move(progress)), dialog_(std::move(dialog))
    {
    }

    // The work must look like lasting 500 ms before the dialog appears.
    static constexpr int kSteps = 1000;
    static constexpr int kShowAfterMs = 500;
    // Owned here, so the dialog is deleted with this window object.
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace

std::unique_ptr<Dialogs::ProgressWindow> QtDialogs::progressWindow(const QString& text, const QString& t)
{
    // An empty title falls back to the application name.
    return QtProgressWindow::make(text, title(t));
}

} // namespace tabrix
