#pragma once

// LibreOffice Calc, run headless, reads an .xlsx file as a spreadsheet user opens it and saves each sheet as CSV:
// the cells as they are shown (dates, times and numbers by their formats, in LibreOffice's English locale), with
// every formula computed again on loading, so that a sum reads what the formula computes, not the result the
// writer stored beside it. LibreOffice's own xlsx import is independent of libxlsxwriter, which wrote the file.
// It is a Linux program here; under Wine the tests that need it skip.

#include "WindowsSkip.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#define REQUIRE_SPREADSHEET_READER()                                                                                   \
    SKIP_ON_WINDOWS("LibreOffice is a Linux program here: Wine starts it without its output")

// One CSV line split into its fields; a field in double quotes may hold commas and doubled quotes.
inline QStringList csvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// The sheets of the workbook by name, each as its rows of fields. A failure to convert ends the test program.
inline QMap<QString, QList<QStringList>> readWorkbook(const QString& path)
{
    QTemporaryDir scratch;
    // A profile of its own, which has LibreOffice compute every formula of an xlsx file on loading.
    QDir().mkpath(scratch.filePath(QStringLiteral("profile/user")));
    QFile settings(scratch.filePath(QStringLiteral("profile/user/registrymodifications.xcu")));
    if (!settings.open(QIODevice::WriteOnly))
        qFatal("no LibreOffice profile");
    settings.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)");
    settings.close();
    const QString out = scratch.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    QFile::copy(path, scratch.filePath(QStringLiteral("out/Tabelle.xlsx")));

    QProcess soffice;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    soffice.setProcessEnvironment(environment);
    soffice.setWorkingDirectory(out);
    // Comma, double quote, UTF-8, from line 1; cells as shown; every sheet to a file of its own ("-1").
    soffice.start(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(scratch.filePath("profile")).toString(),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"),
         QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1"),
         QStringLiteral("--outdir"), out, scratch.filePath(QStringLiteral("out/Tabelle.xlsx"))});
    if (!soffice.waitForFinished(120000) || soffice.exitStatus() != QProcess::NormalExit || soffice.exitCode() != 0)
        qFatal("soffice failed: %s", soffice.readAllStandardError().constData());

    QMap<QString, QList<QStringList>> sheets;
    for (const QString& name : QDir(out).entryList({QStringLiteral("Tabelle-*.csv")}, QDir::Files)) {
        QFile file(QDir(out).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(name));
        QList<QStringList> rows;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows << csvFields(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line);
        sheets.insert(name.mid(8).chopped(4), rows);
    }
    if (sheets.isEmpty())
        qFatal("soffice wrote no sheet: %s", soffice.readAllStandardError().constData());
    return sheets;
}

// The first row of a sheet whose first field is first; empty without one.
inline QStringList rowStarting(const QList<QStringList>& rows, const QString& first)
{
    for (const QStringList& row : rows)
        if (!row.isEmpty() && row.first() == first)
            return row;
    return {};
}
