/*
 * Shows and books the hours and vacation days with which the account begins on the first day of
 * the work model. reload() derives both numbers from the first model version and the stored
 * bookings; book() checks the typed texts, turns them into bookings, saves these and reloads.
 * Neither the version nor the numbers are kept in a member, so each call reads the database anew.
 * The owner has to call reload() to fill the fields, because the constructor leaves them empty.
 */
#include "StartOfUseEditor.h"

#include "app/session/ErrorReport.h"
#include "app/widgets/KeyboardButton.h"
#include "core/StartOfUse.h"
#include "core/WorkAccount.h"
#include "storage/WorkModelStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

const QString HoursLabel = QStringLiteral("Stunden-Übertrag");
const QString VacationLabel = QStringLiteral("Resturlaub am Starttag");

// The version the account starts with, if there is one. Rows that cannot be read are left out, as the account
// leaves them out; the lists above and below name them.
std::optional<WorkModelVersion> firstVersion(PlanDatabase& database)
{
    QStringList unreadable;
    const std::vector<WorkModelVersion> versions = readReadableWorkModel(database, unreadable);
    // Taking the front relies on the reader giving the versions in order of their start.
    return versions.empty() ? std::nullopt : std::optional(versions.front());
}

std::vector<AccountBooking> readableBookings(PlanDatabase& database)
{
    QStringList unreadable;
    return readReadableAccountBookings(database, unreadable);
}

} // namespace

StartOfUseEditor::StartOfUseEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("Beginn der Nutzung"), parent), m_database(database), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("StartOfUse"));
    auto* grid = new QGridLayout(this);
    m_day = new QLabel(this);
    m_day->setObjectName(QStringLiteral("StartOfUseDay"));
    m_day->setWordWrap(true);
    grid->addWidget(m_day, 0, 0, 1, 3);

    const auto addField = [&](int column, const QString& label, const QString& name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        // The limit also cuts texts set by setText(), so the numbers reload() formats must fit
        // into it.
        field->setMaxLength(8);
        field->setMaximumWidth(100);
        field->setAccessibleName(label);
        auto* title = new QLabel(label, this);
        title->setBuddy(field);
        grid->addWidget(title, 1, column);
        grid->addWidget(field, 2, column);
        return field;
    };
    m_hours = addField(0, HoursLabel, QStringLiteral("StartOfUseHours"));
    m_vacationLeft = addField(1, VacationLabel, QStringLiteral("StartOfUseVacationLeft"));
    m_bookButton = new QPushButton(QStringLiteral("Buchen"), this);
    m_bookButton->setObjectName(QStringLiteral("StartOfUseBook"));
    m_bookButton->setAccessibleName(m_bookButton->text());
    // Return takes it and a frame shows its focus, as on every button of the program.
    makeKeyboardButton(m_bookButton);
    grid->addWidget(m_bookButton, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    connect(m_bookButton, &QPushButton::clicked, this, &StartOfUseEditor::book);
}

void StartOfUseEditor::reload()
{
    // Declared outside the action so that they outlast it: if reading the versions fails, first
    // stays empty and the controls are disabled as without a model.
    std::optional<WorkModelVersion> first;
    StartOfUse stored;
    runAction(
        m_dialogs,
        [&] {
            first = firstVersion(m_database);
            if (first)
                stored = storedStartOfUse(*first, readableBookings(m_database));
        },
        FailureText::AsThrown);
    for (QWidget* control :
         {static_cast<QWidget*>(m_hours), static_cast<QWidget*>(m_vacationLeft), static_cast<QWidget*>(m_bookButton)})
        control->setEnabled(first.has_value());
    if (!first) {
        m_day->setText(QStringLiteral("Zuerst die erste Version des Arbeitszeitmodells speichern: ihr Datum "
                                      "\"gültig ab\" ist der Starttag."));
        // Otherwise the numbers of a model that has since been removed would stay in the disabled
        // fields.
        m_hours->clear();
        m_vacationLeft->clear();
        return;
    }
    // A version valid from 1 March 2025 reads "Starttag 01.03.2025".
    m_day->setText(QStringLiteral("Starttag %1: die Stunden, die Ihr Arbeitszeitkonto an diesem Tag aus der Zeit "
                                  "davor hat, und die Urlaubstage, die Ihnen ab diesem Tag bis zum 31.12. bleiben.")
                       .arg(first->validFrom.toString(QStringLiteral("dd.MM.yyyy"))));
    m_hours->setText(germanNumberText(stored.hours));
    m_vacationLeft->setText(vacationDaysText(stored.vacationLeft));
}

void StartOfUseEditor::book()
{
    const bool stored = runAction(
        m_dialogs,
        [&] {
            // Comes before any write: a text rejected here by an exception ends the action with
            // nothing saved.
            const StartOfUse start = checkedStartOfUse(m_hours->text(), m_vacationLeft->text());
            const std::optional<WorkModelVersion> first = firstVersion(m_database);
            if (!first)
                return;
            // The bookings to save are worked out once, from those stored before the loop, so the
            // saves in it do not affect the list.
            for (const AccountBooking& booking : startOfUseBookings(*first, start, readableBookings(m_database)))
                saveAccountBooking(m_database, booking);
        },
        FailureText::AsThrown);
    // After a failure the fields are not reloaded, so the user can correct what was typed.
    if (!stored)
        return;
    // Puts the stored numbers back into the fields in their usual format, and does so before the
    // signal, so that receivers find this box up to date.
    reload();
    emit bookingsChanged();
}
