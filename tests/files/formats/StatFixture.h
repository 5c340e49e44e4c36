/*
 * Builds statistics files in memory with ReadStat's writer and returns their bytes in a
 * std::string. Both functions install a data writer that appends each chunk to the string given as
 * context, add their variables, begin writing with a row count, insert each row's values between
 * begin_row and end_row, then end and free the writer.
 */
#pragma once

// Statistics files as a statistics program writes them, made with ReadStat's writer.

#include "files/formats/TableFile.h"

#include <readstat.h>

#include <string>
#include <utility>
#include <vector>

namespace tabrix {

// A data file with a value-labelled variable and a user-missing code, as a statistics program
// writes it.
inline std::string labelledSav()
{
    std::string bytes;
    readstat_writer_t* writer = readstat_writer_init();
    // ctx is the &bytes passed when writing begins; returning len reports each chunk as fully
    // written.
    readstat_set_data_writer(writer, [](const void* data, size_t len, void* ctx) -> ssize_t {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), len);
        return static_cast<ssize_t>(len);
    });
    // Values 1 and 2 get labels; the third answer, 3, has none.
    readstat_label_set_t* labels = readstat_add_label_set(writer, READSTAT_TYPE_DOUBLE, "yesno");
    readstat_label_double_value(labels, 1, "Yes");
    readstat_label_double_value(labels, 2, "No");
    readstat_variable_t* id = readstat_add_variable(writer, "id", READSTAT_TYPE_STRING, 4);
    // 99 is declared a user-missing value, so the third record's answer is a missing code, not
    // data.
    readstat_variable_t* answer = readstat_add_variable(writer, "answer", READSTAT_TYPE_DOUBLE, 0);
    readstat_variable_set_label(answer, "Do you agree?");
    readstat_variable_set_label_set(answer, labels);
    readstat_variable_add_missing_double_value(answer, 99);
    // The 4 passed here is the number of rows, matching the loop below.
    readstat_begin_writing_sav(writer, &bytes, 4);
    const double answers[] = {1, 2, 99, 3};
    for (int r = 0; r < 4; ++r) {
        readstat_begin_row(writer);
        readstat_insert_string_value(writer, id, ("r" + std::to_string(r + 1)).c_str());
        readstat_insert_double_value(writer, answer, answers[r]);
        readstat_end_row(writer);
    }
    readstat_insert_missing_value(writer, answer);
    readstat_end_writing(writer);
    readstat_writer_free(writer);
    return bytes;
}

// One double variable per display format, one record per value, as a statistics program writes it.
inline std::string datedFile(TableFile::Format format,
                             const std::vector<std::pair<const char*, std::vector<double>>>& columns)
{
    std::string bytes;
    readstat_writer_t* writer = readstat_writer_init();
    readstat_set_data_writer(writer, [](const void* data, size_t len, void* ctx) -> ssize_t {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), len);
        return static_cast<ssize_t>(len);
    });
    std::vector<readstat_variable_t*> variables;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        variables.push_back(
            readstat_add_variable(writer, ("v" + std::to_string(c)).c_str(), READSTAT_TYPE_DOUBLE, 0));
        readstat_variable_set_format(variables.back(), columns[c].first);
    }
    // Every column must hold the same number of values and there must be at least one column,
    // since the row count is taken from the first.
    const long rows = static_cast<long>(columns.front().second.size());
    // Any format other than Sav is written as a Stata file.
    if (format == TableFile::Format::Sav)
        readstat_begin_writing_sav(writer, &bytes, rows);
    else
        readstat_begin_writing_dta(writer, &bytes, rows);
    for (long r = 0; r < rows; ++r) {
        readstat_begin_row(writer);
        for (std::size_t c = 0; c < columns.size(); ++c)
            readstat_insert_double_value(writer, variables[c],
                                         columns[c].second[static_cast<std::size_t>(r)]);
        readstat_end_row(writer);
    }
    readstat_end_writing(writer);
    readstat_writer_free(writer);
    return bytes;
}

} // namespace tabrix
