#include "TypedDateTime.h"

#include "core/Clock.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

namespace {

const QString Digits = QStringLiteral("0123456789");
const QString Separators = QStringLiteral(".:,-/");
// Longer than any way to write a day ("01.12.2026"); what goes beyond is a slip of the finger.
constexpr qsizetype MaxTypedLength = 10;

// The numbers between the separators; a separator at the end stands for nothing ("1.12." is day and month). Empty
// when two separators meet or the text begins with one.
QStringList numbersOf(const QString& typed)
{
    QStringList numbers = {QString()};
    for (const QChar c : typed) {
        if (Digits.contains(c))
            numbers.last() += c;
        else if (numbers.last().isEmpty())
            return {};
        else
            numbers.append(QString());
    }
    if (numbers.size() > 1 && numbers.last().isEmpty())
        numbers.removeLast();
    return numbers.last().isEmpty() ? QStringList() : numbers;
}

// Hours and minutes with a separator or without: "7", "7:30", "730", "0730".
std::optional<QTime> typedTime(const QString& typed)
{
    QStringList numbers = numbersOf(typed);
    if (numbers.size() == 1) {
        const QString digits = numbers.first();
        if (digits.size() > 4)
            return std::nullopt;
        // The last two of three or four digits are the minutes.
        numbers = digits.size() <= 2 ? QStringList{digits, QStringLiteral("0")}
                                     : QStringList{digits.chopped(2), digits.right(2)};
    }
    if (numbers.size() != 2 || numbers[0].size() > 2 || numbers[1].size() > 2)
        return std::nullopt;
    const QTime time(numbers[0].toInt(), numbers[1].toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// Day, month and year with separators or as "ddMM", "ddMMyy", "ddMMyyyy"; no year is this year, and a year of
// two digits is in this century, as "26" is written for 2026.
std::optional<QDate> typedDate(const QString& typed)
{
    QStringList numbers = numbersOf(typed);
    if (numbers.size() == 1) {
        const QString digits = numbers.first();
        if (digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
            return std::nullopt;
        numbers = QStringList{digits.left(2), digits.mid(2, 2)};
        if (digits.size() > 4)
            numbers.append(digits.mid(4));
    }
    if (numbers.size() < 2 || numbers.size() > 3 || numbers[0].size() > 2 || numbers[1].size() > 2)
        return std::nullopt;
    int year = Clock::today().year();
    if (numbers.size() == 3) {
        const QString& typedYear = numbers[2];
        if (typedYear.size() != 2 && typedYear.size() != 4)
            return std::nullopt;
        year = typedYear.toInt() + (typedYear.size() == 2 ? 2000 : 0);
    }
    const QDate date(year, numbers[1].toInt(), numbers[0].toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// Watches the field and its line edit; the typed text is shown in the line edit with its signals held back, so
// that Qt's section logic neither reads nor corrects it while the entry lasts.
class TypedEntry : public QObject
{
public:
    explicit TypedEntry(QDateTimeEdit* field)
        : QObject(field), m_field(field),
          m_lineEdit(field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
    {
        m_field->installEventFilter(this);
        m_lineEdit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (takeKey(*key))
                return true;
            // Shift or AltGr pressed on its own comes before a separator on many keyboards (the German colon is
            // Shift and the full stop): it goes on with the entry.
            if (isModifierKey(key->key()))
                break;
            const bool wasTyping = typing();
            finishEntry();
            // Tab walks Qt's sections and leaves the field from the last one; after a whole value it leaves at
            // once, as it leaves any other field.
            if (wasTyping && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
                m_field->setCurrentSectionIndex(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)
                                                    ? m_field->sectionCount() - 1
                                                    : 0);
            break;
        }
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            finishEntry();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Whether an entry is under way: the field still shows it, no one has set a value since.
    bool typing() const { return m_typing && m_lineEdit->text() == m_typed; }

    // A digit or separator typed plainly (Shift gives the colon, the keypad its digits), or Backspace in an entry.
    bool takeKey(const QKeyEvent& key)
    {
        if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
            return false;
        if (key.key() == Qt::Key_Backspace && typing()) {
            m_typed.chop(1);
            showEntry();
            return true;
        }
        const QString text = key.text();
        if (text.size() != 1 || !(Digits.contains(text[0]) || Separators.contains(text[0])))
            return false;
        if (!typing()) {
            m_typing = true;
            m_typed.clear();
            m_before = m_field->dateTime();
        }
        if (m_typed.size() < MaxTypedLength)
            m_typed += text;
        showEntry();
        return true;
    }

    // Puts the value typed so far into the field; false when the text names none the field can hold. Date and
    // time go in on their own: a date and time put together would be moved by the field's time zone.
    bool takeTypedValue()
    {
        // Qt would move a value outside the range to its nearest end, a value the user never typed.
        if (m_field->displayedSections() & QDateTimeEdit::DateSections_Mask) {
            const std::optional<QDate> date = typedDate(m_typed);
            if (!date || *date < m_field->minimumDate() || *date > m_field->maximumDate())
                return false;
            m_field->setDate(*date);
        } else {
            const std::optional<QTime> time = typedTime(m_typed);
            if (!time || *time < m_field->minimumTime() || *time > m_field->maximumTime())
                return false;
            m_field->setTime(*time);
        }
        return true;
    }

    // Whatever reads the field while the keyboard is still in it (a button that takes no focus, a shortcut) gets
    // the value typed so far.
    void showEntry()
    {
        takeTypedValue();
        // Qt's validator would rewrite the text into the field's sections ("7:" into "07:").
        const QValidator* validator = m_lineEdit->validator();
        m_lineEdit->setValidator(nullptr);
        {
            const QSignalBlocker quiet(m_lineEdit);
            m_lineEdit->setText(m_typed);
        }
        m_lineEdit->setValidator(validator);
    }

    void finishEntry()
    {
        const bool wasTyping = typing();
        m_typing = false;
        // Setting the value shows it in the field's format, also when it is the value the field holds already.
        if (wasTyping && !takeTypedValue())
            m_field->setDateTime(m_before);
    }

    QDateTimeEdit* m_field;
    QLineEdit* m_lineEdit;
    bool m_typing = false;
    QString m_typed;
    QDateTime m_before;
};

} // namespace

void acceptTypedDateTime(QDateTimeEdit* field)
{
    new TypedEntry(field);
}
