#include "FirstPaintChild.h"

#include "WindowPaint.h"
#include "app/MainWindow.h"
#include "app/QtDialogs.h"
#include "app/session/DienstbogenApplication.h"
#include "app/widgets/ToolBar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const ChildOption = "--first-paint";

// The window's name on the child's command line.
struct Kind
{
    FirstPaintWindow window;
    const char* name;
};
constexpr Kind Kinds[] = {{FirstPaintWindow::Program, "program"},
                          {FirstPaintWindow::EmptyMainWindow, "empty"},
                          {FirstPaintWindow::TextMainWindow, "text"}};

// Appended to a name: the window is built, painted and closed once before the run that counts, which then
// shows what a start costs once everything loaded on first use is loaded.
const char* const AgainSuffix = "-again";

double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

Q_NEVER_INLINE std::unique_ptr<QMainWindow> buildAndPaint(FirstPaintWindow kind, DialogSeam& dialogs)
{
    std::unique_ptr<QMainWindow> window;
    if (kind == FirstPaintWindow::Program) {
        window = std::make_unique<MainWindow>(dialogs);
    } else {
        window = std::make_unique<QMainWindow>();
        window->resize(774, 563);
        if (kind == FirstPaintWindow::TextMainWindow) {
            auto* line = new QLabel(QStringLiteral("Dienstbogen"), window.get());
            line->setFont(arialFont(24));
            window->setCentralWidget(line);
        }
    }
    window->show();
    waitForPaint(window.get());
    return window;
}

// Everything from the window's construction to its first paint, timed into ms; a callgrind run counts this
// function alone (--toggle-collect='*constructAndPaint*'). The window stays open until the process ends.
Q_NEVER_INLINE std::unique_ptr<QMainWindow> constructAndPaint(FirstPaintWindow kind, DialogSeam& dialogs, double& ms)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QMainWindow> window = buildAndPaint(kind, dialogs);
    ms = timer.nsecsElapsed() / 1e6;
    return window;
}

} // namespace

bool isFirstPaintChild(int argc, char** argv)
{
    return argc == 3 && std::strcmp(argv[1], ChildOption) == 0;
}

int runFirstPaintChild(int argc, char** argv)
{
    QByteArray name(argv[2]);
    const bool again = name.endsWith(AgainSuffix);
    if (again)
        name.chop(int(std::strlen(AgainSuffix)));
    const Kind* kind = std::find_if(std::begin(Kinds), std::end(Kinds), [&](const Kind& k) { return name == k.name; });
    if (kind == std::end(Kinds)) {
        std::fprintf(stderr, "Unbekanntes Fenster: %s\n", argv[2]);
        return 2;
    }
    DienstbogenApplication app(argc, argv);
    // The program's own dialogs: a start that fails shows its message as the program would.
    QtDialogs dialogs;
    app.setDialogs(&dialogs);
    if (again)
        buildAndPaint(kind->window, dialogs);
    double ms = 0;
    const std::unique_ptr<QMainWindow> shown = constructAndPaint(kind->window, dialogs, ms);
    std::printf("%.3f %.0f\n", ms, residentKiB());
    app.setDialogs(nullptr);
    return 0;
}

FirstPaintRun firstPaintInChild(FirstPaintWindow window)
{
    const Kind* kind =
        std::find_if(std::begin(Kinds), std::end(Kinds), [&](const Kind& k) { return k.window == window; });
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChildOption), QString::fromLatin1(kind->name)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "Kindprozess für den Start fehlgeschlagen\n");
        return {};
    }
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return {};
    return {fields[0].toDouble(), fields[1].toDouble()};
}
