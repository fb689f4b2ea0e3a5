/*
 * Edits the dated versions of the work model through the hooks of RecordListEditor. readRows()
 * loads the stored rows into m_rows, and the lookups by key, the values proposed for a new version
 * and the choice of the version shown first all work on that copy, so it must be loaded before
 * them. A key is a date for a readable version and a text for an unreadable row, and saving and
 * deleting pick their store call by that type. The day fields and the weekly fields update each
 * other, with signals chosen so that this does not loop.
 */
#include "WorkModelEditor.h"

#include "app/widgets/TypedDateTime.h"
#include "core/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

// A readable version is keyed by its date, a row that cannot be read by its GueltigAb text as stored.
bool isStoredText(const QVariant& key)
{
    return key.typeId() == QMetaType::QString;
}

// The order is shared with the constructor and readRows(): 0 is the date, 1 to 7 the weekdays,
// then 8 to 10 the vacation days, the half days and the lapse. A column moved here must move there
// too.
QStringList columnTitles()
{
    QStringList titles = {QStringLiteral("gültig ab")};
    for (const char* day : WorkModelDayColumns)
        titles << QString::fromLatin1(day);
    titles << QStringLiteral("Urlaubstage") << QStringLiteral("24./31.12.") << QStringLiteral("Verfall");
    return titles;
}

} // namespace

WorkModelEditor::WorkModelEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent)
    : RecordListEditor(dialogs, QStringLiteral("Arbeitszeitmodell"), columnTitles(), QStringLiteral("WorkModel"),
                       parent),
      m_database(database)
{
    const QStringList titles = columnTitles();
    m_validFrom = new QDateEdit(this);
    m_validFrom->setDisplayFormat(DateFormat);
    m_validFrom->setCalendarPopup(true);
    acceptTypedDateTime(m_validFrom);
    addField(0, titles[0], m_validFrom, QStringLiteral("WorkModelValidFrom"));
    for (size_t day = 0; day < m_hours.size(); ++day) {
        m_hours[day] = new QLineEdit(this);
        m_hours[day]->setMaxLength(5);
        m_hours[day]->setMaximumWidth(48);
        addField(int(day) + 1, titles[qsizetype(day) + 1], m_hours[day],
                 QStringLiteral("WorkModel") + QString::fromLatin1(WorkModelDayColumns[day]));
    }
    m_vacationDays = new QLineEdit(this);
    m_vacationDays->setMaxLength(5);
    m_vacationDays->setMaximumWidth(80);
    addField(8, titles[8], m_vacationDays, QStringLiteral("WorkModelVacationDays"));
    m_halfDays = new QComboBox(this);
    addChoices(m_halfDays, {{QStringLiteral("1"), QStringLiteral("ganzer Arbeitstag")},
                            {QStringLiteral("0,5"), QStringLiteral("halber Tag")},
                            {QStringLiteral("0"), QStringLiteral("frei")}});
    addField(9, titles[9], m_halfDays, QStringLiteral("WorkModelHalfDays"),
             QStringLiteral("Heiligabend und Silvester: ganzer Arbeitstag / halber Tag / frei"));
    m_lapse = new QComboBox(this);
    addChoices(m_lapse, {{QStringLiteral("N"), QStringLiteral("nein")}, {QStringLiteral("J"), QStringLiteral("ja")}});
    addField(10, titles[10], m_lapse, QStringLiteral("WorkModelLapse"),
             QStringLiteral("Resturlaub verfällt am 31. März: ja / nein"));

    m_weekHours = new QLineEdit(this);
    m_weekHours->setMaxLength(6);
    m_weekHours->setMaximumWidth(64);
    addFieldBelow(1, QStringLiteral("Wochenstunden"), m_weekHours, QStringLiteral("WorkModelWeekHours"),
                  QStringLiteral("Verteilt die Stunden der Woche gleichmäßig auf die Arbeitstage ab Montag; jeder "
                                 "Tag lässt sich danach einzeln ändern."));
    m_workDays = new QSpinBox(this);
    m_workDays->setRange(1, 7);
    m_workDays->setValue(5);
    addFieldBelow(1, QStringLiteral("Arbeitstage"), m_workDays, QStringLiteral("WorkModelWorkDays"),
                  QStringLiteral("Anzahl der Arbeitstage der Woche, ab Montag gezählt"));

    // textEdited fires for typing only, not for setText(), so the fields can fill each other
    // without calling back. valueChanged also fires for setValue(), which is why the starting
    // value 5 is set before this connection and showWeek() has to block it.
    connect(m_weekHours, &QLineEdit::textEdited, this, &WorkModelEditor::fillWeekdays);
    connect(m_workDays, &QSpinBox::valueChanged, this, &WorkModelEditor::fillWeekdays);
    for (QLineEdit* day : m_hours)
        connect(day, &QLineEdit::textEdited, this, [this] { showWeek(false); });
}

