#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>

class App;

// Loads windows on first reference, as the original forms were; unloading destroys a window
// and everything its controls held. Each window class is registered under its class name.
class Forms {
public:
    explicit Forms(App& app) : app_(app) {}
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // A window's registered name is its class name without the namespace.
    template <class T> static QString nameOf()
    {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    }

    template <class T> T* get()
    {
        const QString name = nameOf<T>();
        if (QWidget* w = find(name))
            return static_cast<T*>(w);
        T* form = new T(app_);
        form->setObjectName(name);
        loaded_[name] = form;
        return form;
    }

    template <class T> bool isLoaded() const { return find(nameOf<T>()) != nullptr; }

    template <class T> void unload() { unload(nameOf<T>()); }

    // The loaded window of that name, or nullptr.
    QWidget* find(const QString& name) const;
    void unload(const QString& name);
    void unloadAll();
    QStringList loadedNames() const;

private:
    App& app_;
    std::map<QString, QPointer<QWidget>> loaded_;
};
