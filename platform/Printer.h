#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class QWidget;

namespace tabrix {

// One item of a printed line: a text, or an advance to the next print zone.
struct PrintItem {
    enum class Kind { Text, Zone };
    Kind kind = Kind::Text;
    QString text;

    static PrintItem zone() { return {Kind::Zone, QString()}; }
    static PrintItem of(const QString& text) { return {Kind::Text, text}; }
    static PrintItem spaces(int n) { return {Kind::Text, QString(n > 0 ? n : 0, QLatin1Char(' '))}; }
};
using PrintLine = std::vector<PrintItem>;

// Print zones start every 14 columns.
inline constexpr int kPrintZoneWidth = 14;

// The printed text of a line: a zone advance moves to the next multiple of 14 beyond the current
// column; a line break inside a text starts a new physical line at column 0.
QStringList layoutLine(const PrintLine& line);

// A number as printed output shows it: a blank where the sign would be, the digits and one
// trailing blank (7 prints as " 7 ").
QString printedNumber(long long n);

class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printer. A window print is a whole document of its own; lines and pages make up a
// document that endDocument() sends off. Every call throws PrintError when the device fails.
class Printer {
public:
    virtual ~Printer() = default;

    // The image of the window with all its visible controls, scaled to the page.
    virtual void printWindow(QWidget& window) = 0;
    virtual void printLine(const PrintLine& line) = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
};

} // namespace tabrix
