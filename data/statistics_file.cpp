#include "data/statistics_file.h"

#include "data/stored_date.h"

namespace tavora {
namespace {

const QString kRoot = QStringLiteral("Statystyka");
const QString kCount = QStringLiteral("Ilosc");
const QString kPackage = QStringLiteral("Zestaw");
const QString kPlayer = QStringLiteral("Gracz");
const QString kTime = QStringLiteral("Czas");
const QString kDate = QStringLiteral("Date");
const QString kLast = QStringLiteral("Last");

QString entryElement(qsizetype index) {
    return QStringLiteral("Wpis") + QString::number(index);
}

void buildDocument(const StoredStatistics& file, XmlDocument& document) {
    document.setUnicode(true);
    XmlNode* root = addElement(document.root(), kRoot);
    addValue(*root, kCount, QString::number(file.entries.size()));
    for (size_t i = 0; i < file.entries.size(); ++i) {
        const StoredStatisticsEntry& entry = file.entries[i];
        XmlNode* element = addElement(*root, entryElement(static_cast<qsizetype>(i)));
        addValue(*element, kPackage, entry.packageName);
        addValue(*element, kPlayer, entry.playerName);
        addValue(*element, kTime, QString::number(entry.time));
        addValue(*element, kDate, entry.date);
    }
    addValue(*root, kLast, file.last);
}

}  // namespace

ListFileRead readStoredStatistics(const QString& path, StoredStatistics& into) {
    into = StoredStatistics{};
    XmlDocument document;
    std::optional<StoredValueReader> reader = loadListFile(path, document);
    if (!reader) {
        return {};
    }
    const XmlNode* root = document.root().childByName(kRoot);
    into.last = reader->text(root, kLast);
    const std::optional<int32_t> count = reader->number(root, kCount);
    if (!count) {
        return reader->result();
    }
    if (*count < 0) {
        reader->damage(QStringLiteral("Ilosc is negative"));
        return reader->result();
    }
    for (int32_t i = 0; i < *count; ++i) {
        const XmlNode* element = root->childByName(entryElement(i));
        if (element == nullptr) {
            reader->damage(QStringLiteral("%1 is missing").arg(entryElement(i)));
            return reader->result();
        }
        StoredStatisticsEntry entry;
        entry.packageName = reader->text(element, kPackage);
        entry.playerName = reader->text(element, kPlayer);
        const std::optional<int32_t> time = reader->number(element, kTime);
        if (!time) {
            if (!entry.packageName.isEmpty() || !entry.playerName.isEmpty()) {
                into.entries.push_back(std::move(entry));
            }
            return reader->result();
        }
        entry.time = *time;
        entry.date = reader->text(element, kDate);
        into.entries.push_back(std::move(entry));
    }
    if (root->childByName(entryElement(*count)) != nullptr) {
        reader->damage(QStringLiteral("more entries follow than Ilosc says"));
    }
    return reader->result();
}

QByteArray storedStatisticsBytes(const StoredStatistics& file) {
    XmlDocument document;
    buildDocument(file, document);
    return document.toFileBytes();
}

bool writeStoredStatistics(const QString& path, const StoredStatistics& file, QString* error) {
    XmlDocument document;
    buildDocument(file, document);
    return document.saveToFile(path, error);
}

StoredStatisticsEntry storedStatisticsEntry(const StatisticsRecord& entry,
                                            const QString& shortDateFormat) {
    return {entry.packageName, entry.playerName, entry.time,
            storedDateText(entry.date.date(), shortDateFormat)};
}

StatisticsRecord statisticsRecord(const StoredStatisticsEntry& stored,
                                  const QString& shortDateFormat) {
    StoredDateReader dates(shortDateFormat);
    return {stored.packageName, stored.playerName, stored.time, dates.dayStart(stored.date)};
}

ListFileRead readStatistics(const QString& path, StatisticsList& into,
                            const QString& shortDateFormat) {
    StoredStatistics stored;
    const ListFileRead result = readStoredStatistics(path, stored);
    into.clear();
    into.reserve(stored.entries.size());
    StoredDateReader dates(shortDateFormat);
    for (StoredStatisticsEntry& entry : stored.entries) {
        into.push_back({std::move(entry.packageName), std::move(entry.playerName), entry.time,
                        dates.dayStart(entry.date)});
    }
    return result;
}

bool writeStatistics(const QString& path, const StatisticsList& entries,
                     const QString& shortDateFormat, QDate today, QString* error) {
    StoredStatistics stored;
    stored.entries.reserve(entries.size());
    for (const StatisticsRecord& entry : entries) {
        stored.entries.push_back(storedStatisticsEntry(entry, shortDateFormat));
    }
    stored.last = storedDateText(today, shortDateFormat);
    return writeStoredStatistics(path, stored, error);
}

void addStatisticsEntry(StatisticsList& entries, const QString& packageName,
                        const QString& playerName, int32_t time, const QDateTime& when) {
    entries.push_back({packageName, playerName, time, when});
}

}  // namespace tavora
