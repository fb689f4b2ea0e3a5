#pragma once

// Numbers formatted by the C library in the C locale's form ("8.5") on the calling thread while an object lives,
// whatever locale the program runs in: libxlsxwriter writes the numbers of a workbook's XML with sprintf, and Qt
// sets the user's locale at start-up, under which a German desktop would write "8,5" and make the file unreadable.
// CNumericLocale_posix.cpp switches the thread's locale (uselocale), CNumericLocale_win.cpp the thread's own
// locale of the C run time.

class CNumericLocale
{
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    void* m_saved = nullptr;
    void* m_own = nullptr;
};
