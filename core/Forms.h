#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>

namespace tabrix {

class App;

// Loads windows on first reference, as the original forms were; unloading destroys a window
// and everything its controls held. The program's composition registers every window: a window
// class under its class name, or a factory under a name of its own, so one class may serve
// several named windows (the information-text holders). Only registered windows are ever made.
class Forms {
public:
    using Factory = std::function<QWidget*(App&)>;
    // Told the name of every window as it is unloaded.
    using UnloadListener = std::function<void(const QString&)>;

    Forms(App& app, UnloadListener unloaded) : app_(app), unloaded_(std::move(unloaded)) {}
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Registers (or replaces) the factory of a named window.
    void add(const QString& name, Factory factory);
    // Registers a window class under its class name.
    template <class T> void add() { add<T>(nameOf<T>()); }
    template <class T> void add(const QString& name)
    {
        add(name, [](App& app) -> QWidget* { return new T(app); });
    }
    bool isRegistered(const QString& name) const { return factories_.count(name) != 0; }

    // The window of that name, loaded now when it is not yet; nullptr for an unknown name.
    QWidget* load(const QString& name);

    // A window's name is its class name without the namespace.
    template <class T> static QString nameOf()
    {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    }

    // The window named after its class, loaded when needed through its registered factory. A
    // class nobody registered is a fault of the program's composition: std::logic_error.
    template <class T> T* get()
    {
        const QString name = nameOf<T>();
        if (QWidget* w = find(name))
            return static_cast<T*>(w);
        return static_cast<T*>(loadRegistered(name));
    }

    template <class T> bool isLoaded() const { return find(nameOf<T>()) != nullptr; }

    template <class T> void unload() { unload(nameOf<T>()); }

    // The loaded window of that name, or nullptr.
    QWidget* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    void unload(const QString& name);
    void unloadAll();
    QStringList loadedNames() const;

private:
    void keep(const QString& name, QWidget* form);
    QWidget* loadRegistered(const QString& name);

    App& app_;
    UnloadListener unloaded_;
    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<QWidget>> loaded_;
};

} // namespace tabrix
