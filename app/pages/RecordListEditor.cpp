/*
 * Shows stored records in a table with input fields and buttons for a new record, saving and
 * deleting below it. The table's selection is the one place that says which record the fields
 * belong to: a selected row means that record, no selection a new one. Selecting a row by hand
 * runs chooseRow, which fills the fields. Code that changes the selection itself blocks the
 * table's signals and then calls showRecord once. Reading, saving and deleting run through
 * runAction, and the table is filled only from rows already read.
 */
#include "RecordListEditor.h"

#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/FocusFrame.h"
#include "app/widgets/KeyboardButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    makeKeyboardButton(button);
    return button;
}

} // namespace

// The parts take their object names from the given one: "Rules" gives "RulesList", "RulesNew",
// "RulesSave" and "RulesDelete". At least one column is needed, as the first cell of a row carries
// its key.
RecordListEditor::RecordListEditor(DialogSeam& dialogs, const QString& title, const QStringList& columns,
                                   const QString& name, QWidget* parent)
    : QGroupBox(title, parent), m_dialogs(dialogs)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);

    m_list = new QTableWidget(0, int(columns.size()), this);
    m_list->setObjectName(name + QStringLiteral("List"));
    m_list->setAccessibleName(title);
    m_list->setHorizontalHeaderLabels(columns);
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: chosenKey relies on all selected cells lying in the same row.
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Otherwise Tab would walk from cell to cell instead of leaving the table for the fields.
    m_list->setTabKeyNavigation(false);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setMinimumHeight(140);
    // An empty list has no current row whose frame would show that it has the keyboard.
    showFocusFrame(m_list, m_list->viewport());
    layout->addWidget(m_list);
    m_lastInTabOrder = m_list;

    m_fields = new QGridLayout;
    // Narrow gaps, so that the eleven fields of a version fit the window's width.
    m_fields->setHorizontalSpacing(4);
    layout->addLayout(m_fields);

    auto* buttons = new QHBoxLayout;
    m_newButton = makeButton(this, name + QStringLiteral("New"), QStringLiteral("Neu"));
    m_saveButton = makeButton(this, name + QStringLiteral("Save"), QStringLiteral("Speichern"));
    m_deleteButton = makeButton(this, name + QStringLiteral("Delete"), QStringLiteral("Löschen"));
    buttons->addWidget(m_newButton);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, &RecordListEditor::chooseRow);
    connect(m_newButton, &QPushButton::clicked, this, &RecordListEditor::startNewRecord);
    connect(m_saveButton, &QPushButton::clicked, this, &RecordListEditor::saveFields);
    connect(m_deleteButton, &QPushButton::clicked, this, &RecordListEditor::deleteChosen);
}

// The column counts twice: it places the label and field in the grid, and it picks the table
// header that shares the explanation.
void RecordListEditor::addField(int column, const QString& label, QWidget* field, const QString& name,
                                const QString& explanation)
{
    auto* caption = new QLabel(label, this);
    takeField(caption, field, name, explanation);
    m_fields->addWidget(caption, 0, column);
    m_fields->addWidget(field, 1, column);
    if (QTableWidgetItem* header = m_list->horizontalHeaderItem(column); header && !explanation.isEmpty())
        header->setToolTip(explanation);
}

// Only the first call's column has an effect: the line starts there and spans to the grid's right
// edge. Later fields join the same line.
void RecordListEditor::addFieldBelow(int column, const QString& label, QWidget* field, const QString& name,
                                     const QString& explanation)
{
    if (!m_fieldsBelow) {
        m_fieldsBelow = new QHBoxLayout;
        m_fieldsBelow->addStretch(1);
        m_fields->addLayout(m_fieldsBelow, 2, column, 1, -1);
    } else {
        // A gap between one field and the next one's label.
        m_fieldsBelow->insertSpacing(m_fieldsBelow->count() - 1, 16);
    }
    auto* caption = new QLabel(label, this);
    takeField(caption, field, name, explanation);
    // Before the stretch that keeps the line to the left.
    m_fieldsBelow->insertWidget(m_fieldsBelow->count() - 1, caption);
    // The field stands clear of its label, as the fields above stand clear of each other.
    m_fieldsBelow->insertSpacing(m_fieldsBelow->count() - 1, 6);
    m_fieldsBelow->insertWidget(m_fieldsBelow->count() - 1, field);
}

