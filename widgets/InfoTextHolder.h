#pragma once

#include <QWidget>

class QTextEdit;

namespace tabrix {

class App;

// A window that only holds an information text for its message box; loaded, never shown. One
// class serves every such window: the composition registers each under its own name with its
// title and the name of its text box.
class InfoTextHolder : public QWidget {
    Q_OBJECT
public:
    InfoTextHolder(const QString& title, const QString& textBoxName, bool acceptRichText = true);

    QTextEdit* text() const { return text_; }

    // The holder registered under that name, loaded when needed; nullptr when there is none.
    static InfoTextHolder* load(App& app, const QString& name);

private:
    QTextEdit* text_ = nullptr;
};

} // namespace tabrix
