/*
 * Answers today() and now() from one source: the installed clock, or the system's when none is
 * installed.
 */
#include "Clock.h"

namespace {

// The system's clock, until a test puts another in place.
const Clock* installed = nullptr;

class SystemClock : public Clock
{
public:
    static const SystemClock& instance()
    {
        static const SystemClock clock;
        return clock;
    }
};

const Clock& current()
{
    return installed ? *installed : SystemClock::instance();
}

} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    return current().currentDateTime();
}

QDateTime Clock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

void Clock::setInstance(const Clock* clock)
{
    // Only the pointer is kept, so the clock must stay alive until it is replaced.
    installed = clock;
}
