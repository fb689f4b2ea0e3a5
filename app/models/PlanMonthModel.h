#pragma once

// The month plan's rows: one per day of the shown month, each holding the day's date and its stored entry.
// The display texts are the plan's cells ("07 Sa", the identifier as stored, "08:00-16:30" on work days);
// everything else reads the typed values through the date and entry roles or the accessors. A cell's accessible
// description says in words what the painting shows of its day.

#include "calendar/DayLook.h"
#include "core/WorkingTimeLaw.h"
#include "storage/PlanEntries.h"

#include <QAbstractTableModel>
#include <QDate>
#include <array>
#include <optional>
#include <vector>

class PlanDatabase;

enum class PlanColumn { Tag, Kennung, Arbeitszeit, Stunden, Taetigkeit, Bemerkung };

class PlanMonthModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        // The row's day as a QDate; invalid on a row emptied by clearTexts().
        DateRole = Qt::UserRole + 1,
        // The row's PlanDayEntry; an invalid QVariant for a day without one.
        EntryRole,
        // How the row's day looks (DayLook) by the settings given last and today's date.
        DayLookRole,
        // The rules of the working-time law the row's day breaks (WorkingTimeRules as an int); none while the
        // check is off. The hours cell names them in its tooltip and accessible description.
        WorkingTimeRulesRole
    };

    static constexpr int ColumnCount = 6;

    explicit PlanMonthModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // One row for every day of first's month, day d in row d - 1, with days[d - 1] as its entry (a day
    // beyond the end of days has none). dayAfter is the entry of the next month's first day, which the rest
    // before it asks. The model is reset once.
    void setMonth(const QDate& first, std::vector<std::optional<PlanDayEntry>> days,
                  std::optional<PlanDayEntry> dayAfter = std::nullopt);
    // Shows a new entry (or none) for a day of the shown month; other days are left alone.
    void setEntry(const QDate& day, std::optional<PlanDayEntry> entry);
    // Shows the day's entry as the database holds it now. Throws std::exception when it cannot be read.
    void refreshDay(PlanDatabase& database, const QDate& day);
    // Every cell empty, dates included; the row count stays.
    void clearTexts();
    // The settings the day looks follow; every row's look changes at once.
    void setSetup(const PlanSetup& setup);
    // Whether the rows name the rules of the working-time law their days break ("Arbeitszeitgesetz prüfen").
    void setWorkingTimeLawChecked(bool checked);

    // The day of a row, or an invalid date for a row out of range or emptied.
    QDate dateAt(int row) const;
    // The stored entry of a row; nothing for a day without one or a row out of range.
    const std::optional<PlanDayEntry>& entryAt(int row) const;
    // The row of a day of the shown month, or -1.
    int rowOf(const QDate& day) const;
    // The text a cell shows.
    QString text(int row, PlanColumn column) const;
    // The rules of the working-time law the row's day breaks; none while the check is off.
    WorkingTimeRules workingTimeRulesAt(int row) const;
    // The lines the hours cell's tooltip and accessible description give the rules the row's day breaks.
    QStringList workingTimeRuleLines(int row) const;

private:
    DayLook dayLookAt(int row) const;

    struct Day
    {
        QDate date;
        std::optional<PlanDayEntry> entry;
        // Kept up to date with the entry and the next day's, so that painting costs no check.
        WorkingTimeRules rules;
        // The cells' texts, made when the entry comes: painting, fitting the columns and every reader ask them
        // again and again.
        std::array<QString, ColumnCount> texts;
    };
    // Checks the row's day against the day after it.
    void updateWorkingTimeRules(int row);
    // Makes the row's texts from its date and entry.
    void updateTexts(int row);

    std::vector<Day> m_days;
    std::optional<PlanDayEntry> m_dayAfter;
    PlanSetup m_setup;
    bool m_workingTimeLawChecked = true;
};

Q_DECLARE_METATYPE(PlanDayEntry)
Q_DECLARE_METATYPE(DayLook)
