#pragma once

// Skips the rest of a test function in the Windows build, naming what it needs that Windows (or Wine) lacks.

#include <QTest>

#if defined(Q_OS_WIN)
#define SKIP_ON_WINDOWS(reason) QSKIP(reason)
#else
#define SKIP_ON_WINDOWS(reason)                                                                                        \
    do {                                                                                                               \
    } while (false)
#endif
