#include "help/frmHELP.h"

#include "core/App.h"
#include "help/HelpTopics.h"
#include "ui_frmHELP.h"
#include "widgets/ShowInfoText.h"
#include "widgets/WindowKit.h"

namespace tabrix {

namespace {
const QString kHelpTitle = QStringLiteral("Tabrix Help");
}

frmHELP::frmHELP(App& app) : app_(app), ui_(std::make_unique<Ui::frmHELP>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QPalette lightCyan = palette();
    lightCyan.setColor(QPalette::Window, QColor(0xE0, 0xFF, 0xFF));
    setPalette(lightCyan);
    setAutoFillBackground(true);
    equipWindow(app_, *this,
                {.exit = [this] { closeWindow(); },
                 .centreOnce = true,
                 // Room for the topic list, which shows later within the same fixed border.
                 .beforeCentring = [this] { setFixedSize(sizeHint().expandedTo(QSize(600, 540))); }});

    // The table is kept in the list's order, alphabetical without regard to case.
    for (const HelpTopic& topic : HelpTopics::all())
        ui_->lstHelp->addItem(QString::fromLatin1(topic.topic));

    connect(ui_->cmdGettingStarted, &QPushButton::clicked, this, &frmHELP::gettingStartedClick);
    connect(ui_->cdmHelp, &QPushButton::clicked, this, &frmHELP::helpClick);
    connect(ui_->cmdEdit, &QPushButton::clicked, this, &frmHELP::editClick);
    connect(ui_->OKButton, &QPushButton::clicked, this, &frmHELP::closeWindow);
    connect(ui_->CancelButton, &QPushButton::clicked, this, &frmHELP::closeWindow);
    connect(ui_->lstHelp, &QListWidget::itemClicked, this, &frmHELP::topicClick);
}

frmHELP::~frmHELP() = default;

void frmHELP::closeWindow()
{
    app_.forms.unload(objectName());
}

void frmHELP::gettingStartedClick()
{
    // The text also stays in the window's own box behind the message.
    showInformationText(app_, HelpTopics::textFolderPath(QStringLiteral("GetStart.txt")),
                        QStringLiteral("Getting Started with Tabrix"), Dialogs::Icon::Information,
                        ui_->txtHelpText);
    closeWindow();
}

void frmHELP::helpClick()
{
    ui_->lstHelp->setVisible(true);
}

void frmHELP::editClick()
{
    showInformationText(app_, HelpTopics::textFolderPath(QStringLiteral("Edit.txt")), kHelpTitle,
                        Dialogs::Icon::Information, ui_->txtHelpOn);
    closeWindow();
}

void frmHELP::topicClick(QListWidgetItem* item)
{
    if (!item)
        return;
    showInformationText(app_, HelpTopics::pathOf(item->text()), kHelpTitle, Dialogs::Icon::Information,
                        ui_->txtHelpOn);
    // Back as newly opened: the topic list hidden, the text boxes empty.
    closeWindow();
    app_.forms.get<frmHELP>()->show();
}

} // namespace tabrix
