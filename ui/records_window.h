#pragma once

#include <QColor>
#include <QImage>
#include <functional>
#include <vector>

#include "data/history_record.h"
#include "model/records.h"
#include "ui/skin_dialog.h"

class QWheelEvent;

namespace tavora {

class DropDownBox;

// The personal records of one player (or of random play) in one package:
// a row per board with its best time, its last time and how often it was
// solved, and below them a chart of the best and the last time of every
// board, drawn in the skin's frame colour. Two drop-down boxes over the
// picture choose whose records and which package; a name too long for its
// place is shortened.
//
// Keys: Tab goes from box to box, their arrow keys choose; Page Up, Page
// Down, Home and End (and the wheel over the table) scroll the table; Enter
// or Escape close the window, as does its Close area.
class RecordsWindow : public SkinDialog {
    Q_OBJECT
public:
    // The names of a package's boards in their order (empty when it cannot
    // be read: the boards solved are listed all the same).
    using BoardNames = std::function<QStringList(const QString& packageName)>;

    RecordsWindow(DialogContext& context, QWidget* parent = nullptr);
    void setAccessibleNames(const AccessibleNames& names) override;

    // Shows the records modally, on `owner` and `package` when there are
    // records or a game of theirs (they are listed first when they have no
    // record yet), otherwise on the first of each. Returns once closed.
    int run(const HistoryList& history, const RecordsOwner& owner, const QString& package,
            BoardNames boardNames, const QString& languageCode);
    void closeRecords();

    const RecordsOwner& owner() const { return m_owner; }
    const QString& package() const { return m_package; }
    // The rows of the package's boards, all of them (the table shows
    // kRecordsTableRows from firstRow()).
    const std::vector<BoardRecords>& boards() const { return m_boards; }
    int firstRow() const { return m_firstRow; }

    // The controls by their roles, for tests.
    DropDownBox* ownerBox() const { return m_ownerBox; }
    DropDownBox* packageBox() const { return m_packageBox; }
    QWidget* tableSurface() const;
    QWidget* chartSurface() const;
    QWidget* closeArea() const { return m_close; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void reject() override;

private:
    DropDownBox* makeBox(QRect panel, QRect arrow);
    void fillOwners(const RecordsOwner& wanted);
    // Shows the owner's records on `wantedPackage` when he has any there
    // (or even without, when told), otherwise on his first package.
    void showOwner(int index, const QString& wantedPackage, bool evenWithoutRecords);
    void showPackage(const QString& package);
    void scrollTo(int firstRow);
    void drawTable();
    void drawChart();

    DropDownBox* m_ownerBox;
    DropDownBox* m_packageBox;
    ImageView* m_table;
    ImageView* m_chart;
    QWidget* m_close;
    HistoryList m_history;
    BoardNames m_boardNames;
    QString m_languageCode;
    std::vector<RecordsOwner> m_owners;
    RecordsOwner m_owner;
    QString m_package;
    std::vector<BoardRecords> m_boards;
    int m_firstRow = 0;
    QString m_tableName;
    bool m_filling = false;
};

}  // namespace tavora
