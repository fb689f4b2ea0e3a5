#pragma once

// Names for screen readers. A control is named by the label in front of it, without the label's colon; a label
// also becomes the buddy of its control. Qt would name a combo box on Linux by its current value otherwise.

class QLabel;
class QWidget;

void nameByLabel(QLabel* label, QWidget* control);
