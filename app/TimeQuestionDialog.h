#pragma once

// A question for a time of day, typed as people write times ("1630", "16:30").

#include <QDialog>
#include <QTime>

class QTimeEdit;

class TimeQuestionDialog : public QDialog
{
    Q_OBJECT

public:
    // The question's text above the field, which opens on proposed and has the keyboard.
    TimeQuestionDialog(const QString& text, const QTime& proposed, QWidget* parent = nullptr);

    QTime time() const;

private:
    QTimeEdit* m_time = nullptr;
};
