#pragma once

// The main window on a fresh home folder: each test gets its own documents folder and database, and answers
// the window's dialogs from a script.

#include "PlanDatabase.h"
#include "ScriptedDialogs.h"
#include "Unit_Dienstbogen.h"

#include <QAbstractItemView>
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
        form = std::make_unique<TForm_Dienstbogen>(dialogs);
        form->show();
        return *form;
    }

    // Stores an entry the way the editor does.
    void store(const QDate& date, const QString& kennung, const QString& remark = QString())
    {
        PlanEntryValues v;
        v.ID = date.toString(QStringLiteral("ddMMyyyy"));
        v.Datum = date;
        v.Kennung = kennung;
        v.VonZeit = QTime(8, 0);
        v.BisZeit = QTime(16, 30);
        v.Stunden = QStringLiteral("8,5");
        v.Taetigkeit = QStringLiteral("Büro");
        v.Bemerkung = remark;
        form->session().database().insertEntry(v);
    }

    // The widget of that objectName; the test stops when there is none.
    template <typename T = QWidget> T* find(const char* name) const
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // The text a grid shows in a cell.
    QString cell(const char* grid, int col, int row) const
    {
        const QAbstractItemModel* model = find<QAbstractItemView>(grid)->model();
        return model->index(row, col).data().toString();
    }

    QTemporaryDir home;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm_Dienstbogen> form;
};
