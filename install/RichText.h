#pragma once

#include <QString>

namespace tabrix::installer {

// The HTML of a text shipped with the installer's windows (a resource path).
QString richText(const QString& resource);

} // namespace tabrix::installer