void WorkModelEditor::fillWeekdays()
{
    const auto hours = spreadWeeklyHours(m_weekHours->text(), m_workDays->value());
    if (!hours)
        return;
    // Wochenstunden is left alone here, so the text being typed is not rewritten under the cursor.
    for (size_t day = 0; day < m_hours.size(); ++day)
        m_hours[day]->setText((*hours)[day]);
}

// With false, after a day was typed, Arbeitstage keeps the user's choice; with true it follows the
// version shown.
void WorkModelEditor::showWeek(bool withWorkDays)
{
    std::array<QString, 7> days;
    for (size_t day = 0; day < m_hours.size(); ++day)
        days[day] = m_hours[day]->text();
    const std::optional<WorkWeek> week = workWeekOf(days);
    // While a day being typed holds no number, Wochenstunden keeps what it showed; a version shown with such a
    // day has no week to show.
    if (!week) {
        if (withWorkDays)
            m_weekHours->clear();
        return;
    }
    m_weekHours->setText(week->hours);
    // A week without hours has 0 work days, below the box's range of 1 to 7, so the box keeps its
    // value.
    if (withWorkDays && week->workDays > 0) {
        // Unblocked, a changed value would run fillWeekdays() and overwrite the version's own
        // days: 8, 8, 8, 8 and 4 hours add up to 36 and would become five days of 7.2.
        const QSignalBlocker quiet(m_workDays);
        m_workDays->setValue(week->workDays);
    }
}

QList<RecordListEditor::Row> WorkModelEditor::readRows()
{
    // Replaces the rows that rowOf() points into, so a pointer from it must not be kept across a
    // reload.
    m_rows = readWorkModelRows(m_database.connection());
    QList<Row> rows;
    for (const StoredWorkModelRow& row : m_rows) {
        const WorkModelVersionFields fields = row.version ? workModelVersionFields(*row.version) : row.fields;
        QStringList texts = {row.version ? fields.validFrom.toString(DateFormat)
                                         : unreadableRowText(row.storedValidFrom)};
        for (const QString& hours : fields.hours)
            texts << hours;
        texts << fields.vacationDays << fields.halfDays << fields.lapse;
        rows.append({texts, row.version ? QVariant(row.version->validFrom) : QVariant(row.storedValidFrom)});
    }
    return rows;
}

// A text key matches unreadable rows only and a date key readable ones only. Without a match the
// result is null, which showRecord() takes as a new version.
const StoredWorkModelRow* WorkModelEditor::rowOf(const QVariant& key) const
{
    const bool storedText = isStoredText(key);
    for (const StoredWorkModelRow& row : m_rows)
        if (storedText ? !row.version && row.storedValidFrom == key.toString()
                       : row.version && row.version->validFrom == key.toDate())
            return &row;
    return nullptr;
}

