/*
 * Builds the tool bars, titles and buttons of the pages with fixed sizes and a common look. Each
 * widget belongs to the parent passed in, which deletes it, and carries the given object name. A
 * page first makes a bar and then fills it through the bar's layout; the buttons are as high as
 * the bar.
 */
#include "ToolBar.h"

#include "Unit_Var.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

QFont arialFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

QWidget* makeToolBar(QWidget* parent, const QString& name, bool tinted)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setFixedHeight(48);
    if (tinted) {
        // A plain child widget does not paint its palette's window colour by itself; without this
        // the tint would not show.
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(PlanColors::ToolBarTint));
        bar->setPalette(palette);
    }
    // Constructing the layout with the bar also installs it there, which toolBarLayout relies on.
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return bar;
}

QHBoxLayout* toolBarLayout(QWidget* toolBar)
{
    // The cast is unchecked, so pass only bars from makeToolBar.
    return static_cast<QHBoxLayout*>(toolBar->layout());
}

QLabel* makeTitleLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(arialFont(16));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    return label;
}

QToolButton* makeIconButton(QWidget* parent, const QString& name, const QString& iconName, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(48, 48);
    button->setAutoRaise(true);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(iconName)));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    // A click leaves the keyboard focus where it was, and Tab skips the button.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* makeBackButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(100, 48);
    button->setAutoRaise(true);
    button->setText(QStringLiteral("Startseite"));
    button->setIcon(QIcon(QStringLiteral(":/icons/back.svg")));
    button->setIconSize(QSize(20, 20));
    // A tool button shows only its icon by default, which would hide the text.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
