#pragma once

#include <QApplication>

namespace tabrix {

class Dialogs;

// The program's application object: an error that escapes an event handler is reported and the
// event loop goes on, rather than unwinding through Qt.
class TabrixApplication : public QApplication {
public:
    TabrixApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Dialogs* dialogs_ = nullptr;
};

} // namespace tabrix
