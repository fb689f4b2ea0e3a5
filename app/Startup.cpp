#include "Startup.h"

#include "DialogSeam.h"
#include "DienstbogenApplication.h"
#include "Unit_Dienstbogen.h"

#include <exception>
#include <memory>

int RunDienstbogen(DienstbogenApplication& app)
{
    app.setDialogs(&Dialogs());
    std::unique_ptr<TForm_Dienstbogen> form;
    try {
        form = std::make_unique<TForm_Dienstbogen>();
    } catch (const std::exception& error) {
        Dialogs().showCritical(QString::fromUtf8(error.what()));
        return 1;
    }
    form->show();
    return app.exec();
}
