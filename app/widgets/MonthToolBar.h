#pragma once

// The top tool bar of the plan, the overview and the report: previous month, the page's title, next month.
// With the page's button back to the current month, it moves the session's month cursor and then has the
// page show the month the cursor is on. The same moves run by key wherever the page is shown: Ctrl+PageUp and
// Alt+Left the previous month, Ctrl+PageDown and Alt+Right the next, Ctrl+Home ("Heute") the current one.

#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QToolButton;
class Session;

class MonthToolBar : public QWidget
{
    Q_OBJECT

public:
    // The objectNames of the bar and its three controls; each page keeps its own.
    struct Names
    {
        QString bar;
        QString previous;
        QString title;
        QString next;
    };

    // showMonth runs after every move of the cursor; an exception it raises is shown through the session's
    // dialog seam.
    MonthToolBar(Session& session, const Names& names, const QString& title, std::function<void()> showMonth,
                 QWidget* parent);

    QLabel* titleLabel() const { return m_title; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }

    // The page's button back to the current month, which sits in its bottom tool bar.
    void addCurrentMonthButton(QToolButton* button);
    // "Heute" (Ctrl+Home): the current month; it runs after the month is shown, so a page can select today then.
    QAction* todayAction() const { return m_todayAction; }

private:
    // Runs one move of the session's cursor, then shows the month.
    void moveMonth(void (Session::*move)());
    // An action of the bar's page that runs the move by its keys while the page is shown.
    QAction* addMoveAction(const QString& text, void (Session::*move)(), const QList<QKeySequence>& keys,
                           QToolButton* button);

    Session& m_session;
    std::function<void()> m_showMonth;
    QToolButton* m_previous = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_next = nullptr;
    QAction* m_todayAction = nullptr;
};
