#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// Writes one item per line, CR LF ended: texts in double quotes (a quote inside doubled),
// whole numbers bare.
class ItemWriter {
public:
    void writeText(std::string_view text);
    void writeNumber(long long value);
    const std::string& data() const { return out_; }
    std::string take() { return std::move(out_); }
    void reserve(std::size_t bytes) { out_.reserve(bytes); }

private:
    std::string out_;
};

} // namespace tabrix
