/*
 * Reminds the user of work days that have no entry. refresh() collects the missing days in m_days,
 * writes their text and shows the widget only if the list holds a day; the button then emits the
 * first of them. The widget starts hidden, and a timer calls refresh() again once the date differs
 * from m_readOn.
 */
#include "MissingEntriesNotice.h"

#include "app/session/Session.h"
#include "app/widgets/KeyboardButton.h"
#include "app/widgets/ToolBar.h"
#include "calendar/Holidays.h"
#include "core/Clock.h"
#include "core/MissingEntries.h"
#include "core/PlanColors.h"
#include "storage/LastEntry.h"
#include "storage/WorkModelStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <exception>

namespace {

// How often an open start page looks whether the day has changed.
constexpr int DayCheckIntervalMs = 60 * 1000;

} // namespace

MissingEntriesNotice::MissingEntriesNotice(Session& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("Panel_StartErinnerung"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 10);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Label_StartErinnerung"));
    m_text->setFont(arialFont(16));
    m_text->setWordWrap(true);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(PlanColors::readableOn(
                                               PlanColors::WarningText, palette.color(QPalette::Window).rgba())));
    m_text->setPalette(palette);
    row->addWidget(m_text, 1);
    m_button = new QPushButton(QStringLiteral("Zum ersten Tag"), this);
    m_button->setObjectName(QStringLiteral("btnStartErinnerung"));
    m_button->setFont(arialFont(16));
    makeKeyboardButton(m_button);
    row->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (!m_days.isEmpty())
            emit dayRequested(m_days.first());
    });

    auto* dayCheck = new QTimer(this);
    dayCheck->setInterval(DayCheckIntervalMs);
    // Before the first refresh() m_readOn is a null date, which differs from today as well, so the
    // first tick reads in that case.
    connect(dayCheck, &QTimer::timeout, this, [this] {
        if (Clock::today() != m_readOn)
            refresh();
    });
    dayCheck->start();
    hide();
}

void MissingEntriesNotice::refresh()
{
    const QDate today = Clock::today();
    // Set before the reading can fail: a failed read is then not repeated at every tick, only on
    // the next day or the next direct call.
    m_readOn = today;
    try {
        const HolidayRegion region = m_session.setup().Region;
        m_days = missingWorkDays(readLastEntryBefore(m_session.database(), today), today,
                                 readWorkModel(m_session.database()),
                                 [region](int year) { return holidayDates(region, year); });
    } catch (const std::exception&) {
        // Drops the days of an earlier successful read, so that the empty list hides the notice
        // below.
        m_days.clear();
    }
    const QString text = missingEntriesText(m_days, today);
    m_text->setText(text);
    m_button->setAccessibleDescription(text);
    setVisible(!m_days.isEmpty());
}
