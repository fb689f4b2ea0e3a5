/*
 * Creates the application, then its dialogs, and returns runDienstbogen's result as the exit code.
 */
#include "QtDialogs.h"
#include "Startup.h"
#include "app/session/DienstbogenApplication.h"

int main(int argc, char* argv[])
{
    DienstbogenApplication app(argc, argv);
    QtDialogs dialogs;
    return runDienstbogen(app, dialogs);
}
