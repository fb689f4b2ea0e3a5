#include "EditPage.h"

#include "app/session/DayChange.h"
#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/AccessibleNames.h"
#include "app/widgets/NotificationLabel.h"
#include "app/widgets/ShortcutHint.h"
#include "app/widgets/ToolBar.h"
#include "app/widgets/TypedDateTime.h"
#include "app/widgets/WaitCursor.h"
#include "core/DayId.h"
#include "core/DayKind.h"
#include "core/GermanFormat.h"
#include "core/PlanColors.h"
#include "core/TimeBlocks.h"
#include "storage/ClosedMonths.h"
#include "storage/PlanEntries.h"
#include "storage/RecordingTimes.h"
#include "storage/StoredSettings.h"
#include "storage/WorkingTimeLawReading.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <exception>
#include <limits>

namespace {

// The day kind of each item of m_identifier; "Ohne" stores none.
constexpr DayKind KennungKinds[] = {DayKind::None, DayKind::Work, DayKind::DayOff, DayKind::Sick, DayKind::Vacation};
constexpr int KennungArbeit = 1;

// The line of working-time hints under the panel: wide enough for the longest rule's text on one line.
constexpr int HintsWidth = 380;
// The longest break typed for a block: ten hours.
constexpr int MaxPauseMinutes = 600;
// What a screen reader is told when the user's correction took the last hint away.
constexpr QLatin1String NoHintsLeft("Keine Hinweise zum Arbeitszeitgesetz mehr");
// How long the values rest before a screen reader is told of the hints they raise: a pause in the typing.
constexpr int HintsHeardDelayMs = 600;

// The letter an item stores: none for "Ohne", and none while no item is chosen (index -1).
QString kennungLetter(int index)
{
    return dayKindLetter(index > 0 && index < int(std::size(KennungKinds)) ? KennungKinds[index] : DayKind::None);
}

int kennungIndex(DayKind kind)
{
    return int(std::find(std::begin(KennungKinds), std::end(KennungKinds), kind) - std::begin(KennungKinds));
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
    DayKind kind = DayKind::None;
    // Set only for a work day, the one kind of day whose row shows a working time; to the minute, as shown.
    QTime von;
    QTime bis;
    QString stunden;
    QString taetigkeit;
    QString bemerkung;
    // The day's blocks when it keeps more than Plan's one from-to.
    QList<TimeBlock> blocks;
    // The kind of the day's other half on a half day.
    DayKind secondHalf = DayKind::None;
};

// The kinds the second half of a half day can be, in the order of its list.
constexpr DayKind SecondHalfKinds[] = {DayKind::Work, DayKind::DayOff, DayKind::Sick, DayKind::Vacation};

// The panel's rows: the first block's row, then one per further block; the fields below move down with them.
constexpr int RowStep = 40;
constexpr int PanelHeight = 217;

// Reads the day as stored now. The identifier default depends on a row of the day's ID, the texts on the
// row of its date, as the plan shows them. Throws std::exception when either cannot be read.
EditorValues readEditorValues(PlanDatabase& database, const QDate& date)
{
    EditorValues values;
    const std::optional<PlanDayEntry> entry = readPlanDay(database, date);
    values.stored = database.hasEntry(DayId(date));
    if (!entry)
        return values;
    values.kind = dayKindFromText(entry->Kennung);
    if (entry->isWorkDay()) {
        values.von = QTime(entry->VonZeit.hour(), entry->VonZeit.minute());
        values.bis = QTime(entry->BisZeit.hour(), entry->BisZeit.minute());
        values.stunden = entry->Stunden.trimmed();
        values.taetigkeit = entry->Taetigkeit.trimmed();
        values.blocks = entry->blocks;
    }
    values.bemerkung = entry->Bemerkung.trimmed();
    // The editor names the absence first: a day half of work is chosen as its absence with a work half.
    values.secondHalf = entry->secondHalf;
    if (entry->isHalfDay() && values.kind == DayKind::Work)
        std::swap(values.kind, values.secondHalf);
    return values;
}

} // namespace

