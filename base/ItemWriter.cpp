/*
 * Builds one output string item by item, in the form ItemReader reads back.
 */
#include "base/ItemWriter.h"

namespace tabrix {

void ItemWriter::writeText(std::string_view text)
{
    out_.push_back('"');
    std::size_t from = 0;
    // Each quote is copied with the text before it and then written once more, so a"b is written
    // as "a""b".
    for (std::size_t q = text.find('"'); q != std::string_view::npos; q = text.find('"', from)) {
        out_.append(text.substr(from, q + 1 - from));
        out_.push_back('"');
        from = q + 1;
    }
    out_.append(text.substr(from));
    out_.append("\"\r\n");
}

void ItemWriter::writeNumber(long long value)
{
    out_.append(std::to_string(value));
    out_.append("\r\n");
}

} // namespace tabrix
