/*
 * Builds the settings page as one scrolling column of a check box and four editors that work on
 * the session's database. The constructor also links the editors, so that a change in one reloads
 * another that depends on it. enter() brings every part up to date with the store. The check box
 * has no save button: each toggle is written at once and taken back if the write fails.
 */
#include "AccountSettingsPage.h"

#include "AccountBookingEditor.h"
#include "PersonalDetailsEditor.h"
#include "StartOfUseEditor.h"
#include "WorkModelEditor.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/ToolBar.h"
#include "storage/StoredSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

AccountSettingsPage::AccountSettingsPage(Session& session, QWidget* parent)
    : Page(session, QStringLiteral("TabItem_Account"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    QWidget* top = makeToolBar(this, QStringLiteral("ToolBar_Account_Top"), true);
    m_title = makeTitleLabel(top, QStringLiteral("Label_Account_Title"), QStringLiteral("Arbeitszeit und Urlaub"));
    toolBarLayout(top)->addWidget(m_title, 1);
    page->addWidget(top);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("VertScrollBox_Account"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area fit the content to its own width. Otherwise the content would keep its
    // own size and, without a horizontal bar, could be cut off.
    m_scrollBox->setWidgetResizable(true);
    // The content follows the width; only the height scrolls.
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(m_scrollBox);
    // Set on the container, the font passes to the child widgets that set none of their own.
    content->setFont(arialFont(14));
    auto* column = new QVBoxLayout(content);

    m_lawCheck = new QCheckBox(QStringLiteral("Arbeitszeitgesetz prüfen"), content);
    m_lawCheck->setObjectName(QStringLiteral("cbAccount_Arbeitszeitgesetz"));
    m_lawCheck->setAccessibleName(m_lawCheck->text());
    column->addWidget(m_lawCheck);

    m_workModel = new WorkModelEditor(session.database(), session.dialogs(), content);
    column->addWidget(m_workModel);
    m_startOfUse = new StartOfUseEditor(session.database(), session.dialogs(), content);
    column->addWidget(m_startOfUse);
    m_bookings = new AccountBookingEditor(session.database(), session.dialogs(), content);
    column->addWidget(m_bookings);
    // The start of use follows the first version and the bookings; its bookings show in the list.
    connect(m_workModel, &WorkModelEditor::recordsChanged, m_startOfUse, &StartOfUseEditor::reload);
    // This connection and the next run in opposite directions. A reload must therefore not emit
    // the signal for changed records or bookings, or the two editors would reload each other
    // without end.
    connect(m_bookings, &AccountBookingEditor::recordsChanged, m_startOfUse, &StartOfUseEditor::reload);
    connect(m_startOfUse, &StartOfUseEditor::bookingsChanged, m_bookings, &AccountBookingEditor::reload);
    m_personalDetails = new PersonalDetailsEditor(session.database(), session.dialogs(), content);
    column->addWidget(m_personalDetails);
    // Takes up spare height, so the editors stay together at the top of a tall window.
    column->addStretch(1);
    // The scroll area takes ownership of the content here; its layout has to be set before this
    // call for the content to show.
    m_scrollBox->setWidget(content);
    page->addWidget(m_scrollBox, 1);

    QWidget* bottom = makeToolBar(this, QStringLiteral("ToolBar_Account_Bottom"), false);
    m_closeButton = makeTextButton(bottom, QStringLiteral("ButtonAccountClose"), QStringLiteral("back"),
                                   QStringLiteral("Einstellungen"));
    m_closeButton->setAccessibleName(m_closeButton->text());
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(m_closeButton);
    toolBarLayout(bottom)->addStretch(1);
    page->addWidget(bottom);

    // toggled also fires when code changes the box, which is why enter() and saveLawCheck block
    // its signals around setChecked.
    connect(m_lawCheck, &QCheckBox::toggled, this, &AccountSettingsPage::saveLawCheck);
    onClick(m_closeButton, [this] { emit pageRequested(PageId::Setup); });
}

void AccountSettingsPage::enter()
{
    {
        // Without the blocker, showing a stored value that differs from the box would save it
        // straight back. The block ends before the editors reload.
        const QSignalBlocker quiet(m_lawCheck);
        // If the setting cannot be read, the message shows, the box keeps its state and the
        // editors below still load.
        runAction(
            session().dialogs(), [&] { m_lawCheck->setChecked(readLawCheckEnabled(session().database())); },
            FailureText::AsThrown);
    }
    m_workModel->reload();
    m_startOfUse->reload();
    m_bookings->reload();
    m_personalDetails->reload();
    m_workModel->focusList();
}

void AccountSettingsPage::saveLawCheck(bool enabled)
{
    // A true result means the setting was stored and the box already shows it.
    if (runAction(
            session().dialogs(), [&] { saveLawCheckEnabled(session().database(), enabled); }, FailureText::AsThrown))
        return;
    // The box has already changed, so the opposite of enabled is its former state: a failed tick
    // with enabled = true clears it again. The blocker keeps this from starting another save.
    const QSignalBlocker quiet(m_lawCheck);
    m_lawCheck->setChecked(!enabled);
}
