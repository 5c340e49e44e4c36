/*
 * Keeps a factory and, once made, a window under each name. load hands back the loaded window, or
 * makes one through its factory and records it under its name. keep also gives the widget that
 * name as its objectName, so a window can later unload itself by objectName. Entries are
 * QPointers, so a window destroyed elsewhere counts as not loaded, and the next load makes a new
 * one.
 */
#include "core/Forms.h"

#include <stdexcept>

namespace tabrix {

Forms::~Forms()
{
    unloadAll();
}

void Forms::add(const QString& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

QWidget* Forms::load(const QString& name)
{
    if (QWidget* w = find(name))
        return w;
    auto it = factories_.find(name);
    if (it == factories_.end())
        return nullptr;
    QWidget* form = it->second(app_);
    keep(name, form);
    return form;
}

QWidget* Forms::loadRegistered(const QString& name)
{
    if (!isRegistered(name))
        throw std::logic_error("the window " + name.toStdString() + " is not registered");
    return load(name);
}

void Forms::keep(const QString& name, QWidget* form)
{
    form->setObjectName(name);
    loaded_[name] = form;
}

QWidget* Forms::find(const QString& name) const
{
    auto it = loaded_.find(name);
    // A null QPointer, left by a window deleted outside this class, reads the same as a name never
    // loaded.
    return it == loaded_.end() ? nullptr : it->second.data();
}

void Forms::unload(const QString& name)
{
    auto it = loaded_.find(name);
    if (it == loaded_.end())
        return;
    // The pointer is copied before the entry is erased, and the listener runs after the erase, so
    // a find from inside the listener already returns nullptr.
    QPointer<QWidget> w = it->second;
    loaded_.erase(it);
    unloaded_(name);
    if (w) {
        w->hide();
        // A window may unload itself from its own handler: destroy it once that handler is done.
        w->deleteLater();
    }
}

void Forms::unloadAll()
{
    // The map is taken whole and then cleared, so every listener call sees no window loaded.
    // Unlike unload, each window is deleted at once, not hidden and left to deleteLater.
    auto loaded = std::move(loaded_);
    loaded_.clear();
    for (auto& [name, w] : loaded) {
        unloaded_(name);
        if (w)
            delete w.data();
    }
}

QStringList Forms::loadedNames() const
{
    QStringList names;
    for (const auto& [name, w] : loaded_)
        if (w)
            names << name;
    return names;
}

} // namespace tabrix
