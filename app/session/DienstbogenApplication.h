#pragma once

#include <QApplication>

class DialogSeam;

// The application object. An exception that no handler caught is shown in a message box through the seam
// the window uses, and the event loop goes on with the next event.
class DienstbogenApplication : public QApplication
{
public:
    DienstbogenApplication(int& argc, char** argv);

    // The seam that shows uncaught errors (not owned).
    void setDialogs(DialogSeam* dialogs) { m_dialogs = dialogs; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    DialogSeam* m_dialogs = nullptr;
};
