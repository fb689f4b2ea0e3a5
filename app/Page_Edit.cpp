// Page 2: the day editor for one day of the month plan.

#include "Unit_Dienstbogen.h"

#include "DialogSeam.h"
#include "EventHook.h"
#include "GermanFormat.h"
#include "GridCells.h"
#include "KeyCodes.h"
#include "PlanCellText.h"
#include "ToolBar.h"
#include "WaitCursor.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The identifier letter of each item of ComboBox_Kennung; "Ohne" stores none.
const QString KennungLetters[] = {QString(), QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("K"),
                                  QStringLiteral("U")};
// The position of "A" both in KennungLetters and in the item list of ComboBox_Kennung. Code on
// this page compares the combo box index with it to decide whether times, hours and activity
// apply, so the two lists and this constant must change together.
constexpr int KennungArbeit = 1;

// Maps a stored letter to its combo box index by searching KennungLetters, for example "K" gives
// 3. The comparison is exact, so the caller has to trim the cell text first.
int kennungIndex(const QString& trimmedLetter)
{
    // Starts at 1 because entry 0 is the empty string of "Ohne"; the bound 5 is the length of
    // KennungLetters and has to grow with it.
    for (int index = 1; index < 5; ++index)
        if (trimmedLetter == KennungLetters[index])
            return index;
    // An empty or unknown letter falls back to "Ohne".
    return 0;
}

// The hours as a number with a decimal comma; -1 for a text that is no number.
double hoursValue(const QString& text)
{
    // German rules make the comma the decimal sign, so "7,5" gives 7.5 whatever the system locale
    // is.
    QLocale german(QLocale::German, QLocale::Germany);
    // Without this option the point would pass as a thousands separator and "1.000" would be read
    // as 1000; with it such a text counts as no number.
    german.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // An empty text fails to convert as well, so it also gives -1.
    const double value = german.toDouble(text, &ok);
    return ok ? value : -1;
}

// Builds the editor's title from the day name, the day padded to two digits, the month name and
// the year padded to four. For 5 May 2014 the part after the day name has the form "05. Mai 2014",
// with the names taken from GermanFormat rather than from the system locale.
QString longDate(const QDate& date)
{
    return GermanFormat::longDayName(date) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')) + QStringLiteral(". ") +
           GermanFormat::longMonthName(date.month()) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Names a new control and puts it at a fixed position with a common height of 32. It returns the
// same pointer with its own type, so creation, placement and assignment to a member fit in one
// expression.
template <typename Control> Control* place(Control* control, const char* name, int x, int y, int width)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(x, y, width, 32);
    return control;
}

} // namespace

