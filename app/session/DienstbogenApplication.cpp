#include "DienstbogenApplication.h"

#include "ErrorReport.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

DienstbogenApplication::DienstbogenApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Dienstbogen"));
    setApplicationDisplayName(QStringLiteral("Dienstbogen"));
    setApplicationVersion(QStringLiteral("1.1"));
    setDesktopFileName(QStringLiteral("de.dienstbogen.Dienstbogen"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own buttons ("Ja", "Nein", "Abbrechen") in German.
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool DienstbogenApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (m_dialogs)
            showFailure(*m_dialogs, error, FailureText::Uncaught);
    }
    return false;
}
