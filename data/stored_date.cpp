#include "data/stored_date.h"

#include <array>

namespace tavora {
namespace {

// No date format of any locale comes near this; longer texts are not dates.
constexpr qsizetype kMaxDateText = 64;

// Whether the format writes the year with two digits only.
bool hasTwoDigitYear(QStringView format) {
    return format.contains(u"yy") && !format.contains(u"yyyy");
}

// Qt reads "yy" as 1900-1999; stored two-digit years are this century's.
QDate parseWith(const QString& text, const QString& format) {
    QDate date = QDate::fromString(text, format);
    if (date.isValid() && hasTwoDigitYear(format) && date.year() >= 1900 && date.year() < 2000) {
        date = date.addYears(100);
    }
    return date;
}

}  // namespace

QString storedDateText(QDate date, const QString& shortDateFormat) {
    if (!date.isValid()) {
        return {};
    }
    return date.toString(shortDateFormat.isEmpty() ? QString::fromLatin1(kIsoDateFormat)
                                                   : shortDateFormat);
}

QDate readStoredDate(QStringView text, const QString& shortDateFormat) {
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty() || trimmed.size() > kMaxDateText) {
        return {};
    }
    if (!shortDateFormat.isEmpty()) {
        if (const QDate date = parseWith(trimmed, shortDateFormat); date.isValid()) {
            return date;
        }
    }
    // Single letters for days and months take one digit or two.
    static const std::array<QString, 8> kFallbacks = {
        QStringLiteral("yyyy-M-d"), QStringLiteral("d.M.yyyy"), QStringLiteral("d/M/yyyy"),
        QStringLiteral("M/d/yyyy"), QStringLiteral("yy-M-d"),   QStringLiteral("d.M.yy"),
        QStringLiteral("d/M/yy"),   QStringLiteral("M/d/yy"),
    };
    for (const QString& format : kFallbacks) {
        if (const QDate date = parseWith(trimmed, format); date.isValid()) {
            return date;
        }
    }
    return {};
}

QDateTime StoredDateReader::dayStart(const QString& text) {
    const auto found = m_days.constFind(text);
    if (found != m_days.constEnd()) {
        return *found;
    }
    const QDate date = readStoredDate(text, m_format);
    const QDateTime start = date.isValid() ? date.startOfDay() : QDateTime();
    m_days.insert(text, start);
    return start;
}

}  // namespace tavora
