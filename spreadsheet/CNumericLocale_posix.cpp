#include "CNumericLocale.h"

#include <clocale>
#include <locale.h>

CNumericLocale::CNumericLocale()
{
    // The thread's current locale with the numbers of the C locale; without one the thread stays as it is.
    locale_t current = duplocale(uselocale(nullptr));
    if (!current)
        return;
    locale_t own = newlocale(LC_NUMERIC_MASK, "C", current);
    if (!own) {
        freelocale(current);
        return;
    }
    m_own = own;
    m_saved = uselocale(own);
}

CNumericLocale::~CNumericLocale()
{
    if (!m_own)
        return;
    uselocale(static_cast<locale_t>(m_saved));
    freelocale(static_cast<locale_t>(m_own));
}
