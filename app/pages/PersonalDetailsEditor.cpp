/*
 * Edits four personal details in a small form and keeps them in the plan database. The button and
 * Return in a field both lead to save(), which writes the four texts together and, on success,
 * calls reload() to fill the fields from the database. The constructor leaves the fields empty, so
 * the owner calls reload() to show stored values.
 */
#include "PersonalDetailsEditor.h"

#include "app/session/ErrorReport.h"
#include "app/widgets/KeyboardButton.h"
#include "storage/StoredSettings.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PersonalDetailsEditor::PersonalDetailsEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("Angaben zur Person"), parent), m_database(database), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("PersonalDetails"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Captures row by reference and advances it with each call: the four fields take rows 0 to 3,
    // and the button below lands in row 4.
    const auto addField = [&](const QString& label, const QString& name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        field->setMaxLength(PersonalDetailMaxLength);
        field->setAccessibleName(label);
        auto* title = new QLabel(label, this);
        title->setBuddy(field);
        grid->addWidget(title, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
        connect(field, &QLineEdit::returnPressed, this, &PersonalDetailsEditor::save);
        return field;
    };
    m_name = addField(QStringLiteral("Name"), QStringLiteral("PersonalDetailsName"));
    m_personnelNumber = addField(QStringLiteral("Personalnummer"), QStringLiteral("PersonalDetailsNumber"));
    m_employer = addField(QStringLiteral("Arbeitgeber"), QStringLiteral("PersonalDetailsEmployer"));
    m_department = addField(QStringLiteral("Abteilung"), QStringLiteral("PersonalDetailsDepartment"));
    m_saveButton = new QPushButton(QStringLiteral("Angaben speichern"), this);
    m_saveButton->setObjectName(QStringLiteral("PersonalDetailsSave"));
    m_saveButton->setAccessibleName(m_saveButton->text());
    // Return takes it and a frame shows its focus, as on every button of the program.
    makeKeyboardButton(m_saveButton);
    grid->addWidget(m_saveButton, row, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    connect(m_saveButton, &QPushButton::clicked, this, &PersonalDetailsEditor::save);
}

void PersonalDetailsEditor::reload()
{
    // Filled inside the action and copied to the fields only after it succeeded, so a failed read
    // cannot leave them half changed.
    PersonalDetails stored;
    // What cannot be read leaves the fields as they are: the message says so, and nothing typed is lost.
    if (!runAction(
            m_dialogs, [&] { stored = readPersonalDetails(m_database); }, FailureText::AsThrown))
        return;
    m_name->setText(stored.name);
    m_personnelNumber->setText(stored.personnelNumber);
    m_employer->setText(stored.employer);
    m_department->setText(stored.department);
}

void PersonalDetailsEditor::save()
{
    // The values are matched by position, so their order must follow the members of
    // PersonalDetails.
    const PersonalDetails typed{m_name->text(), m_personnelNumber->text(), m_employer->text(), m_department->text()};
    // Reloading after a failed write would replace the typed texts with the old stored ones.
    if (runAction(
            m_dialogs, [&] { savePersonalDetails(m_database, typed); }, FailureText::AsThrown))
        reload();
}
