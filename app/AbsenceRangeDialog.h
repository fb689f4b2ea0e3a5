#pragma once

// The question of "Urlaub eintragen…": the first and the last day of a range, typed as people write dates, and
// the kind of absence (U, K or F) to enter on its working days.

#include "core/AbsenceRange.h"

#include <QDialog>

class QComboBox;
class QDateEdit;

class AbsenceRangeDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens on the proposed range; the keyboard starts on the first day, the first control.
    explicit AbsenceRangeDialog(const AbsenceRange& proposed, QWidget* parent = nullptr);

    // The range as the fields hold it now.
    AbsenceRange range() const;

private:
    QDateEdit* m_first = nullptr;
    QDateEdit* m_last = nullptr;
    QComboBox* m_kind = nullptr;
};
