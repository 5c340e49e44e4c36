#include "install/Thankyou.h"

#include "install/RichText.h"
#include "ui_Thankyou.h"

#include <QKeyEvent>

namespace tabrix::installer {

Thankyou::Thankyou(const QString& installedFile, const QString& localFolder, QWidget* parent)
    : InstallerWindow(parent), ui_(std::make_unique<Ui::Thankyou>())
{
    ui_->setupUi(this);
    const int split = installedFile.lastIndexOf(QLatin1Char('\\')) + 1;
    ui_->rtbThankYou->setHtml(richText(QStringLiteral(":/install/thankyou.html"))
                                  .arg(installedFile.mid(split).toHtmlEscaped(),
                                       installedFile.left(split).toHtmlEscaped(),
                                       localFolder.toHtmlEscaped()));
    connect(ui_->Command1, &QPushButton::clicked, this, &Thankyou::exitClicked);
}

Thankyou::~Thankyou() = default;

void Thankyou::keyPressEvent(QKeyEvent* event)
{
    // The text passes on the keys it does not use, so these reach the window wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ui_->Command1->click();
        return;
    }
    InstallerWindow::keyPressEvent(event);
}

} // namespace tabrix::installer
