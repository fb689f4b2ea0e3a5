#pragma once

// A main window on a fresh home folder: each test gets its own documents folder and database.

#include "GridCells.h"
#include "ScriptedDialogs.h"
#include "Unit_Dienstbogen.h"

#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class FormFixture
{
public:
    FormFixture()
    {
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DOCUMENTS_DIR");
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    }

    QString documents() const { return home.filePath(QStringLiteral("Documents")); }

    TForm_Dienstbogen& open()
    {
        form = std::make_unique<TForm_Dienstbogen>();
        form->show();
        return *form;
    }

    // Stores an entry the way the editor does.
    void store(const QDate& date, const QString& kennung, const QString& remark = QString(),
               const QString& stunden = QStringLiteral("8,5"), const QString& taetigkeit = QStringLiteral("Büro"))
    {
        PlanEntryValues v;
        v.ID = date.toString(QStringLiteral("ddMMyyyy"));
        v.Datum = date;
        v.Kennung = kennung;
        v.VonZeit = QTime(8, 0);
        v.BisZeit = QTime(16, 30);
        v.Stunden = stunden;
        v.Taetigkeit = taetigkeit;
        v.Bemerkung = remark;
        form->database().insertEntry(v);
    }

    void showMonth(int year, int month)
    {
        PlanYear = year;
        PlanMonth = month;
        if (form->TabControl1->currentIndex() == 1)
            form->ShowPlanMonth();
        else
            form->TabControl1->setCurrentIndex(1);
    }

    QString planCell(int col, int row) const { return Cells(form->StringGrid_Plan, col, row); }

    QTemporaryDir home;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm_Dienstbogen> form;
};
