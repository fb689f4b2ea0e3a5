#include "CNumericLocale.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

struct SavedLocale
{
    int threadMode = 0;
    std::string numeric;
};

} // namespace

CNumericLocale::CNumericLocale()
{
    // A locale of the thread's own, so that other threads keep theirs, with the numbers of the C locale.
    auto* saved = new SavedLocale;
    saved->threadMode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr))
        saved->numeric = numeric;
    std::setlocale(LC_NUMERIC, "C");
    m_saved = saved;
}

CNumericLocale::~CNumericLocale()
{
    auto* saved = static_cast<SavedLocale*>(m_saved);
    if (!saved->numeric.empty())
        std::setlocale(LC_NUMERIC, saved->numeric.c_str());
    _configthreadlocale(saved->threadMode);
    delete saved;
}