EditPage::EditPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Edit"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    m_topBar = makeToolBar(this, QStringLiteral("ToolBar_Edit_Top"), true);
    m_title = makeTitleLabel(m_topBar, QStringLiteral("Label_Edit_Title"), QStringLiteral("15. Mai 2014"));
    toolBarLayout(m_topBar)->addWidget(m_title, 1);
    page->addWidget(m_topBar);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("VertScrollBox_Edit"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // Only a container: Tab goes straight to the controls in it, and the box scrolls to the one that has the keyboard.
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(m_scrollBox);
    content->setObjectName(QStringLiteral("VertScrollBox_EditContent"));

    m_panel = new QWidget(content);
    m_panel->setObjectName(QStringLiteral("Panel_Edit"));
    m_panel->setGeometry(32, 0, 241, PanelHeight);
    // The controls take the panel's font: set once before they exist, it costs nothing per control, while
    // setting it on a combo box afterwards makes Qt build the box's pop-up list at once.
    m_panel->setFont(arialFont(14));
    // The panel can be scrolled into view when the on-screen keyboard leaves little room.
    content->setMinimumHeight(m_panel->height());

    m_fromTime = place(new QTimeEdit(QTime(8, 0), m_panel), "Edit_VonZeit", 22, 10, 65);
    m_toLabel = place(new QLabel(QStringLiteral("bis"), m_panel), "Label_EditZeit", 104, 10, 33);
    m_toLabel->setAlignment(Qt::AlignCenter);
    m_toTime = place(new QTimeEdit(QTime(16, 0), m_panel), "Edit_BisZeit", 152, 10, 65);
    for (QTimeEdit* timeEdit : {m_fromTime, m_toTime}) {
        timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
        acceptTypedDateTime(timeEdit);
    }
    m_addBlockButton = place(new QToolButton(m_panel), "btnEditBlockAdd", 221, 10, 20);
    m_addBlockButton->setText(QStringLiteral("+"));
    m_addBlockButton->setFocusPolicy(Qt::StrongFocus);
    m_addBlockButton->setToolTip(QStringLiteral("Zeitblock hinzufügen"));
    m_addBlockButton->setAccessibleName(QStringLiteral("Zeitblock hinzufügen"));
    // The break typed for the day's first block, in minutes, left of the hours: with blocks, the gaps between them
    // are breaks of their own.
    m_pause = place(new QLineEdit(m_panel), "Edit_Pause", 22, 50, 40);
    m_pause->setPlaceholderText(QStringLiteral("Pause"));
    // A smaller type, so that the word stands whole in the narrow field.
    m_pause->setFont(arialFont(11));
    m_pause->setToolTip(QStringLiteral("Pause in Minuten"));
    m_pause->setAccessibleName(m_pause->toolTip());
    m_pause->setValidator(new QIntValidator(0, MaxPauseMinutes, m_pause));
    m_pause->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(m_pause, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_firstBreakMinutes = text.toInt();
        blockTimesChanged();
    });
    m_hoursLabel = place(new QLabel(QStringLiteral("Stunden:"), m_panel), "Label_EditStunden", 66, 50, 73);
    m_hoursLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_hours = place(new QLineEdit(QStringLiteral("8,0"), m_panel), "Edit_Stunden", 150, 50, 67);
    m_hours->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setFilterChar(m_hours, QStringLiteral("0123456789,"));
    m_activity = place(new QLineEdit(m_panel), "Edit_Taetigkeit", 22, 90, 195);
    m_activity->setPlaceholderText(QStringLiteral("Tätigkeit"));
    m_remark = place(new QLineEdit(m_panel), "Edit_Bemerkung", 22, 130, 195);
    m_remark->setPlaceholderText(QStringLiteral("Bemerkung"));
    // A stored text of any length opens and saves whole; Qt's default limit would cut it silently.
    for (QLineEdit* text : {m_activity, m_remark})
        text->setMaxLength(std::numeric_limits<int>::max());
    m_identifierLabel = place(new QLabel(QStringLiteral("Kennung:"), m_panel), "Label_Kennung", 20, 170, 85);
    m_identifier = place(new QComboBox(m_panel), "ComboBox_Kennung", 96, 170, 121);
    m_identifier->addItems({QStringLiteral("Ohne"), dayKindLabel(DayKind::Work), dayKindLabel(DayKind::DayOff),
                            dayKindLabel(DayKind::Sick), dayKindLabel(DayKind::Vacation)});
    m_identifier->setCurrentIndex(KennungArbeit);
    m_halfDay = place(new QCheckBox(QStringLiteral("halber Tag"), m_panel), "CheckBox_HalberTag", 22, 210, 100);
    m_secondHalf = place(new QComboBox(m_panel), "ComboBox_ZweiteHaelfte", 124, 210, 93);
    for (const DayKind kind : SecondHalfKinds)
        m_secondHalf->addItem(dayKindLabel(kind));
    m_secondHalf->setAccessibleName(QStringLiteral("zweite Tageshälfte"));
    m_secondHalf->setToolTip(m_secondHalf->accessibleName());
    m_halfDay->hide();
    m_secondHalf->hide();

    // The start time has no label of its own: "bis" stands between the two times.
    m_fromTime->setAccessibleName(QStringLiteral("von"));
    nameByLabel(m_toLabel, m_toTime);
    nameByLabel(m_hoursLabel, m_hours);
    m_activity->setAccessibleName(m_activity->placeholderText());
    m_remark->setAccessibleName(m_remark->placeholderText());
    nameByLabel(m_identifierLabel, m_identifier);

    setTabOrder(m_fromTime, m_toTime);
    setTabOrder(m_toTime, m_hours);
    setTabOrder(m_hours, m_activity);
    setTabOrder(m_activity, m_remark);
    setTabOrder(m_remark, m_identifier);
    setTabOrder(m_identifier, m_halfDay);
    setTabOrder(m_halfDay, m_secondHalf);
    setTabOrder(m_secondHalf, m_addBlockButton);
    // The typed break comes after the blocks' "+", so that a day keeps its order of fields.
    setTabOrder(m_addBlockButton, m_pause);

    // Under the panel, whose size stays as it is; shown only while the values on screen break a rule.
    m_workingTimeHints = new QLabel(content);
    m_workingTimeHints->setObjectName(QStringLiteral("Label_EditHinweise"));
    m_workingTimeHints->setFont(arialFont(12));
    m_workingTimeHints->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette hintsPalette = m_workingTimeHints->palette();
    hintsPalette.setColor(QPalette::WindowText, QColor::fromRgba(PlanColors::WarningText));
    m_workingTimeHints->setPalette(hintsPalette);
    m_workingTimeHints->hide();
    // What a screen reader is told of the hints: a notification of no size, which the reader reads out when it
    // shows, as the line itself would be read too early, while a time is still being typed.
    m_hintsNotice = new NotificationLabel(content);
    m_hintsNotice->setObjectName(QStringLiteral("Label_EditHinweiseAnsage"));
    m_hintsNotice->setFixedSize(0, 0);
    m_hintsNotice->hide();
    m_hintsHeardTimer = new QTimer(this);
    m_hintsHeardTimer->setSingleShot(true);
    m_hintsHeardTimer->setInterval(HintsHeardDelayMs);
    connect(m_hintsHeardTimer, &QTimer::timeout, this, &EditPage::tellWorkingTimeHints);

    m_scrollBox->setWidget(content);
    page->addWidget(m_scrollBox, 1);

    m_bottomBar = makeToolBar(this, QStringLiteral("ToolBar_Edit_Bottom"), false);
    m_cancelButton = makeTextButton(m_bottomBar, QStringLiteral("btnCancelEdit"), QStringLiteral("delete"),
                                    QStringLiteral("Abbrechen"));
    m_saveButton =
        makeTextButton(m_bottomBar, QStringLiteral("btnSaveEdit"), QStringLiteral("done"), QStringLiteral("Speichern"));
    for (QToolButton* button : {m_cancelButton, m_saveButton}) {
        toolBarLayout(m_bottomBar)->addWidget(button);
        toolBarLayout(m_bottomBar)->addSpacing(5);
    }
    toolBarLayout(m_bottomBar)->addStretch(1);
    // When the day was first recorded and last changed: small, at the bar's far end, away from the fields.
    m_recordedLine = new QLabel(m_bottomBar);
    m_recordedLine->setObjectName(QStringLiteral("Label_EditErfasst"));
    m_recordedLine->setFont(arialFont(11));
    m_recordedLine->hide();
    toolBarLayout(m_bottomBar)->addWidget(m_recordedLine);
    toolBarLayout(m_bottomBar)->addSpacing(10);
    page->addWidget(m_bottomBar);

    connect(m_identifier, &QComboBox::currentIndexChanged, this, &EditPage::showHalfDayFields);
    connect(m_halfDay, &QCheckBox::toggled, this, &EditPage::showHalfDayFields);
    connect(m_secondHalf, &QComboBox::currentIndexChanged, this, &EditPage::showHalfDayFields);
    connect(m_identifier, &QComboBox::currentIndexChanged, this, &EditPage::enableWorkDayFields);
    connect(m_identifier, &QComboBox::currentIndexChanged, this, &EditPage::showWorkingTimeHints);
    for (QTimeEdit* timeEdit : {m_fromTime, m_toTime})
        connect(timeEdit, &QTimeEdit::timeChanged, this, &EditPage::blockTimesChanged);
    connect(m_addBlockButton, &QToolButton::clicked, this, [this] {
        // The new block starts half an hour after the last one ends and lasts an hour, to be typed over.
        const TimeBlock last = blocksOnScreen().back();
        addBlockRow({last.to.addSecs(30 * 60), last.to.addSecs(90 * 60), 0});
        m_blockRows.back().from->setFocus(Qt::TabFocusReason);
        blockTimesChanged();
    });
    connect(m_hours, &QLineEdit::textChanged, this, &EditPage::showWorkingTimeHints);
    // What the user types is the user's own, also when it matches the proposal. Qt reports the edit before the
    // change of text, so the mark follows both.
    connect(m_hours, &QLineEdit::textEdited, this, [this] { m_proposedHours.clear(); });
    connect(m_hours, &QLineEdit::textChanged, this, &EditPage::markHoursProposal);
    onClick(m_saveButton, [this] { saveEntry(); });
    onClick(m_cancelButton, [this] { cancelEditing(); });
    createKeys();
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
    std::optional<PlanDayEntry> previousDay;
    std::optional<PlanDayEntry> nextDay;
    bool lawChecked = true;
    std::optional<RecordingTimes::Times> recorded;
    if (!runAction(
            session().dialogs(),
            [&] {
                PlanDatabase& database = session().database();
                // A closed month's day would open only to have its save refused.
                ClosedMonths::refuseClosedDays(database, {date});
                values = readEditorValues(database, date);
                previousDay = readPlanDayRows(database, date.addDays(-1)).days.front();
                nextDay = readPlanDayRows(database, date.addDays(1)).days.front();
                lawChecked = readLawCheckEnabled(database);
                recorded = RecordingTimes::read(database.connection(), date);
            },
            FailureText::AsThrown))
        return;

    m_day = date;
    m_opening = true;
    m_previousDay = previousDay ? std::optional(workingTimeDay(*previousDay)) : std::nullopt;
    m_nextDay = nextDay ? std::optional(workingTimeDay(*nextDay)) : std::nullopt;
    m_workingTimeLawChecked = lawChecked;
    m_title->setText(longDate(date));
    // Only a day with an entry was recorded; times left by a deleted entry belong to the change log.
    const QString recordedText = recorded && values.stored ? RecordingTimes::describe(*recorded) : QString();
    m_recordedLine->setText(recordedText);
    m_recordedLine->setAccessibleName(recordedText);
    m_recordedLine->setVisible(!recordedText.isEmpty());
    // A screen reader hears the heading with the control the editor opens on, which it reads on opening.
    m_identifier->setAccessibleDescription(longDate(date));
    m_identifier->setCurrentIndex(values.stored ? kennungIndex(values.kind) : KennungArbeit);
    m_halfDay->setChecked(values.secondHalf != DayKind::None);
    m_secondHalf->setCurrentIndex(
        values.secondHalf == DayKind::None
            ? 0
            : int(std::find(std::begin(SecondHalfKinds), std::end(SecondHalfKinds), values.secondHalf) -
                  std::begin(SecondHalfKinds)));
    // A day without working time keeps the times of the last opening. What the times propose on the way is
    // replaced by the stored hours just after.
    while (!m_blockRows.empty())
        removeBlockRow(m_blockRows.size() - 1);
    m_firstBreakMinutes = values.blocks.isEmpty() ? 0 : values.blocks.front().breakMinutes;
    m_pause->setText(m_firstBreakMinutes > 0 ? QString::number(m_firstBreakMinutes) : QString());
    if (values.von.isValid())
        m_fromTime->setTime(values.von);
    if (!values.blocks.isEmpty())
        m_toTime->setTime(values.blocks.front().to);
    else if (values.bis.isValid())
        m_toTime->setTime(values.bis);
    for (qsizetype i = 1; i < values.blocks.size(); ++i)
        addBlockRow(values.blocks.at(i));
    m_proposedHours.clear();
    m_hours->setText(values.stunden);
    // A new day opens with hours for the times it shows, so that it can be saved as it opens.
    if (!values.stored)
        proposeHours();
    markHoursProposal();
    m_activity->setText(values.taetigkeit);
    m_remark->setText(values.bemerkung);

    showWorkingTimeHints();
    m_opening = false;

    emit pageRequested(PageId::Edit);
    centrePanel();
    // Every opening starts on the identifier, which decides what else the day needs.
    m_identifier->setFocus(Qt::OtherFocusReason);
}

