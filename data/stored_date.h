#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>

// Dates in the players and statistics files: written in the system's short
// date format, read back leniently, so a file written under other regional
// settings (or by an older version) never loses a record over its date.
namespace tavora {

// Used when no short date format is known.
inline constexpr auto kIsoDateFormat = "yyyy-MM-dd";

// The date as text in the given format (QDate format letters; month and day
// names in English). An invalid date gives the empty text; an empty format
// writes ISO.
QString storedDateText(QDate date, const QString& shortDateFormat);

// The date a stored text names: tried in the given format, then as
// yyyy-MM-dd, dd.MM.yyyy, d/M/yyyy and M/d/yyyy, days and months with one
// or two digits. A two-digit year means 2000-2099. A text none of these
// accept (or longer than any date) gives an invalid date.
QDate readStoredDate(QStringView text, const QString& shortDateFormat);

// Reads the dates of one file as program dates: the start of the day each
// names (an invalid date when it names none). Each distinct text is worked
// out once; a file holds few distinct days, and local time is costly.
class StoredDateReader {
public:
    explicit StoredDateReader(QString shortDateFormat) : m_format(std::move(shortDateFormat)) {}
    QDateTime dayStart(const QString& text);

private:
    QString m_format;
    QHash<QString, QDateTime> m_days;
};

}  // namespace tavora
