/*
 * Lays print lines out as physical text lines, and formats numbers the way printed output shows
 * them.
 */
#include "platform/Printer.h"

namespace tabrix {

QStringList layoutLine(const PrintLine& line)
{
    QStringList out;
    QString current;
    for (const PrintItem& item : line) {
        if (item.kind == PrintItem::Kind::Zone) {
            // Always moves at least one column: from column 0 to 14, from 14 to 28, from 20 to 28.
            const int next = (current.size() / kPrintZoneWidth + 1) * kPrintZoneWidth;
            current.append(QString(next - current.size(), QLatin1Char(' ')));
            continue;
        }
        const QStringList parts = item.text.split(QLatin1Char('\n'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                out.append(current);
                current.clear();
            }
            QString part = parts[i];
            // A carriage return before a break is dropped, so a CR LF ending counts as one break.
            if (part.endsWith(QLatin1Char('\r')))
                part.chop(1);
            current.append(part);
        }
    }
    // The last line is always added, so an empty PrintLine gives one empty line and a text ending
    // in a break gives a trailing empty line.
    out.append(current);
    return out;
}

QString printedNumber(long long n)
{
    // A negative number gets no leading blank, because its minus sign takes that place: -7 prints
    // as "-7 ".
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QLatin1Char(' ');
}

} // namespace tabrix
