#include "core/Forms.h"

Forms::~Forms()
{
    unloadAll();
}

QWidget* Forms::find(const QString& name) const
{
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

void Forms::unload(const QString& name)
{
    auto it = loaded_.find(name);
    if (it == loaded_.end())
        return;
    QPointer<QWidget> w = it->second;
    loaded_.erase(it);
    if (w) {
        w->hide();
        // A window may unload itself from its own handler: destroy it once that handler is done.
        w->deleteLater();
    }
}

void Forms::unloadAll()
{
    for (auto& [name, w] : loaded_)
        if (w)
            delete w.data();
    loaded_.clear();
}

QStringList Forms::loadedNames() const
{
    QStringList names;
    for (const auto& [name, w] : loaded_)
        if (w)
            names << name;
    return names;
}
