#include "EditPage.h"

#include "DayId.h"
#include "DialogSeam.h"
#include "ErrorReport.h"
#include "GermanFormat.h"
#include "PlanEntries.h"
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
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>
#include <exception>
#include <limits>

namespace {

// The identifier letter of each item of ComboBox_Kennung; "Ohne" stores none.
const QString KennungLetters[] = {QString(), QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("K"),
                                  QStringLiteral("U")};
constexpr int KennungArbeit = 1;

// The letter an item stores: none for "Ohne", and none while no item is chosen (index -1).
QString kennungLetter(int index)
{
    return index > 0 && index < int(std::size(KennungLetters)) ? KennungLetters[index] : QString();
}

int kennungIndex(const QString& trimmedLetter)
{
    for (int index = 1; index < 5; ++index)
        if (trimmedLetter == KennungLetters[index])
            return index;
    return 0;
}

// The hours as a number with a decimal comma; -1 for a text that is no number.
double hoursValue(const QString& text)
{
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = german.toDouble(text, &ok);
    return ok ? value : -1;
}

// "Donnerstag 15. Mai 2014"
QString longDate(const QDate& date)
{
    return GermanFormat::longDayName(date) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')) + QStringLiteral(". ") +
           GermanFormat::longMonthName(date.month()) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Only the given characters can be typed or pasted into the edit; any other key press leaves the text as it is.
void setFilterChar(QLineEdit* edit, const QString& chars)
{
    const QRegularExpression allowed(QLatin1Char('[') + QRegularExpression::escape(chars) + QStringLiteral("]*"));
    edit->setValidator(new QRegularExpressionValidator(allowed, edit));
}

template <typename Control> Control* place(Control* control, const char* name, int x, int y, int width)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(x, y, width, 32);
    return control;
}

// What the editor shows of a day: the plan row's texts, trimmed, and whether the day has a stored row.
struct EditorValues
{
    bool stored = false;
    QString kennung;
    // Set only for a work day, the one kind of day whose row shows a working time; to the minute, as shown.
    QTime von;
    QTime bis;
    QString stunden;
    QString taetigkeit;
    QString bemerkung;
};

// Reads the day as stored now. The identifier default depends on a row of the day's ID, the texts on the
// row of its date, as the plan shows them. Throws std::exception when either cannot be read.
EditorValues readEditorValues(PlanDatabase& database, const QDate& date)
{
    EditorValues values;
    const std::optional<PlanDayEntry> entry = readPlanDay(database, date);
    values.stored = database.PlanEntryExists(DayId(date));
    if (!entry)
        return values;
    values.kennung = entry->Kennung.trimmed();
    if (entry->isWorkDay()) {
        values.von = QTime(entry->VonZeit.hour(), entry->VonZeit.minute());
        values.bis = QTime(entry->BisZeit.hour(), entry->BisZeit.minute());
        values.stunden = entry->Stunden.trimmed();
        values.taetigkeit = entry->Taetigkeit.trimmed();
    }
    values.bemerkung = entry->Bemerkung.trimmed();
    return values;
}

} // namespace

