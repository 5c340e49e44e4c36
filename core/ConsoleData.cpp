#include "core/ConsoleData.h"

namespace tabrix {

namespace {

QStringList texts(const std::vector<std::string>& names)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        out << QString::fromStdString(name);
    return out;
}

} // namespace

ConsoleData::ConsoleData() : matrix(10, 10)
{
    // A new grid's cursor sits on its first cell that is not a header.
    matrix.setCurrent(matrix.FixedRows(), matrix.FixedCols());
}

void ConsoleData::setRecordNames(const std::vector<std::string>& names)
{
    recordList_ = texts(names);
    recordChoices_ = recordList_;
    emit namesChanged();
}

void ConsoleData::setFieldNames(const std::vector<std::string>& names)
{
    fieldList_ = texts(names);
    fieldChoices_ = fieldList_;
    emit namesChanged();
}

void ConsoleData::appendChoices(const QStringList& records, const QStringList& fields)
{
    recordChoices_ << records;
    fieldChoices_ << fields;
    emit namesChanged();
}

} // namespace tabrix
