#pragma once

// The main window on a fresh home folder: each test gets its own documents folder and database, and answers
// the window's dialogs from a script.

#include "TestSession.h"
#include "app/MainWindow.h"

#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class FormFixture : public TestHome
{
public:
    MainWindow& open()
    {
        form = std::make_unique<MainWindow>(dialogs);
        form->show();
        return *form;
    }

    // Stores an entry the way the editor does.
    void store(const QDate& date, const QString& kennung, const QString& remark = QString())
    {
        form->session().database().saveEntry(entryValues(date, kennung, remark));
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

    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
};