void EditPage::createKeys()
{
    auto* save = new QAction(QStringLiteral("Speichern"), this);
    setShortcuts(save, {QKeySequence(Qt::CTRL | Qt::Key_S)}, m_saveButton);
    // A key of the shown editor whatever field has the focus.
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    connect(save, &QAction::triggered, this, &EditPage::saveEntry);

    auto* cancel = new QAction(QStringLiteral("Abbrechen"), this);
    setShortcuts(cancel, {QKeySequence(Qt::Key_Escape)}, m_cancelButton);
    connect(cancel, &QAction::triggered, this, &EditPage::cancelEditing);
    // Escape typed into a field never reaches the window's back key, so each field hands it to "Abbrechen". Not a
    // window shortcut: that would come before the identifier's open list, which closes with its own Escape.
    for (QWidget* field :
         {static_cast<QWidget*>(m_fromTime), static_cast<QWidget*>(m_toTime), static_cast<QWidget*>(m_hours),
          static_cast<QWidget*>(m_activity), static_cast<QWidget*>(m_remark), static_cast<QWidget*>(m_identifier),
          static_cast<QWidget*>(m_halfDay), static_cast<QWidget*>(m_secondHalf)})
        hookEvents(field, [cancel](QEvent* event) {
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
                return false;
            cancel->trigger();
            return true;
        });
}

