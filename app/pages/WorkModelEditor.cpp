#include "WorkModelEditor.h"

#include "core/Clock.h"
#include "storage/WorkModelStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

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
    m_halfDays->addItems({QStringLiteral("1"), QStringLiteral("0,5"), QStringLiteral("0")});
    addField(9, titles[9], m_halfDays, QStringLiteral("WorkModelHalfDays"));
    m_lapse = new QComboBox(this);
    m_lapse->addItems({QStringLiteral("N"), QStringLiteral("J")});
    addField(10, titles[10], m_lapse, QStringLiteral("WorkModelLapse"));
}

QList<RecordListEditor::Row> WorkModelEditor::readRows()
{
    m_versions = readWorkModel(m_database);
    QList<Row> rows;
    for (const WorkModelVersion& version : m_versions) {
        const WorkModelVersionFields fields = workModelVersionFields(version);
        QStringList texts = {fields.validFrom.toString(DateFormat)};
        for (const QString& hours : fields.hours)
            texts << hours;
        texts << fields.vacationDays << fields.halfDays << fields.lapse;
        rows.append({texts, version.validFrom});
    }
    return rows;
}

void WorkModelEditor::showRecord(const QVariant& key)
{
    for (const WorkModelVersion& version : m_versions)
        if (version.validFrom == key.toDate())
            return showFields(workModelVersionFields(version));
    // A new version starts today, with the values of the latest one as the likeliest start; the first one with a
    // week of five eight-hour days and 30 days of vacation.
    WorkModelVersionFields fields;
    if (m_versions.empty()) {
        for (size_t day = 0; day < 5; ++day)
            fields.hours[day] = QStringLiteral("8,0");
        fields.vacationDays = QStringLiteral("30");
    } else {
        fields = workModelVersionFields(m_versions.back());
    }
    fields.validFrom = Clock::today();
    showFields(fields);
}

void WorkModelEditor::showFields(const WorkModelVersionFields& fields)
{
    m_validFrom->setDate(fields.validFrom);
    for (size_t day = 0; day < m_hours.size(); ++day)
        m_hours[day]->setText(fields.hours[day]);
    m_vacationDays->setText(fields.vacationDays);
    m_halfDays->setCurrentText(fields.halfDays);
    m_lapse->setCurrentText(fields.lapse);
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
    saveWorkModelVersion(m_database, version, key.toDate());
    return version.validFrom;
}

QString WorkModelEditor::deleteQuestion(const QVariant& key) const
{
    return QStringLiteral("Soll die Version gültig ab ") + key.toDate().toString(DateFormat) +
           QStringLiteral(" gelöscht werden?");
}

void WorkModelEditor::deleteRecord(const QVariant& key)
{
    deleteWorkModelVersion(m_database, key.toDate());
}