// Builds the page from top to bottom: title bar, scroll area with the input panel, button bar. The
// event hooks and signals are connected last, when the controls their handlers use exist.
void TForm_Dienstbogen::createEditPage()
{
    TabItem_Edit = makePage(TabControl1, QStringLiteral("TabItem_Edit"));
    QVBoxLayout* page = pageLayout(TabItem_Edit);

    ToolBar_Edit_Top = makeToolBar(TabItem_Edit, QStringLiteral("ToolBar_Edit_Top"), true);
    Label_Edit_Title =
        makeTitleLabel(ToolBar_Edit_Top, QStringLiteral("Label_Edit_Title"), QStringLiteral("15. Mai 2014"));
    toolBarLayout(ToolBar_Edit_Top)->addWidget(Label_Edit_Title, 1);
    page->addWidget(ToolBar_Edit_Top);

    VertScrollBox_Edit = new QScrollArea(TabItem_Edit);
    VertScrollBox_Edit->setObjectName(QStringLiteral("VertScrollBox_Edit"));
    VertScrollBox_Edit->setFrameShape(QFrame::NoFrame);
    // Lets the content widget follow the size of the scroll area, down to the minimum height set
    // below; under that height the area scrolls.
    VertScrollBox_Edit->setWidgetResizable(true);
    VertScrollBox_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(VertScrollBox_Edit);
    content->setObjectName(QStringLiteral("VertScrollBox_EditContent"));

    Panel_Edit = new QWidget(content);
    Panel_Edit->setObjectName(QStringLiteral("Panel_Edit"));
    // The x position of 32 is just a start value: TabControl1Resize replaces it and keeps y.
    Panel_Edit->setGeometry(32, 0, 241, 217);
    // The controls take the panel's font: set once before they exist, it costs nothing per control, while
    // setting it on a combo box afterwards makes Qt build the box's pop-up list at once.
    Panel_Edit->setFont(arialFont(14));
    // The panel can be scrolled into view when the on-screen keyboard leaves little room.
    content->setMinimumHeight(Panel_Edit->height());

    // The start values belong together: 08:00 to 16:00 matches the 8,0 hours entered below.
    Edit_VonZeit = place(new QTimeEdit(QTime(8, 0), Panel_Edit), "Edit_VonZeit", 22, 10, 65);
    Label_EditZeit = place(new QLabel(QStringLiteral("bis"), Panel_Edit), "Label_EditZeit", 104, 10, 33);
    Label_EditZeit->setAlignment(Qt::AlignCenter);
    Edit_BisZeit = place(new QTimeEdit(QTime(16, 0), Panel_Edit), "Edit_BisZeit", 152, 10, 65);
    // The format yields five characters per time. Saving joins two of them with a hyphen, and
    // EditPlanEntry relies on that fixed length when it splits the cell again.
    for (QTimeEdit* timeEdit : {Edit_VonZeit, Edit_BisZeit})
        timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    Label_EditStunden = place(new QLabel(QStringLiteral("Stunden:"), Panel_Edit), "Label_EditStunden", 66, 50, 73);
    Label_EditStunden->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit_Stunden = place(new QLineEdit(QStringLiteral("8,0"), Panel_Edit), "Edit_Stunden", 150, 50, 67);
    // This is a hint for on-screen keyboards and rejects nothing; the key filter and the check on
    // saving do that.
    Edit_Stunden->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    Edit_Taetigkeit = place(new QLineEdit(Panel_Edit), "Edit_Taetigkeit", 22, 90, 195);
    Edit_Taetigkeit->setPlaceholderText(QStringLiteral("Tätigkeit"));
    Edit_Bemerkung = place(new QLineEdit(Panel_Edit), "Edit_Bemerkung", 22, 130, 195);
    Edit_Bemerkung->setPlaceholderText(QStringLiteral("Bemerkung"));
    Label_Kennung = place(new QLabel(QStringLiteral("Kennung:"), Panel_Edit), "Label_Kennung", 20, 170, 85);
    ComboBox_Kennung = place(new QComboBox(Panel_Edit), "ComboBox_Kennung", 96, 170, 121);
    // The order must match KennungLetters, because saving uses the item's index to look up the
    // letter.
    ComboBox_Kennung->addItems({QStringLiteral("Ohne"), QStringLiteral("A - Arbeit"), QStringLiteral("F - Frei"),
                                QStringLiteral("K - Krank"), QStringLiteral("U - Urlaub")});
    // Set before the change signal is connected, so the handler does not run here. It need not:
    // new controls are enabled, which is the state that belongs to "A - Arbeit".
    ComboBox_Kennung->setCurrentIndex(KennungArbeit);

    // Each call links one pair, and each pair starts where the previous one ended, so together
    // they form a single chain in reading order.
    setTabOrder(Edit_VonZeit, Edit_BisZeit);
    setTabOrder(Edit_BisZeit, Edit_Stunden);
    setTabOrder(Edit_Stunden, Edit_Taetigkeit);
    setTabOrder(Edit_Taetigkeit, Edit_Bemerkung);
    setTabOrder(Edit_Bemerkung, ComboBox_Kennung);

    VertScrollBox_Edit->setWidget(content);
    // The stretch factor gives the scroll area the height that the two tool bars leave over.
    page->addWidget(VertScrollBox_Edit, 1);

    ToolBar_Edit_Bottom = makeToolBar(TabItem_Edit, QStringLiteral("ToolBar_Edit_Bottom"), false);
    btnCancelEdit = makeTextButton(ToolBar_Edit_Bottom, QStringLiteral("btnCancelEdit"), QStringLiteral("delete"),
                                   QStringLiteral("Abbrechen"));
    btnSaveEdit = makeTextButton(ToolBar_Edit_Bottom, QStringLiteral("btnSaveEdit"), QStringLiteral("done"),
                                 QStringLiteral("Speichern"));
    for (QToolButton* button : {btnCancelEdit, btnSaveEdit}) {
        toolBarLayout(ToolBar_Edit_Bottom)->addWidget(button);
        toolBarLayout(ToolBar_Edit_Bottom)->addSpacing(5);
    }
    toolBarLayout(ToolBar_Edit_Bottom)->addStretch(1);
    page->addWidget(ToolBar_Edit_Bottom);

    // The position in TabControl1 is the page number: EditPlanEntry opens this page as index 2, so
    // two pages must have been added before it.
    TabControl1->addWidget(TabItem_Edit);

    connect(ComboBox_Kennung, &QComboBox::currentIndexChanged, this,
            [this] { ComboBox_KennungChange(ComboBox_Kennung); });
    onClick(btnSaveEdit, [this] { btnSaveEditClick(btnSaveEdit); });
    onClick(btnCancelEdit, [this] { btnCancelEditClick(btnCancelEdit); });
    // Key presses are filtered before the line edit handles them. Key and character are passed to
    // Edit_StundenKeyDown by reference, and the handler rejects a key by clearing the character.
    // The original character is kept in typed so that a rejected character can be told from a key
    // that had none to begin with.
    EventHookGlobal::install(Edit_Stunden, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        quint16 key = virtualKey(keyEvent);
        const QChar typed = keyChar(keyEvent);
        QChar character = typed;
        Edit_StundenKeyDown(Edit_Stunden, key, character, keyEvent->modifiers());
        // A cancelled key press never reaches the edit.
        return !typed.isNull() && character.isNull();
    });
    // Watches the tab control for size changes to keep the panel centred. It returns false so that
    // the tab control still handles the event itself.
    EventHookGlobal::install(TabControl1, [this](QEvent* event) {
        if (event->type() == QEvent::Resize)
            TabControl1Resize(TabControl1);
        return false;
    });

    // The input method belongs to the application and outlives the form. Passing this as the
    // context object ends both connections when the form is destroyed.
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    connect(inputMethod, &QInputMethod::visibleChanged, this, [this, inputMethod] {
        if (inputMethod->isVisible())
            FormVirtualKeyboardShown(this, true, inputMethod->keyboardRectangle().toRect());
        else
            FormVirtualKeyboardHidden(this, false, inputMethod->keyboardRectangle().toRect());
    });
    // The keyboard can change its size while it is open, for example on rotation, so the height is
    // worked out again. Changes while it is hidden are ignored, as they would shrink the page for
    // nothing.
    connect(inputMethod, &QInputMethod::keyboardRectangleChanged, this, [this, inputMethod] {
        if (inputMethod->isVisible())
            FormVirtualKeyboardShown(this, true, inputMethod->keyboardRectangle().toRect());
    });
}