void EditPage::keyPressEvent(QKeyEvent* event)
{
    // The fields are single lines; a multi-line field would keep Return for its own new line.
    if (isFormReturn(event)) {
        event->accept();
        saveEntry();
        return;
    }
    Page::keyPressEvent(event);
}

void EditPage::enableWorkDayFields()
{
    const bool arbeit = kindOnScreen() == DayKind::Work;
    for (QWidget* control :
         {static_cast<QWidget*>(m_fromTime), static_cast<QWidget*>(m_toTime), static_cast<QWidget*>(m_toLabel),
          static_cast<QWidget*>(m_pause), static_cast<QWidget*>(m_hoursLabel), static_cast<QWidget*>(m_hours),
          static_cast<QWidget*>(m_activity)})
        control->setEnabled(arbeit);
    m_addBlockButton->setEnabled(arbeit);
    for (const BlockRow& row : m_blockRows)
        for (QWidget* control : {static_cast<QWidget*>(row.from), static_cast<QWidget*>(row.toLabel),
                                 static_cast<QWidget*>(row.to), static_cast<QWidget*>(row.remove)})
            control->setEnabled(arbeit);
}

void EditPage::showHalfDayFields()
{
    const DayKind kind = dayKindFromText(kennungLetter(m_identifier->currentIndex()));
    const bool absence = kind == DayKind::DayOff || kind == DayKind::Sick || kind == DayKind::Vacation;
    m_halfDay->setVisible(absence);
    m_secondHalf->setVisible(absence);
    m_secondHalf->setEnabled(absence && m_halfDay->isChecked());
    layOutBlocks();
    enableWorkDayFields();
}

