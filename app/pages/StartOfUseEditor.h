#pragma once

// "Beginn der Nutzung": the hours the account held and the vacation days left on the first version's day,
// typed as the user knows them; "Buchen" stores the two bookings on that day that bring the account there.
// Without a version it only says that one comes first.

#include <QGroupBox>

class DialogSeam;
class PlanDatabase;
class QLabel;
class QLineEdit;
class QPushButton;

class StartOfUseEditor : public QGroupBox
{
    Q_OBJECT

public:
    StartOfUseEditor(PlanDatabase& database, DialogSeam& dialogs, QWidget* parent = nullptr);

    // Shows what the stored version and bookings say now.
    void reload();

signals:
    // The start bookings were stored.
    void bookingsChanged();

private:
    void book();

    PlanDatabase& m_database;
    DialogSeam& m_dialogs;
    QLabel* m_day = nullptr;
    QLineEdit* m_hours = nullptr;
    QLineEdit* m_vacationLeft = nullptr;
    QPushButton* m_bookButton = nullptr;
};
