#pragma once

// The start page's reminder of work days without an entry, with a button that opens the plan on the first of them.
// Hidden while no day is missing.

#include <QDate>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class Session;

class MissingEntriesNotice : public QWidget
{
    Q_OBJECT

public:
    MissingEntriesNotice(Session& session, QWidget* parent);

    // Reads the last entry, the model and the holidays anew; a failure hides the notice (the pages that read the
    // same rows report it).
    void refresh();

    QPushButton* button() const { return m_button; }

signals:
    void dayRequested(const QDate& day);

private:
    Session& m_session;
    QLabel* m_text = nullptr;
    QPushButton* m_button = nullptr;
    QList<QDate> m_days;
    // The day the notice was read for: a start page left open past midnight reads it again.
    QDate m_readOn;
};
