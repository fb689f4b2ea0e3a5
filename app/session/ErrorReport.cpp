/*
 * Catches only std::exception: runAction turns one into a message and false, while anything else
 * thrown passes on to its caller.
 */
#include "ErrorReport.h"

#include "DialogSeam.h"

QString withFullStop(const QString& message)
{
    // Compared by code: a text ending in "!" (33) stays as it is, one ending in a letter gets the
    // full stop.
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + QLatin1Char('.');
}

void showFailure(DialogSeam& dialogs, const std::exception& error, FailureText text)
{
    const QString message = QString::fromUtf8(error.what());
    dialogs.showMessage(text == FailureText::Uncaught ? withFullStop(message) : message);
}

bool runAction(DialogSeam& dialogs, const std::function<void()>& action, FailureText text)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        showFailure(dialogs, error, text);
        return false;
    }
}
