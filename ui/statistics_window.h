#pragma once

#include <QStringList>

#include "data/statistics_record.h"
#include "ui/skin_dialog.h"

namespace tavora {

class DropDownBox;

// Shows the results of one finished package at a time, fastest first; a
// drop-down box over the picture chooses the package; its list drops below
// the box in the skin's colours. The box lists every package name once,
// ignoring letter case; the results are those stored under exactly the
// chosen name. The best fourteen show (the fifteenth row lies just past the
// bottom edge); there is no scrolling. A name too long for its row is
// shortened so that it ends before its time.
//
// Closed by its Close area, Enter or Escape. Its Records area and F3 ask for
// the personal records of the package shown. Tab goes from the box to the
// arrow that drops it down, to Records and to Close. To screen readers the
// results are a text of one line a result.
class StatisticsWindow : public SkinDialog {
    Q_OBJECT
public:
    StatisticsWindow(DialogContext& context, QWidget* parent = nullptr);

    // Shows the results modally: on the first package of the box, or on
    // `package` when one is named (the one just finished). Returns once the
    // window is closed.
    int run(const StatisticsList& statistics, const QString& package = {});
    void closeStatistics();
    void setAccessibleNames(const AccessibleNames& names) override;

    // The package whose results are shown.
    const QString& filter() const { return m_filter; }
    // The results drawn, in order (at most fifteen).
    const StatisticsList& shownResults() const { return m_shown; }
    // The row of result i on the results surface: names start at x = 8,
    // times end at x = 180.
    static QRect resultRow(int i);

    // The controls by their roles, for tests.
    DropDownBox* packageBox() const { return m_box; }
    QWidget* boxPanel() const { return m_boxPanel; }
    QWidget* dropDownArea() const { return m_dropDown; }
    QWidget* closeArea() const { return m_close; }
    QWidget* recordsArea() const { return m_records; }
    QWidget* resultsSurface() const;

signals:
    // The player asked for the records of a package (the one shown).
    void recordsRequested(const QString& package);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void dropDown();
    void showPackage(const QString& packageName);

    QWidget* m_boxPanel;
    DropDownBox* m_box;
    QWidget* m_dropDown;
    QWidget* m_close;
    QWidget* m_records;
    ImageView* m_results;
    StatisticsList m_statistics;
    QString m_filter;
    StatisticsList m_shown;
    bool m_filling = false;
};

}  // namespace tavora
