#pragma once

#include <QLabel>
#include <QMainWindow>

class QLabel;

namespace tabrix {

class App;

// A label made clickable the way the windows do it: its class emits clicked() on release.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A small window of every kind of control the scenario driver acts on; lblAnswer shows what
// the last handler saw.
class FakeWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FakeWindow(App& app);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void say(const QString& text);

    App& app_;
    QLabel* answer_ = nullptr;
};

} // namespace tabrix
