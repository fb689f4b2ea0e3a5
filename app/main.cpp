#include "DienstbogenApplication.h"
#include "QtDialogs.h"
#include "Startup.h"

int main(int argc, char* argv[])
{
    DienstbogenApplication app(argc, argv);
    QtDialogs dialogs;
    return runDienstbogen(app, dialogs);
}
