#include "DienstbogenApplication.h"

#include "ErrorReport.h"

#include <QFont>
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
    // Every text of the program is Arial (Liberation Sans, with Arial's metrics, where Arial is missing), also where
    // a control keeps Qt's default font: the system's sans-serif may be any font, a monospaced one among them.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Arial")});
    setFont(font);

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
