/*
 * Shows unreadable versions before bookings in one message, then stays silent until rearm(); empty
 * rows leave it armed.
 */
#include "UnreadableAccountNotice.h"

#include "app/session/DialogSeam.h"
#include "core/WorkAccount.h"

void UnreadableAccountNotice::report(DialogSeam& dialogs, const UnreadableAccountRows& rows)
{
    if (rows.isEmpty() || m_shown)
        return;
    m_shown = true;
    dialogs.showMessage(incompleteAccountText(rows), (rows.versions + rows.bookings).join(QLatin1Char('\n')));
}