DayKind EditPage::kindOnScreen() const
{
    const DayKind kind = dayKindFromText(kennungLetter(m_identifier->currentIndex()));
    const DayKind second = SecondHalfKinds[std::max(0, m_secondHalf->currentIndex())];
    return !m_halfDay->isHidden() && m_halfDay->isChecked() && second == DayKind::Work ? DayKind::Work : kind;
}

DayKind EditPage::secondHalfOnScreen() const
{
    if (m_halfDay->isHidden() || !m_halfDay->isChecked())
        return DayKind::None;
    const DayKind kind = dayKindFromText(kennungLetter(m_identifier->currentIndex()));
    const DayKind second = SecondHalfKinds[std::max(0, m_secondHalf->currentIndex())];
    // A work half is stored as the day's kind, the absence as its second half.
    return validSecondHalf(second == DayKind::Work ? DayKind::Work : kind, second == DayKind::Work ? kind : second);
}

void EditPage::addBlockRow(const TimeBlock& block)
{
    const int number = int(m_blockRows.size()) + 2;
    BlockRow row;
    row.breakMinutes = block.breakMinutes;
    row.from = new QTimeEdit(block.from, m_panel);
    row.from->setObjectName(QStringLiteral("Edit_VonZeit%1").arg(number));
    row.toLabel = new QLabel(QStringLiteral("bis"), m_panel);
    row.toLabel->setAlignment(Qt::AlignCenter);
    row.to = new QTimeEdit(block.to, m_panel);
    row.to->setObjectName(QStringLiteral("Edit_BisZeit%1").arg(number));
    for (QTimeEdit* timeEdit : {row.from, row.to}) {
        timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
        acceptTypedDateTime(timeEdit);
        connect(timeEdit, &QTimeEdit::timeChanged, this, &EditPage::blockTimesChanged);
    }
    row.from->setAccessibleName(QStringLiteral("Zeitblock %1 von").arg(number));
    row.to->setAccessibleName(QStringLiteral("Zeitblock %1 bis").arg(number));
    row.remove = new QToolButton(m_panel);
    row.remove->setObjectName(QStringLiteral("btnEditBlockRemove%1").arg(number));
    row.remove->setText(QStringLiteral("−"));
    row.remove->setFocusPolicy(Qt::StrongFocus);
    row.remove->setToolTip(QStringLiteral("Zeitblock %1 entfernen").arg(number));
    row.remove->setAccessibleName(row.remove->toolTip());
    QToolButton* remove = row.remove;
    connect(remove, &QToolButton::clicked, this, [this, remove] {
        for (size_t i = 0; i < m_blockRows.size(); ++i)
            if (m_blockRows[i].remove == remove) {
                removeBlockRow(i);
                // The keyboard stays in the blocks: on the "+" that adds one again.
                m_addBlockButton->setFocus(Qt::TabFocusReason);
                blockTimesChanged();
                return;
            }
    });
    m_blockRows.push_back(row);
    for (QWidget* control : {static_cast<QWidget*>(row.from), static_cast<QWidget*>(row.toLabel),
                             static_cast<QWidget*>(row.to), static_cast<QWidget*>(row.remove)})
        control->show();
    layOutBlocks();
}

