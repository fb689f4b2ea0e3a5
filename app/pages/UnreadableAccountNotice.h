#pragma once

// Names the rows of the account that cannot be read once for each entry of a page: the page reads the account
// again with every month or year it shows, and the same message each time would stand in the user's way. The
// account's other figures show all the same.

struct UnreadableAccountRows;
class DialogSeam;

class UnreadableAccountNotice
{
public:
    // The next report is shown again; a page calls it when it is entered.
    void rearm() { m_shown = false; }
    // Shows "Arbeitszeitkonto unvollständig: ..." with the sentence of each row, unless rows is empty or it was
    // shown since the last rearm().
    void report(DialogSeam& dialogs, const UnreadableAccountRows& rows);

private:
    bool m_shown = false;
};
