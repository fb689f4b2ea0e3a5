#pragma once

// A session on a fresh home folder: each test gets its own documents folder, database and setup file,
// and answers the session's dialogs from a script.

#include "EntryValues.h"
#include "PinnedClock.h"
#include "ScriptedDialogs.h"
#include "TestDocumentsFolder.h"
#include "TestSettings.h"
#include "app/session/Session.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The day every test runs on unless it pins another: a Wednesday in a month that begins on a plain Tuesday.
inline const QDate TestToday(2026, 9, 16);

// A home folder of the test's own, so that the documents folder and its files are fresh, and the program's
// clock on the test's day. HOME points there too, for what Qt keeps in a home folder.
class TestHome
{
public:
    TestHome()
    {
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DOCUMENTS_DIR");
        qputenv("XDG_CONFIG_HOME", config().toUtf8());
        keepSettingsIn(config());
    }

    QString config() const { return home.filePath(QStringLiteral(".config")); }

    QString documents() const { return home.filePath(QStringLiteral("Documents")); }

    QTemporaryDir home;
    TestDocumentsFolder documentsFolder{documents()};
    PinnedClock clock{TestToday};
};

class TestSession : public TestHome
{
public:
    // Opens the session: database and setup file in the documents folder, month cursor on today.
    Session& open()
    {
        session = std::make_unique<Session>(dialogs);
        return *session;
    }

    // Stores an entry the way the editor does.
    void store(const QDate& date, const QString& kennung, const QString& remark = QString(),
               const QString& stunden = QStringLiteral("8,5"), const QString& taetigkeit = QStringLiteral("Büro"))
    {
        session->database().saveEntry(entryValues(date, kennung, remark, stunden, taetigkeit));
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<Session> session;
};

// The child of that objectName; the test fails when there is none.
template <typename T> T* child(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}
