#include "Startup.h"

#include "DataPaths.h"
#include "DialogSeam.h"
#include "DienstbogenApplication.h"
#include "InstanceLock.h"
#include "MainWindow.h"

#include <exception>
#include <memory>

int runDienstbogen(DienstbogenApplication& app, DialogSeam& dialogs)
{
    app.setDialogs(&dialogs);
    const std::unique_ptr<QLockFile> instance = lockSingleInstance(DataPaths::documentsFolder());
    if (!instance) {
        dialogs.showMessage(QStringLiteral("Dienstbogen läuft bereits."));
        return 1;
    }
    std::unique_ptr<MainWindow> form;
    try {
        form = std::make_unique<MainWindow>(dialogs);
    } catch (const std::exception& error) {
        dialogs.showCritical(QString::fromUtf8(error.what()));
        return 1;
    }
    form->show();
    return app.exec();
}
