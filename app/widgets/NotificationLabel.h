#pragma once

// A line of text that tells the user of something that just happened elsewhere on the page. A screen reader
// knows it as a notification, which it reads out as soon as the line shows: a line that only changes its text
// goes unheard while the user types in another field.

#include <QLabel>

class NotificationLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NotificationLabel(QWidget* parent);
};