// Limits an edit to the given characters, in any number and order; an empty text is accepted too.
void TForm_Dienstbogen::setFilterChar(QLineEdit* edit, const QString& chars)
{
    // Escaping makes each character stand for itself inside the brackets. A hyphen is therefore no
    // range: "0-9" allows the three characters 0, - and 9, and a caller that wants all digits has
    // to list them.
    const QRegularExpression allowed(QLatin1Char('[') + QRegularExpression::escape(chars) + QStringLiteral("]*"));
    // The edit becomes the parent of the validator and deletes it along with itself, since
    // setValidator takes no ownership.
    edit->setValidator(new QRegularExpressionValidator(allowed, edit));
}

// Loads the selected plan row into the editor and opens it. FEditRow and FEditDate remember the
// target for btnSaveEditClick, so they must not change while the editor is open. Without a
// selected row or a valid date the current page stays.
void TForm_Dienstbogen::EditPlanEntry()
{
    FEditRow = selectedPlanRow();
    if (FEditRow == -1)
        return;
    FEditDate = planRowDate(FEditRow);
    if (!FEditDate.isValid())
        return;

    Label_Edit_Title->setText(longDate(FEditDate));

    const QString id = DayId(FEditDate);
    const QString kennung = Cells(StringGrid_Plan, 1, FEditRow).trimmed();
    // An empty letter in the grid has two meanings: the day has no entry yet, or its entry was
    // saved as "Ohne". The lookup by ID separates them, so a new day starts with "A - Arbeit"
    // while a stored "Ohne" is shown as such.
    ComboBox_Kennung->setCurrentIndex(PlanEntryExists(id) ? kennungIndex(kennung) : KennungArbeit);

    const QString workingTime = Cells(StringGrid_Plan, 2, FEditRow).trimmed();
    // A complete range such as "08:00-16:00" has 11 characters: the first five are the start,
    // position 5 is the hyphen and the five from position 6 are the end. A part that does not
    // parse leaves its edit unchanged.
    if (workingTime.size() == 11) {
        if (const QTime von = parseShortTime(workingTime.left(5)); von.isValid())
            Edit_VonZeit->setTime(von);
        if (const QTime bis = parseShortTime(workingTime.mid(6, 5)); bis.isValid())
            Edit_BisZeit->setTime(bis);
    }

    Edit_Stunden->setText(Cells(StringGrid_Plan, 3, FEditRow).trimmed());
    Edit_Taetigkeit->setText(Cells(StringGrid_Plan, 4, FEditRow).trimmed());
    Edit_Bemerkung->setText(Cells(StringGrid_Plan, 5, FEditRow).trimmed());

    TabControl1->setCurrentIndex(2);
    // Centres the panel for the current window width before the user sees it; the argument is not
    // used.
    TabControl1Resize(this);
}

