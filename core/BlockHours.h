#pragma once

// The hours proposed for a day of several blocks of work, as the editor proposes them for one from-to.

#include "TimeBlock.h"

#include <QList>
#include <QString>

// The blocks' work (their spans less their typed breaks) less what the break rules still ask for after the breaks
// already taken (the gaps between the blocks and the typed breaks, those of at least 15 minutes): the most hours that
// break neither rule, in proposedWorkingHours' form ("7,5", rounded down to hundredths). For one block without a
// typed break the same as proposedWorkingHours. Blocks in the order of their starts; the empty text for none.
QString proposedBlockHours(const QList<TimeBlock>& blocks);
