#pragma once

// The one boundary between a failure and the user: every user action runs through runAction, and the event
// loop's last guard shows what slipped past through showFailure. The message is the failure's own German text.

#include <QString>
#include <exception>
#include <functional>

class DialogSeam;

// How a failure's text reaches the user: as thrown (an action that reports its own failure), or as the event loop
// shows an error nothing handled, with the full-stop rule.
enum class FailureText { AsThrown, Uncaught };

// An error message as the event loop shows it: a full stop is added unless the text is empty or already ends in a
// character whose code is at most that of the full stop.
QString withFullStop(const QString& message);

// Shows the failure's message through the seam.
void showFailure(DialogSeam& dialogs, const std::exception& error, FailureText text);

// Runs a user's action. A std::exception it raises ends the action there and is shown through the seam; it never
// unwinds through Qt's event delivery. True when the action ran to its end.
bool runAction(DialogSeam& dialogs, const std::function<void()>& action, FailureText text = FailureText::Uncaught);
