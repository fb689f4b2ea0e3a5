#pragma once

#include <QApplication>

// The application object. An exception that no handler caught is shown in a message box
// and the event loop goes on with the next event.
class DienstbogenApplication : public QApplication
{
public:
    DienstbogenApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The message as the event loop shows it: a full stop is added unless the text is empty
    // or already ends in a character whose code is at most that of the full stop.
    static QString withFullStop(const QString& message);
};

// Shows the error of a failed handler through the dialog seam, with the full-stop rule.
void ShowUncaughtError(const QString& message);
