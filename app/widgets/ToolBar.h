#pragma once

// Building blocks shared by the pages: tool bars, title labels and tool-bar buttons.

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QAbstractButton;
class QAction;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

// The project's icon of that name (app/icons/<name>.svg). Each icon is read once per run and then shared.
QIcon projectIcon(const QString& name);

// The same picture as a pixmap of size x size device-independent pixels, drawn straight from the SVG: without
// the icon engine, which is a plug-in loaded on first use. Drawn pictures are kept in the pixmap cache.
QPixmap projectPicture(const QString& name, int size);

// Arial at a size in device-independent pixels.
QFont arialFont(int pixelSize);

// The column layout of a page, without margins or spacing (set up by Page).
QVBoxLayout* pageLayout(QWidget* page);

// A tool bar 48 pixels high; a top tool bar carries the tint, a bottom one does not.
QWidget* makeToolBar(QWidget* parent, const QString& name, bool tinted);
// Gives a widget of its own the size, tint and row layout of a tool bar.
void setUpToolBar(QWidget* bar, const QString& name, bool tinted);
QHBoxLayout* toolBarLayout(QWidget* toolBar);

// A page title: Arial 16, centred, one line.
QLabel* makeTitleLabel(QWidget* parent, const QString& name, const QString& text);

// The bottom tool bar of the overview and the report: "Startseite", then the now button.
struct BackNowToolBar
{
    QWidget* bar;
    QToolButton* close;
    QToolButton* now;
};
BackNowToolBar makeBackNowToolBar(QWidget* parent, const QString& barName, const QString& closeName,
                                  const QString& nowName);

// The button triggers the action on every click and is enabled exactly while the action is.
void triggerOnClick(QAbstractButton* button, QAction* action);

// A 48 x 48 icon button; the tooltip is also its accessible name.
QToolButton* makeIconButton(QWidget* parent, const QString& name, const QString& iconName, const QString& toolTip);

// A 100 x 48 back button with the text "Startseite".
QToolButton* makeBackButton(QWidget* parent, const QString& name);

// A 120 x 48 tool-bar button with an icon and its text beside it ("Speichern", "Abbrechen").
QToolButton* makeTextButton(QWidget* parent, const QString& name, const QString& iconName, const QString& text);
