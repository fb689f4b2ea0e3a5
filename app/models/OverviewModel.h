#pragma once

// The overview's rows: one card per stored entry of a month, in date order, held as typed values.

#include "calendar/DayLook.h"
#include "storage/PlanDayReading.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One stored day as the overview shows it.
struct OverviewCard
{
    QDate date;
    // The stored identifier without blanks at either end.
    QString kennung;
    // The display text: the date, the identifier line and the remark when there is one, each followed by
    // CR LF.
    QString text;
    // The display text split at its line breaks, as the card draws it: a remark or activity that holds a
    // break of its own draws on as further lines.
    QStringList lines;
};

// What the overview shows of a month: a row for each day the plan shows with an entry and for each row that
// could not be read, and the cards of the days before the first such row in date order.
struct OverviewMonth
{
    int rowCount = 0;
    QList<OverviewCard> cards;
    // Why the first unreadable row could not be read; empty when every row was read.
    QString unreadable;
};

// The overview of the month's entries as the plan reads them.
OverviewMonth overviewMonth(const PlanMonthEntries& month);

// One column: the card of each row, or nothing for a row that holds none (emptied, or not read). The
// display text is the card's text; the painting reads the typed card.
class OverviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        // How the card's day looks (DayLook) by the settings given last and today's date; an invalid QVariant
        // for an empty row.
        DayLookRole = Qt::UserRole + 1
    };

    explicit OverviewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // DisplayRole: the card's display text; empty for an empty row. DayLookRole: the day's look.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The card of the row, or nullptr for an empty row.
    const OverviewCard* card(int row) const;

    // Empties every row; the number of rows stays.
    void clear();
    // The month's rows: as many as it counted, the first ones holding its cards, the rest empty.
    void setMonth(const OverviewMonth& month);
    // The settings the day looks follow; every card's look changes at once.
    void setSetup(const PlanSetup& setup);

private:
    std::vector<std::optional<OverviewCard>> m_rows;
    PlanSetup m_setup;
};
