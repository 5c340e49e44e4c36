/*
 * Declares the Qt implementation of the Dialogs interface: message boxes, text input and choice,
 * file, font and colour pickers, long text, progress windows and printer set-up. Three setters
 * store state for later dialogs: the folder file dialogs start in, the printer device and a
 * function that proposes a PDF file name. The printer pointer stays null until setPrinter is
 * called.
 */
#pragma once

#include "platform/Dialogs.h"

#include <functional>

// A forward declaration is enough because only a pointer to the printer is kept.
class QPrinter;

namespace tabrix {

class QtDialogs : public Dialogs {
public:
    Button message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    Button messageWithDetails(const QString& text, const QString& title, Icon icon, Buttons buttons,
                              const QString& details) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText,
                                 bool masked) override;
    std::optional<QString> choose(const QString& prompt, const QString& title,
                                  const QStringList& items) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QFont> font(const QFont& current) override;
    std::optional<QColor> color(const QColor& current) override;
    TextCapacity messageCapacity() const override;
    void longText(const QString& text, const QString& title, Icon icon) override;
    std::unique_ptr<ProgressWindow> progressWindow(const QString& text, const QString& title) override;

    // The folder file dialogs open in.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }
    // The device the printer set-up dialog sets up (the program's one printer).
    void setPrinter(QPrinter* printer) { printer_ = printer; }
    // The PDF file the printer set-up proposes (in the program's PDF folder).
    void setPdfProposal(std::function<QString()> proposal) { pdfProposal_ = std::move(proposal); }

protected:
    bool choosePrinter(const QString& title) override;

private:
    // Not owned. The device must outlive this object for as long as dialogs use it.
    QPrinter* printer_ = nullptr;
    // Holds an empty std::function until setPdfProposal is called.
    std::function<QString()> pdfProposal_;
    QString lastProposal_;
    std::optional<QString> runFileDialog(const FileRequest& r, int acceptMode);

    QString startFolder_;
};

} // namespace tabrix
