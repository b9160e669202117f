#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "data/history_record.h"
#include "data/record_file.h"

// The history file, "Historia.dat": every board solved, one entry each. The
// same enciphered form as the players and statistics files:
//   Historia / Ilosc, Wpis0 .. Wpis(n-1) / Gracz, Zestaw, Plansza, Nazwa,
//   Czas, Date, Losowa, then Last (the day the file was written).
// Unlike those files it keeps the time of day, and writes its dates as
// yyyy-MM-ddTHH:mm:ss whatever the system's date format: it is new, and
// nothing reads it in another form.
namespace tavora {

// Reads every entry the file holds, past damaged ones: one damaged entry
// never takes the others with it. As the game reads
// (RecordFileReading::AsTheGame), an entry whose board, seconds or date
// cannot be read is left out; reading everything keeps it, the unreadable
// values empty or 0 (the answer lists them). A hostile count builds
// nothing: entries end at the first one missing.
RecordFileRead readHistory(const QString& path, HistoryList& into,
                           RecordFileReading reading = RecordFileReading::AsTheGame);

// Writes the file atomically; on failure the old file is untouched.
bool writeHistory(const QString& path, const HistoryList& history, QDate today,
                  QString* error = nullptr);
QByteArray historyBytes(const HistoryList& history, QDate today);

// The stored text of a solve's date and time.
QString historyDateText(const QDateTime& when);

}  // namespace tavora
