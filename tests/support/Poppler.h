#pragma once

// Poppler's pdftotext and pdfinfo, which read the PDFs the tests write. They are Linux programs: under Wine they
// start detached from the Windows test, without their output, so there the tests that need them skip.

#include "WindowsSkip.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#define REQUIRE_POPPLER()                                                                                              \
    SKIP_ON_WINDOWS("pdftotext and pdfinfo are Linux programs: Wine starts them without their output")

// The program's standard output; a failure to run it ends the test program.
inline QString runPoppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}