void EditPage::removeBlockRow(size_t index)
{
    const BlockRow row = m_blockRows[index];
    m_blockRows.erase(m_blockRows.begin() + qsizetype(index));
    for (QWidget* control : {static_cast<QWidget*>(row.from), static_cast<QWidget*>(row.toLabel),
                             static_cast<QWidget*>(row.to), static_cast<QWidget*>(row.remove)}) {
        // Out of the panel at once; deleted once the click that removes it has returned.
        control->hide();
        control->setParent(nullptr);
        control->deleteLater();
    }
    // The rows after it take its place and its number.
    for (size_t i = index; i < m_blockRows.size(); ++i) {
        const int number = int(i) + 2;
        BlockRow& moved = m_blockRows[i];
        moved.from->setObjectName(QStringLiteral("Edit_VonZeit%1").arg(number));
        moved.to->setObjectName(QStringLiteral("Edit_BisZeit%1").arg(number));
        moved.remove->setObjectName(QStringLiteral("btnEditBlockRemove%1").arg(number));
        moved.from->setAccessibleName(QStringLiteral("Zeitblock %1 von").arg(number));
        moved.to->setAccessibleName(QStringLiteral("Zeitblock %1 bis").arg(number));
        moved.remove->setToolTip(QStringLiteral("Zeitblock %1 entfernen").arg(number));
        moved.remove->setAccessibleName(moved.remove->toolTip());
    }
    layOutBlocks();
}

