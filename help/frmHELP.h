#pragma once

#include <QWidget>

#include <memory>

class QListWidgetItem;
namespace Ui {
class frmHELP;
}

namespace tabrix {

class App;

// The help window: the Getting Started and Editing texts and the list of help topics, each
// shown in a message box from its file in the text folder.
class frmHELP : public QWidget {
    Q_OBJECT
public:
    explicit frmHELP(App& app);
    ~frmHELP() override;

private:
    void gettingStartedClick();
    void helpClick();
    void editClick();
    void topicClick(QListWidgetItem* item);
    void closeWindow();

    App& app_;
    std::unique_ptr<Ui::frmHELP> ui_;
};

} // namespace tabrix
