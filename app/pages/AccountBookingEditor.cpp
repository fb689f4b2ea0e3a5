#include "AccountBookingEditor.h"

#include "core/Clock.h"
#include "storage/WorkModelStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");
const QStringList ColumnTitles = {QStringLiteral("Datum"), QStringLiteral("Art"), QStringLiteral("Wert"),
                                  QStringLiteral("Text")};

} // namespace

AccountBookingEditor::AccountBookingEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent)
    : RecordListEditor(dialogs, QStringLiteral("Kontobuchungen"), ColumnTitles, QStringLiteral("Booking"), parent),
      m_database(database)
{
    m_date = new QDateEdit(this);
    m_date->setDisplayFormat(DateFormat);
    m_date->setCalendarPopup(true);
    addField(0, ColumnTitles[0], m_date, QStringLiteral("BookingDate"));
    m_kind = new QComboBox(this);
    m_kind->addItems({QStringLiteral("S"), QStringLiteral("U")});
    addField(1, ColumnTitles[1], m_kind, QStringLiteral("BookingKind"));
    m_value = new QLineEdit(this);
    m_value->setMaxLength(8);
    m_value->setMaximumWidth(90);
    addField(2, ColumnTitles[2], m_value, QStringLiteral("BookingValue"));
    m_text = new QLineEdit(this);
    m_text->setMaxLength(50);
    addField(3, ColumnTitles[3], m_text, QStringLiteral("BookingText"));
}

QList<RecordListEditor::Row> AccountBookingEditor::readRows()
{
    m_bookings = readAccountBookings(m_database);
    QList<Row> rows;
    for (const AccountBooking& booking : m_bookings) {
        const AccountBookingFields fields = accountBookingFields(booking);
        rows.append({{fields.date.toString(DateFormat), fields.kind, fields.value, fields.text}, booking.id});
    }
    return rows;
}

void AccountBookingEditor::showRecord(const QVariant& key)
{
    for (const AccountBooking& booking : m_bookings)
        if (booking.id == key.toLongLong())
            return showFields(accountBookingFields(booking));
    AccountBookingFields fields;
    fields.date = Clock::today();
    fields.kind = QStringLiteral("S");
    showFields(fields);
}

void AccountBookingEditor::showFields(const AccountBookingFields& fields)
{
    m_date->setDate(fields.date);
    m_kind->setCurrentText(fields.kind);
    m_value->setText(fields.value);
    m_text->setText(fields.text);
}

QVariant AccountBookingEditor::saveRecord(const QVariant& key)
{
    const AccountBookingFields fields = {m_date->date(), m_kind->currentText(), m_value->text(), m_text->text()};
    return saveAccountBooking(m_database, checkedAccountBooking(fields, key.isValid() ? key.toLongLong() : 0));
}

QString AccountBookingEditor::deleteQuestion(const QVariant& key) const
{
    for (const AccountBooking& booking : m_bookings)
        if (booking.id == key.toLongLong())
            return QStringLiteral("Soll die Buchung vom ") + booking.date.toString(DateFormat) +
                   QStringLiteral(" gelöscht werden?");
    return QStringLiteral("Soll die Buchung gelöscht werden?");
}

void AccountBookingEditor::deleteRecord(const QVariant& key)
{
    deleteAccountBooking(m_database, key.toLongLong());
}
