#pragma once

#include "base/Matrix.h"
#include "core/NameListModel.h"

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
    // position k holds the name of record (field) k + 1. They keep the names a load gave them
    // while the matrix is edited.
    NameListModel& recordList() { return recordList_; }
    NameListModel& fieldList() { return fieldList_; }
    NameListModel& recordChoices() { return recordChoices_; }
    NameListModel& fieldChoices() { return fieldChoices_; }
    const NameListModel& recordList() const { return recordList_; }
    const NameListModel& fieldList() const { return fieldList_; }
    const NameListModel& recordChoices() const { return recordChoices_; }
    const NameListModel& fieldChoices() const { return fieldChoices_; }

    // Fills both lists of records (fields) with these names.
    void setRecordNames(const std::vector<std::string>& names);
    void setFieldNames(const std::vector<std::string>& names);
    // Fills all four with the identifiers 1 .. records of column 0 and the names 1 .. fields of
    // row 0 of a loaded grid, sharing its store instead of copying the names.
    void setNamesFromGrid(const TextTable& grid, int records, int fields);
    // All four lists at once, to put back after a load that could not be completed.
    struct Names {
        NameListModel::Contents records, fields, recordChoices, fieldChoices;
    };
    Names names() const;
    void setNames(const Names& names);
    // Appends to cboCInput and cboCDests only, as typing into the keyboard window's identifier
    // list does.
    void appendChoices(const QStringList& records, const QStringList& fields);

private:
    NameListModel recordList_;
    NameListModel fieldList_;
    NameListModel recordChoices_;
    NameListModel fieldChoices_;
};

} // namespace tabrix
