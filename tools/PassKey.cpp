#include "tools/PassKey.h"

#include "base/NumberFormat.h"
#include "base/TextFile.h"

#include <sodium.h>

#include <cmath>
#include <stdexcept>

namespace tabrix {

namespace {

void addRange(std::vector<std::uint8_t>& set, int from, int to)
{
    for (int c = from; c <= to; ++c)
        set.push_back(static_cast<std::uint8_t>(c));
}

std::string drawFrom(const std::vector<std::uint8_t>& set, int count, const UniformDraw& draw)
{
    std::string out(static_cast<std::size_t>(count), '\0');
    const auto bound = static_cast<std::uint32_t>(set.size());
    for (char& c : out)
        c = static_cast<char>(set[draw(bound)]);
    return out;
}

} // namespace

const std::array<QString, kPassKeyMonths>& passKeyMonths()
{
    static const std::array<QString, kPassKeyMonths> months = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return months;
}

std::vector<std::uint8_t> passKeyCharacterSet(int option)
{
    std::vector<std::uint8_t> set;
    switch (option) {
    case 1: addRange(set, 48, 57); break;
    case 2: addRange(set, 65, 90); break;
    case 3: addRange(set, 97, 122); break;
    case 4:
        addRange(set, 65, 90);
        addRange(set, 97, 122);
        break;
    case 5:
        addRange(set, 48, 57);
        addRange(set, 97, 122);
        break;
    case 6:
        addRange(set, 33, 47);
        addRange(set, 58, 64);
        addRange(set, 91, 95);
        break;
    case 8: addRange(set, 161, 255); break;
    case 9: addRange(set, 0, 255); break;
    default: break;
    }
    return set;
}

std::uint32_t cryptoUniform(std::uint32_t bound)
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("the system's random generator is not available");
    return randombytes_uniform(bound);
}

PassKeyTable generatePassKeyTable(int option, int width, const UniformDraw& draw)
{
    std::vector<std::uint8_t> base;
    addRange(base, 1, 255);
    const std::vector<std::uint8_t> set = passKeyCharacterSet(option);
    PassKeyTable table;
    for (auto& day : table) {
        for (std::string& cell : day) {
            // The base entry is drawn only as far as the option keeps it.
            if (option == 9)
                cell = width > 0 ? drawFrom(base, 1, draw) + drawFrom(set, width - 1, draw) : std::string();
            else if (set.empty())
                cell = drawFrom(base, width, draw);
            else
                cell = drawFrom(set, width, draw);
        }
    }
    return table;
}

QString passKeyText(const std::string& codes)
{
    static const std::array<QChar, 256> characters = [] {
        std::array<QChar, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const QString one =
                QString::fromStdString(TextFile::decode(std::string(1, static_cast<char>(c))));
            table[static_cast<std::size_t>(c)] = one.isEmpty() ? QChar() : one.front();
        }
        return table;
    }();
    QString text(static_cast<qsizetype>(codes.size()), QChar());
    for (std::size_t i = 0; i < codes.size(); ++i)
        text[static_cast<qsizetype>(i)] = characters[static_cast<unsigned char>(codes[i])];
    return text;
}

std::optional<int> readPassKeyWidth(const std::optional<QString>& answer)
{
    if (!answer)
        return std::nullopt;
    const auto v = parseNumber(*answer);
    if (!v)
        return std::nullopt;
    const double whole = std::nearbyint(*v);
    if (whole < 0 || whole > kWidestPassKey)
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace tabrix
