#pragma once

#include "base/Matrix.h"

#include <QObject>
#include <QStringList>

#include <string>
#include <vector>

namespace tabrix {

// What the console holds: the matrix and the hidden name lists that shadow its record identifiers
// and field names. App makes it when the console window loads and drops it when the window
// unloads, so tools, printing, sort and find read the matrix without the window.
class ConsoleData : public QObject {
    Q_OBJECT
public:
    ConsoleData();

    Matrix matrix;

    // List1 and cboCInput shadow the record identifiers, List2 and cboCDests the field names;
    // position k holds the name of record (field) k + 1.
    const QStringList& recordList() const { return recordList_; }
    const QStringList& fieldList() const { return fieldList_; }
    const QStringList& recordChoices() const { return recordChoices_; }
    const QStringList& fieldChoices() const { return fieldChoices_; }

    // Fills both lists of records (fields) with these names.
    void setRecordNames(const std::vector<std::string>& names);
    void setFieldNames(const std::vector<std::string>& names);
    // Appends to cboCInput and cboCDests only, as typing into the keyboard window's identifier
    // list does.
    void appendChoices(const QStringList& records, const QStringList& fields);

signals:
    void namesChanged();

private:
    QStringList recordList_;
    QStringList fieldList_;
    QStringList recordChoices_;
    QStringList fieldChoices_;
};

} // namespace tabrix
