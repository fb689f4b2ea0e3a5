/*
 * Fills the general record list with the account's bookings and moves them between the store and
 * four input fields. readRows keeps the rows it read in m_rows, and showing a record or asking
 * before a deletion looks them up there by key, without another read. Saving passes the typed
 * texts through checkedAccountBooking before they reach the store. A stored row that yields no
 * booking is still listed with its raw texts, so it can be opened or deleted.
 */
#include "AccountBookingEditor.h"

#include "app/widgets/TypedDateTime.h"
#include "core/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");
// The order is shared: the constructor takes the titles by index 0 to 3, and readRows fills its
// cells in the same order.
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
    acceptTypedDateTime(m_date);
    addField(0, ColumnTitles[0], m_date, QStringLiteral("BookingDate"));
    m_kind = new QComboBox(this);
    // showFields finds a choice by its text and saveRecord reads that text back, so the choices
    // have to carry the letters a booking's kind is stored as.
    addChoices(m_kind, {{QStringLiteral("S"), QStringLiteral("Stunden")},
                        {QStringLiteral("U"), QStringLiteral("Urlaubstage")}});
    addField(1, ColumnTitles[1], m_kind, QStringLiteral("BookingKind"),
             QStringLiteral("Buchung: Stunden / Urlaubstage"));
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
    // This replaces the rows that rowOf points into, so a pointer from rowOf must not be kept
    // across a reload.
    m_rows = readAccountBookingRows(m_database.connection());
    QList<Row> rows;
    for (const StoredBookingRow& row : m_rows) {
        const AccountBookingFields fields = row.booking ? accountBookingFields(*row.booking) : row.fields;
        // Without a booking there is no date to format, so the stored text itself goes into the
        // column.
        const QString date = row.booking ? fields.date.toString(DateFormat) : unreadableRowText(row.storedDate);
        rows.append({{date, fields.kind, fields.value, fields.text}, row.id});
    }
    return rows;
}

const StoredBookingRow* AccountBookingEditor::rowOf(const QVariant& key) const
{
    // An invalid key stands for a new record. It has to be tested, since toLongLong() would turn
    // it into 0 and compare that with the ids.
    for (const StoredBookingRow& row : m_rows)
        if (key.isValid() && row.id == key.toLongLong())
            return &row;
    return nullptr;
}

void AccountBookingEditor::showRecord(const QVariant& key)
{
    // A key that matches no row falls through to the start values of a new booking: today and
    // hours.
    if (const StoredBookingRow* row = rowOf(key))
        return showFields(row->booking ? accountBookingFields(*row->booking) : row->fields);
    AccountBookingFields fields;
    fields.date = Clock::today();
    fields.kind = QStringLiteral("S");
    showFields(fields);
}

// As the work model's fields: a stored text that is none of the choices leaves the choice empty, a date that
// names no day shows today.
void AccountBookingEditor::showFields(const AccountBookingFields& fields)
{
    m_date->setDate(fields.date.isValid() ? fields.date : Clock::today());
    // findText gives -1 for a text that is no choice, and index -1 clears the box.
    m_kind->setCurrentIndex(m_kind->findText(fields.kind));
    m_value->setText(fields.value);
    m_text->setText(fields.text);
}

QVariant AccountBookingEditor::saveRecord(const QVariant& key)
{
    const AccountBookingFields fields = {m_date->date(), m_kind->currentText(), m_value->text(), m_text->text()};
    // A new record has an invalid key and is passed with id 0, an existing one with its own id.
    return saveAccountBooking(m_database, checkedAccountBooking(fields, key.isValid() ? key.toLongLong() : 0));
}

QString AccountBookingEditor::deleteQuestion(const QVariant& key) const
{
    // A row without a readable booking is named by its stored date text in quotes, so the user
    // still sees which row is meant.
    if (const StoredBookingRow* row = rowOf(key))
        return QStringLiteral("Soll die Buchung vom ") +
               (row->booking ? row->booking->date.toString(DateFormat)
                             : QStringLiteral("\"%1\"").arg(row->storedDate)) +
               QStringLiteral(" gelöscht werden?");
    return QStringLiteral("Soll die Buchung gelöscht werden?");
}

void AccountBookingEditor::deleteRecord(const QVariant& key)
{
    deleteAccountBooking(m_database, key.toLongLong());
}
