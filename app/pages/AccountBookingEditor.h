#pragma once

// The bookings of the account: hours ("S") and vacation days ("U") with their date and text, such as the hours
// and days carried over at the start of use, listed by date.

#include "RecordListEditor.h"
#include "core/WorkModel.h"
#include "storage/WorkModelStore.h"

#include <vector>

class PlanDatabase;
class QComboBox;
class QDateEdit;
class QLineEdit;

class AccountBookingEditor : public RecordListEditor
{
    Q_OBJECT

public:
    AccountBookingEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent = nullptr);

protected:
    QList<Row> readRows() override;
    void showRecord(const QVariant& key) override;
    QVariant saveRecord(const QVariant& key) override;
    QString deleteQuestion(const QVariant& key) const override;
    void deleteRecord(const QVariant& key) override;

private:
    void showFields(const AccountBookingFields& fields);
    const StoredBookingRow* rowOf(const QVariant& key) const;

    PlanDatabase& m_database;
    std::vector<StoredBookingRow> m_rows;
    QDateEdit* m_date = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_text = nullptr;
};
