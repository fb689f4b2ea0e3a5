#pragma once

// The month plan as a sheet to hand in: the plan's title, who keeps it and for whom, one row per day with the plan's
// cell texts and the marks the plan shows on screen, the month's and the year's report, and the day the sheet was
// made. It is what MonthSheetDrawing puts on paper; nothing here knows about pages or painters.

#include "app/models/PlanMonthModel.h"
#include "calendar/DayLook.h"
#include "core/PersonalDetails.h"
#include "core/PlanSetup.h"
#include "core/WorkAccount.h"
#include "storage/PlanReport.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

// One day of the sheet.
struct MonthSheetRow
{
    // The six cell texts of the day, exactly as the plan's grid shows them.
    std::array<QString, PlanMonthModel::ColumnCount> cells;
    // How the day looks, as on the plan, without a today: on paper it would only tell the day of printing.
    DayLook look;
    // First recorded more than seven days after the day: the row carries the mark of lateRecordingNote.
    bool recordedLate = false;
};

// A rule of the working-time law and the days of the month that break it, as the sheet names them:
// "Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit: 03., 09., 15.12.".
struct WorkingTimeNote
{
    // "Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit: ", the rule with the colon that leads the note.
    QString rule;
    // "03.", "09.", "15.12.": the days in order, the last with its month.
    QStringList days;
};

struct MonthSheet
{
    // "Dienstbogen Mai 2014", the plan's title; also the document's title.
    QString title;
    // Who keeps the record and for whom, in a block under the title; none while no detail is set.
    PersonalDetails personalDetails;
    std::array<QString, PlanMonthModel::ColumnCount> headers;
    QList<MonthSheetRow> rows;
    // "Auswertung Mai 2014", the report's title, over the month's counts.
    QString reportTitle;
    // The report page's sixteen row texts for the month and its year.
    QStringList reportRows;
    // With a work model: the month's "Sollstunden", "Saldo", "Arbeitszeitkonto" and the year's "Resturlaub",
    // beside the month's counts; empty without one.
    QStringList accountRows;
    // "Arbeitszeitkonto unvollständig: ..." when rows of the account cannot be read, as the first line below the
    // report; empty otherwise.
    QString accountNote;
    // The day the sheet was made, for "Erstellt am".
    QDate created;
    // With the month before closed, the foot names its closing and the SHA-256 of its PDF file, so that the file
    // handed in then can be checked against this sheet: "Dezember 2026 abgeschlossen am 02.01.2027 10:15, SHA-256
    // der PDF-Datei:" and the 64 digits. Both empty otherwise.
    QString closedBeforeNote;
    QString closedBeforeDigest;
    // One note for each rule of the working-time law the plan names on a day of the month, in the order of the
    // rules, with the days that break it.
    QList<WorkingTimeNote> workingTimeNotes;
    // The days first recorded more than seven days after the day, with the day of their recording, as a footnote
    // below the notes of the law: "* Später als 7 Tage nach dem Tag erfasst: 01., 02. (am 10.05.), 14. (am
    // 02.01.2027)". It states when, and judges nothing; no days: no note.
    WorkingTimeNote lateRecordingNote;
};

// The mark of a row recorded late, and the note that explains it.
extern const QString LateRecordingMark;

// Marks the rows of the days recorded late among recorded (each day of the sheet's month with its first
// recording) and fills the sheet's note on them.
void markLateRecordings(MonthSheet& sheet, const QDate& first,
                        const std::vector<std::pair<QDate, QDateTime>>& recorded);

// The sheet of the month the model shows, marked as the settings ask. Today's date gets no mark of its own: on
// paper it would only tell the day of printing, which the foot states.
MonthSheet monthSheet(const PlanMonthModel& model, const PlanSetup& setup, const MonthAndYearTotals& totals,
                      const QDate& created);

// The sheet's account rows for the month of the year; none when the account has no model.
QStringList monthSheetAccountRows(const WorkAccount& account, int year, int month);

// "Dienstbogen_05-2014.pdf"
QString monthSheetPdfName(int month, int year);