// The focus order is the order of these calls, not that of the columns. The field must already
// belong to this editor's window, since setTabOrder links only widgets of one window and the
// layout takes the field in afterwards.
void RecordListEditor::takeField(QLabel* caption, QWidget* field, const QString& name, const QString& explanation)
{
    caption->setBuddy(field);
    field->setObjectName(name);
    field->setAccessibleName(caption->text());
    if (!explanation.isEmpty()) {
        caption->setToolTip(explanation);
        field->setToolTip(explanation);
        field->setAccessibleDescription(explanation);
    }
    // The buttons were made with the list, so they come before any field in the focus chain until each field is
    // moved behind the one before it.
    setTabOrder(m_lastInTabOrder, field);
    m_lastInTabOrder = field;
}

void RecordListEditor::addChoices(QComboBox* box, const QList<std::pair<QString, QString>>& choices)
{
    for (const auto& [text, meaning] : choices) {
        box->addItem(text);
        box->setItemData(box->count() - 1, meaning, Qt::ToolTipRole);
    }
}

QString RecordListEditor::unreadableRowText(const QString& storedText)
{
    return storedText + QStringLiteral(" (nicht lesbar)");
}

void RecordListEditor::focusList()
{
    m_list->setFocus(Qt::OtherFocusReason);
}

void RecordListEditor::reload()
{
    QList<Row> rows;
    // A list that cannot be read stays empty; its message names the file or the row.
    runAction(
        m_dialogs, [&] { rows = readRows(); }, FailureText::AsThrown);
    showRows(rows, rows.isEmpty() ? QVariant() : keyShownOnEntry());
    const QVariant chosen = chosenKey();
    if (chosen.isValid())
        showRecord(chosen);
    else
        startNewRecord();
}

void RecordListEditor::showRows(const QList<Row>& rows, const QVariant& selected)
{
    // Without this, clearing and selecting would run chooseRow on a half-filled table. The caller
    // fills the fields afterwards.
    const QSignalBlocker quiet(m_list);
    // Rows that survive setRowCount keep their selection: after deleting row 2 of 5, the record
    // that moved up to row 2 would count as chosen.
    m_list->clearSelection();
    m_list->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        // Every cell gets an item, with an empty text where the row has too few, because
        // selectedItems skips cells without one.
        for (int column = 0; column < m_list->columnCount(); ++column)
            m_list->setItem(row, column, new QTableWidgetItem(rows[row].texts.value(column)));
        m_list->item(row, 0)->setData(Qt::UserRole, rows[row].key);
        if (selected.isValid() && rows[row].key == selected)
            m_list->selectRow(row);
    }
    m_deleteButton->setEnabled(chosenKey().isValid());
}

// Returns an invalid key when nothing is selected. The selected cells may start at any column, so
// the key is fetched from the row's first cell.
QVariant RecordListEditor::chosenKey() const
{
    const QList<QTableWidgetItem*> chosen = m_list->selectedItems();
    return chosen.isEmpty() ? QVariant() : m_list->item(chosen.first()->row(), 0)->data(Qt::UserRole);
}

void RecordListEditor::chooseRow()
{
    const QVariant key = chosenKey();
    m_deleteButton->setEnabled(key.isValid());
    showRecord(key);
}

void RecordListEditor::startNewRecord()
{
    {
        const QSignalBlocker quiet(m_list);
        m_list->clearSelection();
    }
    // Set by hand, as the blocked signal did not reach chooseRow.
    m_deleteButton->setEnabled(false);
    showRecord(QVariant());
}

void RecordListEditor::saveFields()
{
    QVariant saved;
    QList<Row> rows;
    // On a failure the message shows and the fields keep what the user typed.
    if (!runAction(
            m_dialogs,
            [&] {
                // An invalid key asks for a new record; the key returned then selects its row in
                // the list.
                saved = saveRecord(chosenKey());
                rows = readRows();
            },
            FailureText::AsThrown))
        return;
    showRows(rows, saved);
    showRecord(saved);
    emit recordsChanged();
}

void RecordListEditor::deleteChosen()
{
    const QVariant key = chosenKey();
    if (!key.isValid() || !m_dialogs.askYesNo(deleteQuestion(key), false))
        return;
    if (!runAction(
            m_dialogs, [&] { deleteRecord(key); }, FailureText::AsThrown))
        return;
    // The deleted key is gone, so reload selects by keyShownOnEntry, or starts a new record when
    // no row matches.
    emit recordsChanged();
    reload();
}
