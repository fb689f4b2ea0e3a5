// The documents folder is the one the system names, byte for byte, or none: a name Qt cannot carry unchanged
// (not UTF-8) and a missing home folder are refused with a message, and no other folder is made instead.

#include "storage/DataPaths.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>

namespace {

// The names in a folder, as the system gives them.
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool writeRaw(const QByteArray& path, const QByteArray& content)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(content.constData(), 1, size_t(content.size()), file) == size_t(content.size());
    return std::fclose(file) == 0 && written;
}

// Sets or (for a null value) unsets an environment variable.
void setEnvironment(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QString notUtf8(const QByteArray& name, const QString& where)
{
    return QStringLiteral("Der Dokumentenordner kann nicht bestimmt werden: der Name \"%1\" in %2 ist kein gültiges "
                          "UTF-8. Dienstbogen legt keinen anderen Ordner an; benennen Sie den Ordner um.")
        .arg(QFile::decodeName(name), where);
}

} // namespace

class TestDocumentsFolder : public QObject
{
    Q_OBJECT

private slots:
    void folderNameIsTakenAsTheSystemGivesIt_data()
    {
        QTest::addColumn<QByteArray>("home");     // HOME; null when unset
        QTest::addColumn<QByteArray>("config");   // XDG_CONFIG_HOME; null when unset
        QTest::addColumn<QByteArray>("userDirs"); // the value of XDG_DOCUMENTS_DIR in user-dirs.dirs; null: no file
        QTest::addColumn<QByteArray>("folder");   // the documents folder it names; null when refused
        QTest::addColumn<QString>("message");     // the refusal

        const QByteArray root = QFile::encodeName(m_root.path());
        QTest::newRow("umlaut in the folder's name")
            << root + "/a" << root + "/a/.config" << QByteArray("$HOME/Eigene Dokumente \xc3\x9c")
            << root + "/a/Eigene Dokumente \xc3\x9c" << QString();
        QTest::newRow("byte 0xFF in the folder's name")
            << root + "/b" << root + "/b/.config" << QByteArray("$HOME/Dok\xffumente") << QByteArray()
            << notUtf8("$HOME/Dok\xffumente", QFile::decodeName(root) + QStringLiteral("/b/.config/user-dirs.dirs"));
        QTest::newRow("byte 0xFF in HOME") << root + "/c\xff" << root + "/c-config" << QByteArray() << QByteArray()
                                           << notUtf8(root + "/c\xff", QStringLiteral("der Umgebungsvariablen HOME"));
        QTest::newRow("byte 0xFF in XDG_CONFIG_HOME")
            << root + "/d" << root + "/d/.config\xff" << QByteArray("$HOME/Eigene") << QByteArray()
            << notUtf8(root + "/d/.config\xff", QStringLiteral("der Umgebungsvariablen XDG_CONFIG_HOME"));
        QTest::newRow("HOME unset") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                    << QStringLiteral("Der Dokumentenordner kann nicht bestimmt werden: die "
                                                      "Umgebungsvariable HOME ist nicht gesetzt.");
    }
    void folderNameIsTakenAsTheSystemGivesIt()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, userDirs);
        QFETCH(QByteArray, folder);
        QFETCH(QString, message);
        if (home.isNull() && QFileInfo::exists(QStringLiteral("/Documents")))
            QSKIP("this machine has a /Documents folder");
        if (!home.isNull())
            QCOMPARE(::mkdir(home.constData(), 0700), 0);
        if (!config.isNull())
            QCOMPARE(::mkdir(config.constData(), 0700), 0);
        if (!userDirs.isNull())
            QVERIFY(writeRaw(config + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + userDirs + "\"\n"));
        setEnvironment("HOME", home);
        setEnvironment("XDG_CONFIG_HOME", config);
        const QList<QByteArray> before = namesIn(home);

        QString thrown;
        QString named;
        try {
            named = DataPaths::documentsFolder();
        } catch (const std::exception& error) {
            thrown = QString::fromUtf8(error.what());
        }

        QCOMPARE(thrown, message);
        if (folder.isNull()) {
            // Refused, and no folder made in its place.
            QCOMPARE(named, QString());
            QCOMPARE(namesIn(home), before);
            if (home.isNull())
                QVERIFY(!QFileInfo::exists(QStringLiteral("/Documents")));
        } else {
            QCOMPARE(QFile::encodeName(named), folder);
            QVERIFY(QFileInfo(named).isDir());
        }
    }

    // QTemporaryDir cannot remove names that are not UTF-8.
    void cleanupTestCase()
    {
        ::nftw(
            QFile::encodeName(m_root.path()).constData(),
            [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16, FTW_DEPTH | FTW_PHYS);
    }

private:
    QTemporaryDir m_root;
};

QTEST_GUILESS_MAIN(TestDocumentsFolder)
#include "test_documents_folder.moc"
