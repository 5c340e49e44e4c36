#pragma once

#include <QLabel>

namespace tabrix {

// A label that answers a click, as the start screen's "What is Tabrix?" does.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);
    // For a label a form's layout file promotes; its text comes from there.
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tabrix
