#pragma once

#include <QWidget>

#include <memory>

class QRadioButton;
namespace Ui {
class frmSaveFile;
}

namespace tabrix {

class App;

// The save window: the console's matrix as a database text file or a comma-separated export.
class frmSaveFile : public QWidget {
    Q_OBJECT
public:
    explicit frmSaveFile(App& app);
    ~frmSaveFile() override;

private:
    enum class Format { Database, CommaSeparated };

    void save(Format format);
    // The comma-separated file cannot keep a comma, quote or line end inside a cell apart from its
    // own separators; true when there is none, or the user chose to write anyway.
    bool confirmAmbiguousCells();
    void returnToEdit();
    void home();
    void exitProgram();

    App& app_;
    std::unique_ptr<Ui::frmSaveFile> ui_;
};

} // namespace tabrix
