#pragma once

// The versions of the work model: gültig ab, the target hours Mo to So, Urlaubstage, the factor of 24 and 31
// December and Verfall, listed by date and changed one version at a time.

#include "RecordListEditor.h"
#include "core/WorkModel.h"
#include "storage/WorkModelStore.h"

#include <array>
#include <vector>

class PlanDatabase;
class QComboBox;
class QDateEdit;
class QLineEdit;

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
    // The stored row of a key: a version's date, or the GueltigAb text of a row that cannot be read.
    const StoredWorkModelRow* rowOf(const QVariant& key) const;

    PlanDatabase& m_database;
    std::vector<StoredWorkModelRow> m_rows;
    QDateEdit* m_validFrom = nullptr;
    std::array<QLineEdit*, 7> m_hours{};
    QLineEdit* m_vacationDays = nullptr;
    QComboBox* m_halfDays = nullptr;
    QComboBox* m_lapse = nullptr;
};
