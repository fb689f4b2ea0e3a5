#pragma once

// The versions of the work model: gültig ab, the target hours Mo to So, Urlaubstage, the factor of 24 and 31
// December and Verfall, listed by date and changed one version at a time. Below the weekdays, Wochenstunden and
// Arbeitstage fill them with equal shares; each day can still be set by hand, and Wochenstunden shows their sum.

#include "RecordListEditor.h"
#include "core/WorkModel.h"
#include "storage/WorkModelStore.h"

#include <array>
#include <vector>

class PlanDatabase;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

class WorkModelEditor : public RecordListEditor
{
    Q_OBJECT

public:
    WorkModelEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent = nullptr);

protected:
    QList<Row> readRows() override;
    void showRecord(const QVariant& key) override;
    QVariant saveRecord(const QVariant& key) override;
    // The version valid today; before the first one takes effect, that one.
    QVariant keyShownOnEntry() const override;
    QString deleteQuestion(const QVariant& key) const override;
    void deleteRecord(const QVariant& key) override;

private:
    void showFields(const WorkModelVersionFields& fields);
    // Spreads Wochenstunden over the first Arbeitstage; a text that is no week's hours leaves the days as they are.
    void fillWeekdays();
    // Wochenstunden as the days add up, and, when showing a version, Arbeitstage as the days with hours.
    void showWeek(bool withWorkDays);
    // The stored row of a key: a version's date, or the GueltigAb text of a row that cannot be read.
    const StoredWorkModelRow* rowOf(const QVariant& key) const;

    PlanDatabase& m_database;
    std::vector<StoredWorkModelRow> m_rows;
    QDateEdit* m_validFrom = nullptr;
    std::array<QLineEdit*, 7> m_hours{};
    QLineEdit* m_vacationDays = nullptr;
    QComboBox* m_halfDays = nullptr;
    QComboBox* m_lapse = nullptr;
    QLineEdit* m_weekHours = nullptr;
    QSpinBox* m_workDays = nullptr;
};