void EditPage::layOutBlocks()
{
    const int extra = int(m_blockRows.size()) * RowStep;
    for (size_t i = 0; i < m_blockRows.size(); ++i) {
        const int y = 10 + int(i + 1) * RowStep;
        m_blockRows[i].from->setGeometry(22, y, 65, 32);
        m_blockRows[i].toLabel->setGeometry(104, y, 33, 32);
        m_blockRows[i].to->setGeometry(152, y, 65, 32);
        m_blockRows[i].remove->setGeometry(221, y, 20, 32);
    }
    m_pause->move(m_pause->x(), 50 + extra);
    m_hoursLabel->move(m_hoursLabel->x(), 50 + extra);
    m_hours->move(m_hours->x(), 50 + extra);
    m_activity->move(m_activity->x(), 90 + extra);
    m_remark->move(m_remark->x(), 130 + extra);
    m_identifierLabel->move(m_identifierLabel->x(), 170 + extra);
    m_identifier->move(m_identifier->x(), 170 + extra);
    m_halfDay->move(m_halfDay->x(), 210 + extra);
    m_secondHalf->move(m_secondHalf->x(), 210 + extra);
    m_panel->resize(m_panel->width(), PanelHeight + extra + (m_halfDay->isHidden() ? 0 : RowStep));
    // The keyboard goes through the blocks in their order, then the fields below; "+" comes last, after the
    // identifier, so that a day of one block keeps its order of fields.
    QWidget* previous = m_toTime;
    for (const BlockRow& row : m_blockRows) {
        for (QWidget* next :
             {static_cast<QWidget*>(row.from), static_cast<QWidget*>(row.to), static_cast<QWidget*>(row.remove)}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    setTabOrder(previous, m_hours);
    centrePanel();
    showWorkingTimeHints();
}

QList<TimeBlock> EditPage::blocksOnScreen() const
{
    QList<TimeBlock> blocks{{m_fromTime->time(), m_toTime->time(), m_firstBreakMinutes}};
    for (const BlockRow& row : m_blockRows)
        blocks.append({row.from->time(), row.to->time(), row.breakMinutes});
    return blocks;
}

void EditPage::blockTimesChanged()
{
    proposeHours();
    showWorkingTimeHints();
}

void EditPage::saveEntry()
{
    const DayKind kind = kindOnScreen();
    const bool arbeit = kind == DayKind::Work;
    if (arbeit && hoursValue(m_hours->text()) == -1) {
        session().dialogs().showMessage(QStringLiteral("Bei Stunden sind nur Zahlen und Komma erlaubt!"));
        return;
    }

    if (arbeit && !blocksFitOneDay(blocksOnScreen())) {
        session().dialogs().showMessage(
            QStringLiteral("Die Zeitblöcke müssen nacheinander liegen und zusammen in 24 Stunden passen!"));
        return;
    }

    PlanDayEntry values;
    values.Datum = m_day;
    values.Kennung = kind == DayKind::Work ? dayKindLetter(kind) : kennungLetter(m_identifier->currentIndex());
    values.secondHalf = secondHalfOnScreen();
    const QList<TimeBlock> blocks = blocksOnScreen();
    values.VonZeit = arbeit ? blocks.first().from : QTime(0, 0);
    values.BisZeit = arbeit ? blocks.last().to : QTime(0, 0);
    // A day of one block without a typed break is Plan's from-to alone.
    if (arbeit && (blocks.size() > 1 || blocks.first().breakMinutes > 0))
        values.blocks = blocks;
    values.Stunden = arbeit ? m_hours->text() : QString();
    values.Taetigkeit = arbeit ? m_activity->text() : QString();
    values.Bemerkung = m_remark->text();
    // On a failure the editor stays open with what was typed, so that the user can save again.
    // The save goes on the undo stack, so that "Rückgängig" on the plan brings back what was stored before.
    if (!runAction(
            session().dialogs(),
            [&] {
                WaitCursor busy;
                DayChange::save(session(), values);
            },
            FailureText::AsThrown))
        return;

    emit pageRequested(PageId::Plan);
}

void EditPage::cancelEditing()
{
    emit pageRequested(PageId::Plan);
}

void EditPage::centrePanel()
{
    // Centred in the whole window, frame included, as the positions of the plan's pop-up are.
    const int x = qFloor(window()->frameGeometry().width() / 2.0 - m_panel->width() / 2.0);
    m_panel->move(x, m_panel->y());
    m_workingTimeHints->move(x + (m_panel->width() - HintsWidth) / 2, m_panel->y() + m_panel->height());
}

void EditPage::showWorkingTimeHints()
{
    const QList<TimeBlock> blocks = blocksOnScreen();
    const bool ofBlocks = blocks.size() > 1 || blocks.first().breakMinutes > 0;
    const WorkingTimeDay day{dayKindLetter(kindOnScreen()), blocks.first().from, blocks.last().to, m_hours->text(),
                             ofBlocks ? blocks : QList<TimeBlock>()};
    const QStringList texts = m_workingTimeLawChecked
                                  ? workingTimeRuleTexts(brokenWorkingTimeRulesBetween(m_previousDay, day, m_nextDay))
                                  : QStringList();
    const QString text = texts.join(QLatin1Char('\n'));
    m_workingTimeHints->setText(text);
    m_workingTimeHints->setVisible(!texts.isEmpty());
    m_workingTimeHints->resize(HintsWidth, texts.isEmpty() ? 0 : m_workingTimeHints->sizeHint().height());
    // The scroll box reaches the last line when the on-screen keyboard leaves little room.
    m_workingTimeHints->parentWidget()->setMinimumHeight(m_panel->height() + m_workingTimeHints->height());
    // A screen reader is told once the typing pauses: a time typed digit by digit passes through values ("1" on the
    // way to "16:30") whose hints the user never meant. Opening a day tells nothing.
    if (isVisible() && !m_opening) {
        m_hintsHeardTimer->start();
    } else {
        m_hintsHeardTimer->stop();
        m_hintsHeard = text;
    }
}

void EditPage::tellWorkingTimeHints()
{
    const QString hints = m_workingTimeHints->text();
    if (!isVisible() || hints == m_hintsHeard)
        return;
    // The hints going is told as well, unless another identifier took them, which the reader says itself.
    const bool lawChecked =
        m_workingTimeLawChecked && kennungLetter(m_identifier->currentIndex()) == QLatin1String("A");
    const QString notice = !hints.isEmpty() ? hints : lawChecked ? NoHintsLeft : QString();
    m_hintsHeard = hints;
    if (notice.isEmpty())
        return;
    // A screen reader reads a notification out when it shows; the alert sounds on Windows.
    m_hintsNotice->hide();
    m_hintsNotice->setText(notice);
    m_hintsNotice->show();
    QAccessibleEvent alert(m_hintsNotice, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void EditPage::proposeHours()
{
    // The user's own hours are never replaced.
    if (!m_hours->text().isEmpty() && m_hours->text() != m_proposedHours)
        return;
    m_proposedHours = proposedWorkingHours(blocksOnScreen());
    m_hours->setText(m_proposedHours);
    // Selected, so that it shows as a proposal and the first key typed replaces it.
    m_hours->selectAll();
}

void EditPage::markHoursProposal()
{
    // A screen reader and the pointer's tooltip say so too, where the selection shows nothing.
    const bool proposal = !m_proposedHours.isEmpty() && m_hours->text() == m_proposedHours;
    const QString mark = proposal ? QStringLiteral("Vorschlag") : QString();
    m_hours->setToolTip(mark);
    m_hours->setAccessibleDescription(mark);
}

void EditPage::virtualKeyboardShown(const QRect& bounds)
{
    m_keyboardShown = true;
    const int height = std::max(40, window()->frameGeometry().height() - bounds.height() - m_topBar->height());
    m_scrollBox->setFixedHeight(height);
    layout()->setAlignment(m_scrollBox, Qt::AlignTop);
}

void EditPage::virtualKeyboardHidden()
{
    m_keyboardShown = false;
    m_scrollBox->setMinimumHeight(0);
    m_scrollBox->setMaximumHeight(QWIDGETSIZE_MAX);
    layout()->setAlignment(m_scrollBox, Qt::Alignment());
}
