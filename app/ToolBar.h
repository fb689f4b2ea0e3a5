#pragma once

// Building blocks shared by the pages: tool bars, title labels and tool-bar buttons.

#include <QFont>
#include <QIcon>
#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

// The project's icon of that name (app/icons/<name>.svg). Each icon is read once per run and then shared.
QIcon projectIcon(const QString& name);

// Arial at a size in device-independent pixels.
QFont arialFont(int pixelSize);

// A tool bar 48 pixels high; a top tool bar carries the tint, a bottom one does not.
QWidget* makeToolBar(QWidget* parent, const QString& name, bool tinted);
QHBoxLayout* toolBarLayout(QWidget* toolBar);

// A page title: Arial 16, centred, one line.
QLabel* makeTitleLabel(QWidget* parent, const QString& name, const QString& text);

// A 48 x 48 icon button; the tooltip is also its accessible name.
QToolButton* makeIconButton(QWidget* parent, const QString& name, const QString& iconName, const QString& toolTip);

// A 100 x 48 back button with the text "Startseite".
QToolButton* makeBackButton(QWidget* parent, const QString& name);

// A 120 x 48 tool-bar button with an icon and its text beside it ("Speichern", "Abbrechen").
QToolButton* makeTextButton(QWidget* parent, const QString& name, const QString& iconName, const QString& text);
