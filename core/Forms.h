#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace tabrix {

class App;

// Loads windows on first reference, as the original forms were; unloading destroys a window
// and everything its controls held. Windows are known by name: the program's composition
// registers a factory per name, so one class may serve several named windows and a window is
// loaded by whoever knows its name without including its class.
class Forms {
public:
    using Factory = std::function<QWidget*(App&)>;

    explicit Forms(App& app) : app_(app) {}
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Registers (or replaces) the factory of a named window.
    void add(const QString& name, Factory factory);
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

    // The window named after its class, loaded when needed: through its registered factory, or
    // made directly when nobody registered the name.
    template <class T> T* get()
    {
        const QString name = nameOf<T>();
        if (QWidget* w = find(name))
            return static_cast<T*>(w);
        if (isRegistered(name))
            return static_cast<T*>(load(name));
        T* form = new T(app_);
        keep(name, form);
        return form;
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

    App& app_;
    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<QWidget>> loaded_;
};

} // namespace tabrix