void WorkModelEditor::showRecord(const QVariant& key)
{
    if (const StoredWorkModelRow* row = rowOf(key))
        return showFields(row->version ? workModelVersionFields(*row->version) : row->fields);
    // A new version starts today, with the values of the latest one as the likeliest start; the first one with a
    // week of five eight-hour days and 30 days of vacation.
    WorkModelVersionFields fields;
    // Searches from the back and skips unreadable rows; the hit is the latest version only as long
    // as the rows come in ascending date order.
    const auto latest = std::find_if(m_rows.rbegin(), m_rows.rend(),
                                     [](const StoredWorkModelRow& row) { return row.version.has_value(); });
    if (latest == m_rows.rend()) {
        for (size_t day = 0; day < 5; ++day)
            fields.hours[day] = QStringLiteral("8,0");
        fields.vacationDays = QStringLiteral("30");
    } else {
        fields = workModelVersionFields(*latest->version);
    }
    // Set after the copy, which brought the older version's date along.
    fields.validFrom = Clock::today();
    showFields(fields);
}

// A stored text that is none of a choice's leaves it empty, and a date that names no day shows today: the
// user chooses before the row is saved.
void WorkModelEditor::showFields(const WorkModelVersionFields& fields)
{
    m_validFrom->setDate(fields.validFrom.isValid() ? fields.validFrom : Clock::today());
    for (size_t day = 0; day < m_hours.size(); ++day)
        m_hours[day]->setText(fields.hours[day]);
    m_vacationDays->setText(fields.vacationDays);
    m_halfDays->setCurrentIndex(m_halfDays->findText(fields.halfDays));
    m_lapse->setCurrentIndex(m_lapse->findText(fields.lapse));
    // Comes last because it adds up the day fields just filled.
    showWeek(true);
}

QVariant WorkModelEditor::saveRecord(const QVariant& key)
{
    WorkModelVersionFields fields;
    fields.validFrom = m_validFrom->date();
    for (size_t day = 0; day < m_hours.size(); ++day)
        fields.hours[day] = m_hours[day]->text();
    fields.vacationDays = m_vacationDays->text();
    fields.halfDays = m_halfDays->currentText();
    fields.lapse = m_lapse->currentText();
    const WorkModelVersion version = checkedWorkModelVersion(fields);
    // The key still names the row as it was opened, while the version carries the date now in the
    // field; the two differ when the user moved the date.
    if (isStoredText(key))
        replaceStoredWorkModelRow(m_database, key.toString(), version);
    else
        saveWorkModelVersion(m_database, version, key.toDate());
    // The date just saved is the row's key from now on, also for a row that had a text key before.
    return version.validFrom;
}

// One pass in any row order finds the latest start up to today and the earliest after it. On 15
// June, starts on 1 January, 1 April and 1 September give 1 April; with 1 September and 1 October
// alone it is 1 September. Without a readable version the key is empty.
QVariant WorkModelEditor::keyShownOnEntry() const
{
    const QDate today = Clock::today();
    QDate validToday;
    QDate firstLater;
    for (const StoredWorkModelRow& row : m_rows) {
        if (!row.version)
            continue;
        const QDate from = row.version->validFrom;
        if (from <= today && (!validToday.isValid() || from > validToday))
            validToday = from;
        if (from > today && (!firstLater.isValid() || from < firstLater))
            firstLater = from;
    }
    return validToday.isValid() ? QVariant(validToday) : firstLater.isValid() ? QVariant(firstLater) : QVariant();
}

QString WorkModelEditor::deleteQuestion(const QVariant& key) const
{
    // An unreadable row is named by its stored text in quotes, since that text need not be a date.
    const QString validFrom =
        isStoredText(key) ? QStringLiteral("\"%1\"").arg(key.toString()) : key.toDate().toString(DateFormat);
    return QStringLiteral("Soll die Version gültig ab ") + validFrom + QStringLiteral(" gelöscht werden?");
}

void WorkModelEditor::deleteRecord(const QVariant& key)
{
    // An unreadable row has no date to delete it by, so its stored text identifies it.
    if (isStoredText(key))
        deleteStoredWorkModelRow(m_database, key.toString());
    else
        deleteWorkModelVersion(m_database, key.toDate());
}
