#pragma once

// A list of stored records with the fields of one of them below it and the buttons "Neu", "Speichern" and
// "Löschen": choosing a row puts the record into the fields, "Speichern" stores the fields as that record (or
// as a new one after "Neu"), "Löschen" removes the chosen record after asking. A save that fails shows its
// message and keeps the fields as the user typed them. The subclass knows the records and their fields.

#include <QGroupBox>
#include <QVariant>
#include <utility>

class DialogSeam;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

class RecordListEditor : public QGroupBox
{
    Q_OBJECT

public:
    // name prefixes the objectNames of the list and the buttons: "<name>List", "<name>New", ...
    RecordListEditor(DialogSeam& dialogs, const QString& title, const QStringList& columns, const QString& name,
                     QWidget* parent = nullptr);

    // Reads the records anew and shows them; the record of keyShownOnEntry() is chosen and in the fields, or,
    // without one, the fields become those of a new record.
    void reload();
    // Gives the keyboard to the list.
    void focusList();

signals:
    // A record was stored or removed.
    void recordsChanged();

protected:
    // One row of the list: its texts and the key that finds its record again.
    struct Row
    {
        QStringList texts;
        QVariant key;
    };

    // Adds a field under its label in the given column of the field grid; the label is its accessible name. Tab
    // reaches the fields in the order they are added, after the list and before the buttons, as they stand.
    // An explanation is the tooltip of the label, the field and the list's column of the same number, and the
    // field's accessible description.
    void addField(int column, const QString& label, QWidget* field, const QString& name,
                  const QString& explanation = QString());
    // Adds a field with its label before it to the line below the fields; the line starts in the column given
    // with its first field. Tab reaches the field after those added before.
    void addFieldBelow(int column, const QString& label, QWidget* field, const QString& name,
                       const QString& explanation = QString());

    // Fills a choice field with its texts, each with its meaning as tooltip: {"J", "ja"}.
    static void addChoices(QComboBox* box, const QList<std::pair<QString, QString>>& choices);

    // The list's text for the key of a stored row the program cannot read: "2025-13-01 (nicht lesbar)". Such a
    // row is listed all the same, so that it can be corrected or removed.
    static QString unreadableRowText(const QString& storedText);

    // The stored records. Throws std::exception with a German message.
    virtual QList<Row> readRows() = 0;
    // Puts the record of the key into the fields; an invalid key empties them for a new record.
    virtual void showRecord(const QVariant& key) = 0;
    // Checks the fields and stores them as the record of the key (a new one for an invalid key); gives the
    // stored record's key. Throws std::exception with a German message naming the field that is wrong.
    virtual QVariant saveRecord(const QVariant& key) = 0;
    // The record chosen when the list is read anew, from the rows readRows() gave last; an invalid key for none.
    virtual QVariant keyShownOnEntry() const { return QVariant(); }
    // The question before the record is removed, and its removal.
    virtual QString deleteQuestion(const QVariant& key) const = 0;
    virtual void deleteRecord(const QVariant& key) = 0;

private:
    void showRows(const QList<Row>& rows, const QVariant& selected);
    // Names and explains the field, and moves it behind the field added before in the Tab chain.
    void takeField(QLabel* caption, QWidget* field, const QString& name, const QString& explanation);
    QVariant chosenKey() const;
    void chooseRow();
    void startNewRecord();
    void saveFields();
    void deleteChosen();

    DialogSeam& m_dialogs;
    QTableWidget* m_list = nullptr;
    QGridLayout* m_fields = nullptr;
    QHBoxLayout* m_fieldsBelow = nullptr; // made with its first field
    QWidget* m_lastInTabOrder = nullptr;  // the list, then the field added last
    QPushButton* m_newButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
};
