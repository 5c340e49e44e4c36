/*
 * Builds the terms-of-use window. The terms are loaded as rich text from a resource, and each of
 * the three buttons only re-emits its own signal, leaving what follows to whoever listens.
 */
#include "install/Agreement.h"

#include "install/RichText.h"
#include "ui_Agreement.h"

namespace tabrix::installer {

Agreement::Agreement(QWidget* parent) : InstallerWindow(parent), ui_(std::make_unique<Ui::Agreement>())
{
    ui_->setupUi(this);
    ui_->RichTextBox1->setHtml(richText(QStringLiteral(":/install/terms.html")));
    connect(ui_->Command1, &QPushButton::clicked, this, &Agreement::declineClicked);
    connect(ui_->Command2, &QPushButton::clicked, this, &Agreement::acceptClicked);
    connect(ui_->Command3, &QPushButton::clicked, this, &Agreement::cancelClicked);
}

Agreement::~Agreement() = default;

} // namespace tabrix::installer