// Times, hours and activity can be edited for "A - Arbeit" only, matching what btnSaveEditClick
// stores; the remark stays open for every identifier. Disabling clears nothing, so switching back
// to "A - Arbeit" brings the typed values back.
void TForm_Dienstbogen::ComboBox_KennungChange(QObject*)
{
    const bool arbeit = ComboBox_Kennung->currentIndex() == KennungArbeit;
    for (QWidget* control : {static_cast<QWidget*>(Edit_VonZeit), static_cast<QWidget*>(Edit_BisZeit),
                             static_cast<QWidget*>(Label_EditZeit), static_cast<QWidget*>(Label_EditStunden),
                             static_cast<QWidget*>(Edit_Stunden), static_cast<QWidget*>(Edit_Taetigkeit)})
        control->setEnabled(arbeit);
}

void TForm_Dienstbogen::Edit_StundenKeyDown(QObject*, quint16& Key, QChar& KeyChar, Qt::KeyboardModifiers)
{
    // Keys without a character, such as the arrow keys, pass. Of the others only digits and the
    // comma do, which keeps out the point as a decimal sign.
    if (KeyChar.isNull() || (KeyChar >= QLatin1Char('0') && KeyChar <= QLatin1Char('9')) || KeyChar == QLatin1Char(','))
        return;
    Key = 0;
    // The event hook reads this cleared character as the sign to drop the key press.
    KeyChar = QChar();
}

