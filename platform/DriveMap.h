#pragma once

#include <QString>

namespace tabrix {

// Turns the program's Windows paths into local paths under the folder that stands for drive C.
// Each component is matched without regard to case against what exists, as Windows does; a path
// without a drive letter is on the current drive, C.
class DriveMap {
public:
    explicit DriveMap(QString root);

    const QString& root() const { return root_; }
    QString toLocal(const QString& windowsPath) const;

private:
    QString root_;
};

} // namespace tabrix
