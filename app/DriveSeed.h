#pragma once

#include <QString>
#include <QStringList>

namespace tabrix {

class DriveMap;

// The first run: the folders and files the program ships for drive C (texts, tables, the test
// folder, the password folder) are created under the drive's root when missing. A file that
// exists is never overwritten, whatever its case of letters.
namespace DriveSeed {

struct Result {
    QStringList created; // local paths of the folders and files made
    QStringList errors;  // what could not be made, with the reason
    bool ok() const { return errors.isEmpty(); }
};

// The tree built into the program.
inline QString shippedTree()
{
    return QStringLiteral(":/drive-c");
}

// Copies what is missing from the tree at source (a folder or resource path) onto the drive.
// Files named ".keep" only hold their folder in the source tree and are not copied.
Result seed(const DriveMap& drive, const QString& source = shippedTree());

} // namespace DriveSeed

} // namespace tabrix