EditPage::EditPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Edit"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    ToolBar_Edit_Top = makeToolBar(this, QStringLiteral("ToolBar_Edit_Top"), true);
    Label_Edit_Title =
        makeTitleLabel(ToolBar_Edit_Top, QStringLiteral("Label_Edit_Title"), QStringLiteral("15. Mai 2014"));
    toolBarLayout(ToolBar_Edit_Top)->addWidget(Label_Edit_Title, 1);
    page->addWidget(ToolBar_Edit_Top);

    VertScrollBox_Edit = new QScrollArea(this);
    VertScrollBox_Edit->setObjectName(QStringLiteral("VertScrollBox_Edit"));
    VertScrollBox_Edit->setFrameShape(QFrame::NoFrame);
    VertScrollBox_Edit->setWidgetResizable(true);
    VertScrollBox_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(VertScrollBox_Edit);
    content->setObjectName(QStringLiteral("VertScrollBox_EditContent"));

    Panel_Edit = new QWidget(content);
    Panel_Edit->setObjectName(QStringLiteral("Panel_Edit"));
    Panel_Edit->setGeometry(32, 0, 241, 217);
    // The controls take the panel's font: set once before they exist, it costs nothing per control, while
    // setting it on a combo box afterwards makes Qt build the box's pop-up list at once.
    Panel_Edit->setFont(arialFont(14));
    // The panel can be scrolled into view when the on-screen keyboard leaves little room.
    content->setMinimumHeight(Panel_Edit->height());

    Edit_VonZeit = place(new QTimeEdit(QTime(8, 0), Panel_Edit), "Edit_VonZeit", 22, 10, 65);
    Label_EditZeit = place(new QLabel(QStringLiteral("bis"), Panel_Edit), "Label_EditZeit", 104, 10, 33);
    Label_EditZeit->setAlignment(Qt::AlignCenter);
    Edit_BisZeit = place(new QTimeEdit(QTime(16, 0), Panel_Edit), "Edit_BisZeit", 152, 10, 65);
    for (QTimeEdit* timeEdit : {Edit_VonZeit, Edit_BisZeit})
        timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    Label_EditStunden = place(new QLabel(QStringLiteral("Stunden:"), Panel_Edit), "Label_EditStunden", 66, 50, 73);
    Label_EditStunden->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit_Stunden = place(new QLineEdit(QStringLiteral("8,0"), Panel_Edit), "Edit_Stunden", 150, 50, 67);
    Edit_Stunden->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setFilterChar(Edit_Stunden, QStringLiteral("0123456789,"));
    Edit_Taetigkeit = place(new QLineEdit(Panel_Edit), "Edit_Taetigkeit", 22, 90, 195);
    Edit_Taetigkeit->setPlaceholderText(QStringLiteral("Tätigkeit"));
    Edit_Bemerkung = place(new QLineEdit(Panel_Edit), "Edit_Bemerkung", 22, 130, 195);
    Edit_Bemerkung->setPlaceholderText(QStringLiteral("Bemerkung"));
    // A stored text of any length opens and saves whole; Qt's default limit would cut it silently.
    for (QLineEdit* text : {Edit_Taetigkeit, Edit_Bemerkung})
        text->setMaxLength(std::numeric_limits<int>::max());
    Label_Kennung = place(new QLabel(QStringLiteral("Kennung:"), Panel_Edit), "Label_Kennung", 20, 170, 85);
    ComboBox_Kennung = place(new QComboBox(Panel_Edit), "ComboBox_Kennung", 96, 170, 121);
    ComboBox_Kennung->addItems({QStringLiteral("Ohne"), QStringLiteral("A - Arbeit"), QStringLiteral("F - Frei"),
                                QStringLiteral("K - Krank"), QStringLiteral("U - Urlaub")});
    ComboBox_Kennung->setCurrentIndex(KennungArbeit);

    setTabOrder(Edit_VonZeit, Edit_BisZeit);
    setTabOrder(Edit_BisZeit, Edit_Stunden);
    setTabOrder(Edit_Stunden, Edit_Taetigkeit);
    setTabOrder(Edit_Taetigkeit, Edit_Bemerkung);
    setTabOrder(Edit_Bemerkung, ComboBox_Kennung);

    VertScrollBox_Edit->setWidget(content);
    page->addWidget(VertScrollBox_Edit, 1);

    ToolBar_Edit_Bottom = makeToolBar(this, QStringLiteral("ToolBar_Edit_Bottom"), false);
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

    connect(ComboBox_Kennung, &QComboBox::currentIndexChanged, this, &EditPage::ComboBox_KennungChange);
    onClick(btnSaveEdit, [this] { btnSaveEditClick(); });
    onClick(btnCancelEdit, [this] { btnCancelEditClick(); });
    // The page takes the size of the window's page area, so it is resized whenever the window is.
    onResize(this, [this] { centrePanel(); });

    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    connect(inputMethod, &QInputMethod::visibleChanged, this, [this, inputMethod] {
        if (inputMethod->isVisible())
            virtualKeyboardShown(inputMethod->keyboardRectangle().toRect());
        else
            virtualKeyboardHidden();
    });
    connect(inputMethod, &QInputMethod::keyboardRectangleChanged, this, [this, inputMethod] {
        if (inputMethod->isVisible())
            virtualKeyboardShown(inputMethod->keyboardRectangle().toRect());
    });
}

