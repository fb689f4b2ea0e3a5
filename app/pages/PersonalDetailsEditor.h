#pragma once

// "Angaben zur Person": Name, Personalnummer, Arbeitgeber and Abteilung, all optional, which the month and the year
// sheets print at their top. "Angaben speichern", or Return in a field, stores the four at once in the plan
// database.

#include <QGroupBox>

class DialogSeam;
class PlanDatabase;
class QLineEdit;
class QPushButton;

class PersonalDetailsEditor : public QGroupBox
{
    Q_OBJECT

public:
    PersonalDetailsEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent = nullptr);

    // Shows what is stored now; when it cannot be read, the message shows and the fields stay as they are.
    void reload();

private:
    // Stores what the fields hold and shows it as stored; when it cannot be stored, the message shows and the
    // fields keep what was typed.
    void save();

    PlanDatabase& m_database;
    DialogSeam& m_dialogs;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_personnelNumber = nullptr;
    QLineEdit* m_employer = nullptr;
    QLineEdit* m_department = nullptr;
    QPushButton* m_saveButton = nullptr;
};
