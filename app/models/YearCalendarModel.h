#pragma once

// The year calendar: one row per month (January to December), one column per day of the month (1 to 31). A
// cell holds its day's date and stored entry; the days a month lacks are empty cells that cannot be chosen.
// The display text is the day's identifier; the tooltip and the accessible name say the date, the weekday,
// the entry, the holiday, the remark and the rules of the working-time law the day breaks.

#include "calendar/DayLook.h"
#include "core/WorkingTimeLaw.h"
#include "storage/PlanDayEntry.h"

#include <QAbstractTableModel>
#include <QDate>
#include <optional>
#include <vector>

class YearCalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        // The cell's day as a QDate; invalid for a day the month lacks.
        DateRole = Qt::UserRole + 1,
        // The day's PlanDayEntry; an invalid QVariant for a day without one.
        EntryRole,
        // How the day looks (DayLook) by the settings given last and today's date.
        DayLookRole
    };

    static constexpr int MonthCount = 12;
    static constexpr int DayColumns = 31;

    explicit YearCalendarModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The year's days with days[d - 1] as the entry of day d of the year and rules[d - 1] as the rules of the
    // working-time law it breaks (none where rules is shorter); the model is reset once.
    void setYear(int year, std::vector<std::optional<PlanDayEntry>> days, std::vector<WorkingTimeRules> rules = {});
    // The settings the day looks follow.
    void setSetup(const PlanSetup& setup);

    int year() const { return m_year; }
    // The day of a cell, or an invalid date where the month has no such day.
    QDate dateAt(int row, int column) const;
    QModelIndex indexOf(const QDate& day) const;
    const std::optional<PlanDayEntry>& entryOn(const QDate& day) const;
    // How a day of the year looks, as DayLookRole gives it; the painting of every cell asks it without a QVariant.
    DayLook dayLookOn(const QDate& day) const;

private:
    // "Mittwoch, 15.05.2024, A - Arbeit 08:00-16:30 8,0 Projekt, Pfingstmontag, Frühdienst, Mehr als 10 Stunden Arbeit
    // an einem Tag" with the parts joined by separator.
    QString describe(const QDate& day, const QString& separator) const;

    int m_year = 0;
    std::vector<std::optional<PlanDayEntry>> m_days;
    std::vector<WorkingTimeRules> m_rules;
    PlanSetup m_setup;
};
