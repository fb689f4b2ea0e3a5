/*
 * Makes the widgets a page's tool bars are built from and loads the icons and pictures they show.
 * A bar is set up first, with its row layout; buttons are then created as its children and added
 * to that row in a separate step, since creating one does not place it. Icons and pictures each
 * have their own cache, and both loaders register the icon resources before they read. Widgets
 * belong to the Qt parent they are given, so the returned pointers own nothing.
 */
#include "ToolBar.h"

#include "IconImages.h"
#include "KeyboardButton.h"
#include "core/PlanColors.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmapCache>
#include <QToolButton>
#include <QVBoxLayout>

// The icons are compiled into a static library, whose resources must be registered by hand.
static void registerIconResources()
{
    // The macro declares a function at global scope, so this call cannot move into a namespace.
    Q_INIT_RESOURCE(resources);
}

static void registerIconResourcesOnce()
{
    // A local static is initialised on the first call only; the comma runs the registration and
    // yields the value to store.
    static const bool registered = (registerIconResources(), true);
    Q_UNUSED(registered);
}

QIcon projectIcon(const QString& name)
{
    registerIconResourcesOnce();
    // Reading an SVG icon parses the whole file; the pages ask for the same few icons many times.
    static QHash<QString, QIcon> icons;
    // Whatever the first load returns is kept under the name for the rest of the run.
    auto it = icons.find(name);
    if (it == icons.end())
        it = icons.insert(name, iconFromResources(name));
    return *it;
}

QPixmap projectPicture(const QString& name, int size)
{
    registerIconResourcesOnce();
    // Drawn as the icon engine draws an icon's pixmap, at the screens' pixel ratio.
    const qreal ratio = qApp->devicePixelRatio();
    // Size and ratio are both in the key, so one picture at two sizes or on a changed screen setup
    // gets an entry for each. The cache may drop entries at its limit; the picture is then drawn
    // again.
    const QString key = QStringLiteral("dienstbogen-picture-%1-%2-%3").arg(name).arg(size).arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(imageFromResources(name, qRound(size * ratio)));
    // Size 20 at ratio 1.5 is drawn as 30 x 30 pixels; the ratio makes it count as 20 x 20 in
    // layouts. It has to be set before the insert, because a later hit returns the stored picture
    // as it is.
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

QFont arialFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

QVBoxLayout* pageLayout(QWidget* page)
{
    // The cast is unchecked: the page's layout must be a QVBoxLayout.
    return static_cast<QVBoxLayout*>(page->layout());
}

BackNowToolBar makeBackNowToolBar(QWidget* parent, const QString& barName, const QString& closeName,
                                  const QString& nowName)
{
    BackNowToolBar bottom;
    bottom.bar = makeToolBar(parent, barName, false);
    bottom.close = makeBackButton(bottom.bar, closeName);
    bottom.now = makeIconButton(bottom.bar, nowName, QStringLiteral("arrow-up"), QStringLiteral("Aktueller Monat"));
    QHBoxLayout* row = toolBarLayout(bottom.bar);
    row->addSpacing(5);
    row->addWidget(bottom.close);
    row->addSpacing(5);
    row->addWidget(bottom.now);
    // The stretch takes the remaining width and keeps the buttons at the left: with no margins or
    // spacing of the layout's own, the back button spans 5 to 105 and the now button 110 to 158.
    row->addStretch(1);
    return bottom;
}

QWidget* makeToolBar(QWidget* parent, const QString& name, bool tinted)
{
    auto* bar = new QWidget(parent);
    setUpToolBar(bar, name, tinted);
    return bar;
}

void setUpToolBar(QWidget* bar, const QString& name, bool tinted)
{
    bar->setObjectName(name);
    bar->setFixedHeight(48);
    if (tinted) {
        // A plain child widget does not paint its window colour by itself; without this the tint
        // would not show.
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(PlanColors::ToolBarTint));
        // The tint stays whatever the system's palette, so the text on it gets a colour chosen for the tint.
        const QColor text = QColor::fromRgba(PlanColors::textOn(PlanColors::ToolBarTint));
        // Labels and buttons draw with different roles, and the bar's children inherit its
        // palette. No colour group is named, so the colour holds for disabled text too.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, text);
        bar->setPalette(palette);
    }
    // The layout installs itself on the bar, which must not have one yet; toolBarLayout relies on
    // its being a QHBoxLayout.
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QHBoxLayout* toolBarLayout(QWidget* toolBar)
{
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
    button->setIcon(projectIcon(iconName));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    makeKeyboardButton(button);
    return button;
}

namespace {
QToolButton* makeLabelledButton(QWidget* parent, const QString& name, const QString& iconName, const QString& text,
                                int width)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(width, 48);
    button->setAutoRaise(true);
    button->setText(text);
    button->setIcon(projectIcon(iconName));
    button->setIconSize(QSize(20, 20));
    // Tool buttons show only their icon by default; the text needs this style.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    makeKeyboardButton(button);
    return button;
}
} // namespace

QToolButton* makeBackButton(QWidget* parent, const QString& name)
{
    return makeLabelledButton(parent, name, QStringLiteral("back"), QStringLiteral("Startseite"), 100);
}

QToolButton* makeTextButton(QWidget* parent, const QString& name, const QString& iconName, const QString& text)
{
    return makeLabelledButton(parent, name, iconName, text, 120);
}

void triggerOnClick(QAbstractButton* button, QAction* action)
{
    // enabledChanged reports later changes only, so the present state is copied first. The button
    // keeps its own text, icon and tooltip. Call this once for a pair: a second call would connect
    // again and trigger the action twice per click.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
}
