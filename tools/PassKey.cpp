/*
 * Generates tables of random pass keys, along with the texts and messages around them. A numbered
 * option selects a set of byte codes. SetDraw pulls bytes from the caller's RandomBytes in 64 KiB
 * blocks and maps them onto the set by rejection. passKeyText turns the drawn codes into
 * characters. runPassKey ties these together after readPassKeyWidth has checked the user's width,
 * turning each failure into a ToolFailure.
 */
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

// Random bytes drawn a block at a time, mapped onto a set without bias.
class SetDraw {
public:
    explicit SetDraw(const RandomBytes& bytes) : bytes_(bytes) {}

    std::string from(const std::vector<std::uint8_t>& set, int count)
    {
        // A count of 0 gives an empty string without drawing any bytes.
        std::string out(static_cast<std::size_t>(count), '\0');
        const auto size = static_cast<unsigned>(set.size());
        // The bytes below limit fall into whole runs of the set; the others would favour its start.
        const unsigned limit = 256 - 256 % size;
        for (char& c : out) {
            unsigned b;
            do
                b = next();
            while (b >= limit);
            c = static_cast<char>(set[b % size]);
        }
        return out;
    }

private:
    unsigned next()
    {
        if (pos_ == block_.size()) {
            bytes_(block_.data(), block_.size());
            pos_ = 0;
        }
        return block_[pos_++];
    }

    const RandomBytes& bytes_;
    std::array<std::uint8_t, 64 * 1024> block_{};
    // Starting at the end makes the first next() fill the block.
    std::size_t pos_ = block_.size();
};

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
    // Options with no case, 7 among them, give an empty set, which generatePassKeyTable replaces
    // with the base set.
    default: break;
    }
    return set;
}

void cryptoBytes(std::uint8_t* out, std::size_t count)
{
    // The initialization runs once per process, and its result is kept for every later call.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("the system's random generator is not available");
    randombytes_buf(out, count);
}

PassKeyTable generatePassKeyTable(int option, int width, const RandomBytes& bytes)
{
    std::vector<std::uint8_t> base;
    addRange(base, 1, 255);
    const std::vector<std::uint8_t> set = passKeyCharacterSet(option);
    SetDraw draw(bytes);
    PassKeyTable table;
    for (auto& day : table) {
        for (std::string& cell : day) {
            // The base entry is drawn only as far as the option keeps it.
            if (option == 9)
                cell = width > 0 ? draw.from(base, 1) + draw.from(set, width - 1) : std::string();
            else if (set.empty())
                cell = draw.from(base, width);
            else
                cell = draw.from(set, width);
        }
    }
    return table;
}

QString passKeyText(const std::string& codes)
{
    // Built once: each code is decoded alone by TextFile::decode, and a code that decodes to
    // nothing maps to a null QChar.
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

PassKeyWidth readPassKeyWidth(const std::optional<QString>& answer)
{
    if (!answer)
        return {};
    const auto v = parseNumber(*answer);
    if (!v)
        return {};
    // The answer is rounded to a whole number with the current rounding mode before the range
    // checks, so 2.4 gives 2.
    const double whole = std::nearbyint(*v);
    if (whole < 0)
        return {};
    // Only a width that is too large sets tooWide. An empty, non-numeric or negative answer
    // returns a default PassKeyWidth, which runPassKey reads as no width.
    if (whole > kWidestPassKey)
        return {std::nullopt, true};
    return {static_cast<int>(whole)};
}

QString passKeyTooWideMessage()
{
    return QStringLiteral("A password can be at most %1 characters wide. Please provide a smaller width.")
        .arg(kWidestPassKey);
}

PassKeyRun runPassKey(int option, const PassKeyWidth& width, const RandomBytes& bytes)
{
    PassKeyRun run;
    const ToolFailure dataError{
        {QStringLiteral(" Data error has been encountered - please repair and retry"), {}},
        QStringLiteral("Repairable data error")};
    // Too wide is checked before a missing width, since a too-wide answer also leaves width empty.
    if (width.tooWide) {
        run.failure =
            ToolFailure{{passKeyTooWideMessage(), QStringLiteral("wider than %1").arg(kWidestPassKey)},
                        QStringLiteral("Password width")};
        return run;
    }
    if (!width.width) {
        run.failure = dataError;
        run.failure->failure.reason = QStringLiteral("no width");
        return run;
    }
    // The width is recorded before generating, so a failed run still carries it.
    run.width = width.width;
    // The generator reports its failure by exception, and memory can run out.
    try {
        run.table = generatePassKeyTable(option, *width.width, bytes);
    } catch (const std::exception& e) {
        run.failure = dataError;
        run.failure->failure.reason = QString::fromLocal8Bit(e.what());
    }
    return run;
}

} // namespace tabrix
