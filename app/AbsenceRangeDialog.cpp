/*
 * Asks for a span of days and a kind of absence in a small form that opens filled with the
 * proposed range. The constructor builds the fields, ties the first date to the last and adds the
 * buttons. range() reads the widgets directly, so no separate copy of the answer has to be kept in
 * step.
 */
#include "AbsenceRangeDialog.h"

#include "DialogButtons.h"
#include "app/widgets/AccessibleNames.h"
#include "app/widgets/TypedDateTime.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The order of the combo box; its first entry stays selected when the proposed kind is not among
// these.
constexpr DayKind Kinds[] = {DayKind::Vacation, DayKind::Sick, DayKind::DayOff};

QDateEdit* dateField(const QDate& date, const QString& name, QWidget* parent)
{
    auto* field = new QDateEdit(date, parent);
    field->setObjectName(name);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    field->setCalendarPopup(true);
    acceptTypedDateTime(field);
    return field;
}

} // namespace

AbsenceRangeDialog::AbsenceRangeDialog(const AbsenceRange& proposed, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog_Urlaub"));
    setWindowTitle(QStringLiteral("Urlaub eintragen"));

    // Qt's tab order follows creation, so the three fields are built in the order the form shows
    // them.
    m_first = dateField(proposed.first, QStringLiteral("Edit_UrlaubVon"), this);
    m_last = dateField(proposed.last, QStringLiteral("Edit_UrlaubBis"), this);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("ComboBox_UrlaubKennung"));
    for (const DayKind kind : Kinds) {
        // The kind travels as item data, from which range() casts it back, independent of label
        // and position.
        m_kind->addItem(dayKindLabel(kind), int(kind));
        // The item just added is the last one: DayOff, the third, is selected at 3 - 1 = index 2.
        if (kind == proposed.kind)
            m_kind->setCurrentIndex(m_kind->count() - 1);
    }

    auto* form = new QFormLayout;
    const auto addRow = [this, form](const QString& label, QWidget* field) {
        auto* text = new QLabel(label, this);
        nameByLabel(text, field);
        form->addRow(text, field);
    };
    addRow(QStringLiteral("Erster Tag:"), m_first);
    addRow(QStringLiteral("Letzter Tag:"), m_last);
    addRow(QStringLiteral("Kennung:"), m_kind);

    auto* note = new QLabel(
        QStringLiteral("Eingetragen werden die Tage mit Sollzeit; Tage mit einem Eintrag bleiben, wie sie sind."),
        this);
    note->setWordWrap(true);

    // A first day typed past the last moves the last along: a range of one day, the most a slip can mean.
    connect(m_first, &QDateEdit::dateChanged, this, [this](const QDate& first) {
        if (m_last->date() < first)
            m_last->setDate(first);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(makeDialogButtons(this, QStringLiteral("Eintragen")));
}

AbsenceRange AbsenceRangeDialog::range() const
{
    return {m_first->date(), m_last->date(), DayKind(m_kind->currentData().toInt())};
}
