#pragma once

// The two buttons of the program's own questions: the answer (the default, taken by Return) and "Abbrechen" (also
// Escape), both reached and pressed by the keyboard.

#include <QString>

class QDialog;
class QDialogButtonBox;

QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& acceptText);