// Checks the input, writes it to the database and then copies the same values into the plan's row,
// so the month need not be loaded again.
void TForm_Dienstbogen::btnSaveEditClick(QObject*)
{
    const int index = ComboBox_Kennung->currentIndex();
    const bool arbeit = index == KennungArbeit;
    // Pasted text does not pass the key filter, so the whole text is checked again here. For other
    // identifiers the hours are not stored and need no check. The return comes before any write
    // and leaves the editor open for a correction.
    if (arbeit && hoursValue(Edit_Stunden->text()) == -1) {
        ShowMessage(QStringLiteral("Bei Stunden sind nur Zahlen und Komma erlaubt!"));
        return;
    }

    try {
        // Leaving the try block destroys this object before the handler runs, so it is gone when
        // the error message appears.
        WaitCursor busy;
        PlanEntryValues values;
        values.ID = DayId(FEditDate);
        values.Datum = FEditDate;
        values.Kennung = KennungLetters[index];
        // For identifiers other than "A" the controls may still hold old input. Midnight and empty
        // texts are stored instead, so a day off carries no leftover working time.
        values.VonZeit = arbeit ? Edit_VonZeit->time() : QTime(0, 0);
        values.BisZeit = arbeit ? Edit_BisZeit->time() : QTime(0, 0);
        values.Stunden = arbeit ? Edit_Stunden->text() : QString();
        values.Taetigkeit = arbeit ? Edit_Taetigkeit->text() : QString();
        values.Bemerkung = Edit_Bemerkung->text();
        // The ID is derived from the date, so a day has one entry to look up: an existing one is
        // overwritten, otherwise a new one is added.
        if (PlanEntryExists(values.ID))
            database().updateEntry(values);
        else
            database().insertEntry(values);

        // Reached only when the database call did not throw, so the grid does not show values that
        // failed to be stored.
        UpdateBracket bracket(StringGrid_Plan);
        SetCell(StringGrid_Plan, 1, FEditRow, values.Kennung);
        // Uses the displayed texts, which gives for example "08:00-16:00", the form EditPlanEntry
        // splits when the day is opened again.
        SetCell(StringGrid_Plan, 2, FEditRow,
                arbeit ? Edit_VonZeit->text() + QLatin1Char('-') + Edit_BisZeit->text() : QString());
        SetCell(StringGrid_Plan, 3, FEditRow, values.Stunden);
        SetCell(StringGrid_Plan, 4, FEditRow, values.Taetigkeit);
        SetCell(StringGrid_Plan, 5, FEditRow, values.Bemerkung);
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }

    TabControl1->setCurrentIndex(1);
}

// Returns to the plan without touching database or grid. The input stays in the controls until
// EditPlanEntry fills them again.
void TForm_Dienstbogen::btnCancelEditClick(QObject*)
{
    TabControl1->setCurrentIndex(1);
}

void TForm_Dienstbogen::TabControl1Resize(QObject*)
{
    // Centred in the whole window, frame included, as the positions of the plan's pop-up are.
    const int x = qFloor(frameGeometry().width() / 2.0 - Panel_Edit->width() / 2.0);
    // With a window width of 400 and the panel's 241 this gives 200 - 120.5 = 79.5, rounded down
    // to 79. A window narrower than the panel gives a negative x, which cuts off both sides about
    // equally.
    Panel_Edit->move(x, Panel_Edit->y());
}

// Shrinks the scroll area to the space above the keyboard, so the panel can be scrolled instead of
// being covered.
void TForm_Dienstbogen::FormVirtualKeyboardShown(QObject*, bool, const QRect& Bounds)
{
    FIsKeyboardShow = true;
    // A window height of 800, a keyboard of 300 and a top bar of 48 leave 452. The lower limit of
    // 40 keeps a strip usable when the keyboard takes nearly everything, and prevents a negative
    // height.
    const int height = std::max(40, frameGeometry().height() - Bounds.height() - ToolBar_Edit_Top->height());
    VertScrollBox_Edit->setFixedHeight(height);
    // Keeps the shortened area directly below the title bar; the spare height then lies beneath
    // it.
    TabItem_Edit->layout()->setAlignment(VertScrollBox_Edit, Qt::AlignTop);
}

// Undoes each step of FormVirtualKeyboardShown. The fixed height had set both minimum and maximum,
// so both must be released, and the alignment must be cleared for the area to fill its space
// again.
void TForm_Dienstbogen::FormVirtualKeyboardHidden(QObject*, bool, const QRect&)
{
    FIsKeyboardShow = false;
    VertScrollBox_Edit->setMinimumHeight(0);
    VertScrollBox_Edit->setMaximumHeight(QWIDGETSIZE_MAX);
    TabItem_Edit->layout()->setAlignment(VertScrollBox_Edit, Qt::Alignment());
}