void EditPage::editDay(const QDate& date)
{
    if (!date.isValid())
        return;
    EditorValues values;
    if (!runAction(
            session().dialogs(), [&] { values = readEditorValues(session().database(), date); }, FailureText::AsThrown))
        return;

    FEditDate = date;
    Label_Edit_Title->setText(longDate(date));
    ComboBox_Kennung->setCurrentIndex(values.stored ? kennungIndex(values.kennung) : KennungArbeit);
    // A day without working time keeps the times of the last opening.
    if (values.von.isValid())
        Edit_VonZeit->setTime(values.von);
    if (values.bis.isValid())
        Edit_BisZeit->setTime(values.bis);
    Edit_Stunden->setText(values.stunden);
    Edit_Taetigkeit->setText(values.taetigkeit);
    Edit_Bemerkung->setText(values.bemerkung);

    emit pageRequested(PageId::Edit);
    centrePanel();
}

void EditPage::ComboBox_KennungChange()
{
    const bool arbeit = ComboBox_Kennung->currentIndex() == KennungArbeit;
    for (QWidget* control : {static_cast<QWidget*>(Edit_VonZeit), static_cast<QWidget*>(Edit_BisZeit),
                             static_cast<QWidget*>(Label_EditZeit), static_cast<QWidget*>(Label_EditStunden),
                             static_cast<QWidget*>(Edit_Stunden), static_cast<QWidget*>(Edit_Taetigkeit)})
        control->setEnabled(arbeit);
}

void EditPage::btnSaveEditClick()
{
    const int index = ComboBox_Kennung->currentIndex();
    const bool arbeit = index == KennungArbeit;
    if (arbeit && hoursValue(Edit_Stunden->text()) == -1) {
        session().dialogs().showMessage(QStringLiteral("Bei Stunden sind nur Zahlen und Komma erlaubt!"));
        return;
    }

    PlanEntryValues values;
    values.ID = DayId(FEditDate);
    values.Datum = FEditDate;
    values.Kennung = kennungLetter(index);
    values.VonZeit = arbeit ? Edit_VonZeit->time() : QTime(0, 0);
    values.BisZeit = arbeit ? Edit_BisZeit->time() : QTime(0, 0);
    values.Stunden = arbeit ? Edit_Stunden->text() : QString();
    values.Taetigkeit = arbeit ? Edit_Taetigkeit->text() : QString();
    values.Bemerkung = Edit_Bemerkung->text();
    // On a failure the editor stays open with what was typed, so that the user can save again.
    if (!runAction(
            session().dialogs(),
            [&] {
                WaitCursor busy;
                savePlanEntry(session().database(), values);
            },
            FailureText::AsThrown))
        return;

    emit entrySaved(FEditDate);
    emit pageRequested(PageId::Plan);
}

void EditPage::btnCancelEditClick()
{
    emit pageRequested(PageId::Plan);
}

void EditPage::centrePanel()
{
    // Centred in the whole window, frame included, as the positions of the plan's pop-up are.
    const int x = qFloor(window()->frameGeometry().width() / 2.0 - Panel_Edit->width() / 2.0);
    Panel_Edit->move(x, Panel_Edit->y());
}

void EditPage::virtualKeyboardShown(const QRect& bounds)
{
    FIsKeyboardShow = true;
    const int height = std::max(40, window()->frameGeometry().height() - bounds.height() - ToolBar_Edit_Top->height());
    VertScrollBox_Edit->setFixedHeight(height);
    layout()->setAlignment(VertScrollBox_Edit, Qt::AlignTop);
}

void EditPage::virtualKeyboardHidden()
{
    FIsKeyboardShow = false;
    VertScrollBox_Edit->setMinimumHeight(0);
    VertScrollBox_Edit->setMaximumHeight(QWIDGETSIZE_MAX);
    layout()->setAlignment(VertScrollBox_Edit, Qt::Alignment());
}
