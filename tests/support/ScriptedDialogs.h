#pragma once

// A dialog seam for tests: answers come from queues the test fills, and every text shown is recorded.

#include "app/session/DialogSeam.h"

#include <QPrinter>
#include <QQueue>
#include <QStringList>

class ScriptedDialogs final : public DialogSeam
{
public:
    QStringList messages;
    QStringList informativeTexts; // the informative text of each message, empty when it had none
    QStringList questions;
    QList<bool> questionDefaults;
    QList<bool> warnings;
    QStringList criticals;
    QStringList captions;
    QStringList saveRequests;  // "title|filter|proposed"
    QStringList printPreviews; // the document name of each preview
    // When set, a preview draws its pages into this PDF file, as the dialog draws them on the screen.
    QString previewPdfFile;

    QQueue<bool> yesNoAnswers;
    QQueue<QString> directoryAnswers;
    QQueue<QString> saveAnswers;
    QStringList openRequests; // "title|filter|folder"
    QQueue<QString> openAnswers;
    // The text and label of each question for a line of text, and the answers (nothing: cancelled).
    QStringList textQuestions;
    QQueue<std::optional<QString>> textAnswers;
    // The range each question about an absence opened on, and the answers (nothing: cancelled).
    QList<AbsenceRange> absenceRangeRequests;
    QQueue<std::optional<AbsenceRange>> absenceRangeAnswers;
    // The text and proposed time of each question for a time, and the answers (nothing: cancelled).
    QStringList timeQuestions;
    QQueue<std::optional<QTime>> timeAnswers;

    void showMessage(const QString& text, const QString& informativeText = QString()) override
    {
        messages << text;
        informativeTexts << informativeText;
    }
    bool askYesNo(const QString& text, bool yesIsDefault, Question kind) override
    {
        questions << text;
        warnings << (kind == Question::Warning);
        questionDefaults << yesIsDefault;
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    QString selectDirectory(const QString& caption, const QString&) override
    {
        captions << caption;
        return directoryAnswers.isEmpty() ? QString() : directoryAnswers.dequeue();
    }
    QString saveFileName(const QString& title, const QString& filter, const QString& proposedName) override
    {
        saveRequests << title + QLatin1Char('|') + filter + QLatin1Char('|') + proposedName;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
    }
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override
    {
        openRequests << title + QLatin1Char('|') + filter + QLatin1Char('|') + folder;
        return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
    }
    std::optional<QString> askText(const QString& text, const QString& label) override
    {
        textQuestions << text + QLatin1Char('|') + label;
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.dequeue();
    }
    std::optional<AbsenceRange> askAbsenceRange(const AbsenceRange& proposed) override
    {
        absenceRangeRequests << proposed;
        return absenceRangeAnswers.isEmpty() ? std::nullopt : absenceRangeAnswers.dequeue();
    }
    std::optional<QTime> askTime(const QString& text, const QTime& proposed) override
    {
        timeQuestions << text + QLatin1Char('|') + proposed.toString(QStringLiteral("HH:mm"));
        return timeAnswers.isEmpty() ? std::nullopt : timeAnswers.dequeue();
    }
    void showCritical(const QString& text) override { criticals << text; }
    void showPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override
    {
        printPreviews << printer.docName();
        if (previewPdfFile.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewPdfFile);
        paint(printer);
    }
};
