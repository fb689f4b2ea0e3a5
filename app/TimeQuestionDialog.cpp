/*
 * Stacks a wrapped question, a time field shown as hours and minutes, and the dialog buttons in
 * one modal form that starts from the proposed time.
 */
#include "TimeQuestionDialog.h"

#include "DialogButtons.h"
#include "app/widgets/AccessibleNames.h"
#include "app/widgets/TypedDateTime.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

TimeQuestionDialog::TimeQuestionDialog(const QString& text, const QTime& proposed, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog_Zeit"));
    setWindowTitle(QStringLiteral("Dienstbogen"));
    auto* question = new QLabel(text, this);
    question->setWordWrap(true);
    m_time = new QTimeEdit(proposed, this);
    m_time->setObjectName(QStringLiteral("Edit_Zeit"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    acceptTypedDateTime(m_time);
    nameByLabel(question, m_time);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_time);
    layout->addWidget(makeDialogButtons(this, QStringLiteral("OK")));
}

// Reads the field as it stands, whether the dialog was accepted or cancelled, so askTime looks at
// the result of exec() first.
QTime TimeQuestionDialog::time() const
{
    return m_time->time();
}
