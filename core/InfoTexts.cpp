/*
 * Supplies the fixed German wording of the information page as string lists, with one entry per
 * paragraph or heading and an empty string for each blank line. informationLines builds the short
 * notice and takes its platform and version line from editionLine. instructionLines holds the
 * manual as bare paragraphs and puts the blank lines between them in a last step. The functions
 * share no state and build a new list on each call, so they can be called in any order.
 */
#include "InfoTexts.h"

namespace {

// The edition line names the platform the program was built for.
QString editionLine()
{
#if defined(Q_OS_WIN)
    // The Q_OS macros come from Qt's own headers, which reach this point through InfoTexts.h.
    // Without them the three tests would fail silently and every build would call itself Unix. The
    // preprocessor keeps exactly one branch, so platform is defined once.
    const QString platform = QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    const QString platform = QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    const QString platform = QStringLiteral("Linux");
#else
    const QString platform = QStringLiteral("Unix");
#endif
    // A Linux build gives "Linux-Version 1.1". The version number is a literal at this place and
    // has to be raised by hand.
    return platform + QStringLiteral("-Version ") + QStringLiteral("1.1");
}

} // namespace

QStringList informationLines()
{
    // A comma starts a new entry, while + joins pieces of the same one: the liability sentence is
    // a single string although it is put together from three. The blank lines are entries too, so
    // adding or removing one changes the line count that the header states.
    return {
        QStringLiteral("Dienstbogen"),
        QString(),
        editionLine(),
        QString(),
        QStringLiteral("© 2026 Dienstbogen"),
        QString(),
        QStringLiteral("Es wird keine Haftung für Schäden, insbesondere für Daten- sowie Gewinnverluste jeglicher Art "
                       "und deren Folgeschäden, die sich aus der Nutzung dieser ") +
            QStringLiteral("Software") + QStringLiteral(" ergeben, übernommen."),
        QString(),
        QStringLiteral("Das Programm arbeitet ohne Internetverbindung."),
    };
}

QStringList instructionLines()
{
    // Each element is one paragraph without line breaks of its own. The compiler joins
    // neighbouring literals with nothing between them, so every piece but a paragraph's last must
    // end in a blank, or two words run together. The keys and menu names are plain text with no
    // link to the actual shortcuts: whoever changes a shortcut must change the wording here as
    // well.
    const QStringList paragraphs = {
        QStringLiteral(
            "Der Dienstbogen ist wie ein Kalender aufgebaut und zeigt auf Wunsch auch die deutschen Feiertage "
            "der einzelnen Bundesländer."),
        QStringLiteral("Mithilfe der oberen Richtungssymbole wechseln Sie die Monatsansicht. Das Richtungssymbol der "
                       "unteren Leiste öffnet wieder den aktuellen Monat."),
        QStringLiteral("Dank der farbigen Kennungen für Arbeit, Frei, Urlaub und Krank ist der Plan sehr übersichtlich "
                       "gestaltet."),
        QStringLiteral("Per Rechtsklick auf eine Tageszeile öffnen Sie das Bearbeitungsmenü, über das Sie u.a. "
                       "Arbeitszeiten, die sich wiederholen, einfach kopieren und bei anderen Tagen einfügen können."),
        QStringLiteral("Über das untere Menü kann der Monatsplan als CSV-Datei exportiert werden."),
        QStringLiteral("In der Übersicht werden nur die vorhandenen Eintragungen aufgelistet und mit den ensprechenden "
                       "Farben gekennzeichnet. Das Bearbeiten ist hier nicht möglich."),
        QStringLiteral("Die Auswertung zeigt Ihnen eine kurze Zusammenfassung zum gewählten Monat und Jahr."),
        QStringLiteral("In den Einstellungen aktivieren Sie das Einblenden von Feiertagen und wählen das Bundesland. "
                       "Außerdem können hier die farbigen Kennungen ausgeschaltet werden."),
        QStringLiteral(
            "Arbeitszeit und Urlaub: In den Einstellungen legen Sie unter \"Arbeitszeit und Urlaub\" das "
            "Arbeitszeitmodell an, also ab welchem Tag an welchem Wochentag wie viele Sollstunden gelten und wie "
            "viele Urlaubstage Ihnen im Jahr zustehen. Das Datum \"gültig ab\" der ersten Version ist Ihr Starttag. "
            "Unter \"Beginn der Nutzung\" tragen Sie den Stunden-Übertrag aus der Zeit davor und den Resturlaub am "
            "Starttag ein; \"Buchen\" legt die passenden Buchungen an. Die Auswertung zeigt dann die Sollstunden "
            "des ganzen Monats, den Saldo bis heute und das Arbeitszeitkonto, für das Jahr auch die Buchungen. "
            "Urlaubsanspruch, Resturlaub Vorjahr und Buchungen Urlaub, abzüglich des genommenen, geplanten und "
            "verfallenen Urlaubs, ergeben den Resturlaub; gezählt werden die angerechneten Urlaubstage, ein halber "
            "Tag am 24. und 31.12. als 0,5, ein Feiertag gar nicht. Verfällt der Resturlaub des Vorjahres, zeigt die "
            "Auswertung bis zum 31.03., wie viel davon verfällt."),
        QStringLiteral(
            "Die Datensicherung bietet Ihnen die Möglichkeit, die Datenbankdatei in ein anderes Verzeichnis "
            "zu kopieren und daraus wieder herzustellen. Zum Wiederherstellen wählen Sie das Verzeichnis der "
            "Datensicherung."),
        QStringLiteral(
            "Mit der Tastatur: Strg+Bild auf und Strg+Bild ab (auch Alt+Links und Alt+Rechts) wechseln im Plan, in der "
            "Übersicht und in der Auswertung zum vorherigen und nächsten Monat, Strg+Pos1 zum aktuellen Monat mit dem "
            "heutigen Tag. Im Plan öffnen Eingabe oder F2 den gewählten Tag zum Bearbeiten, Strg+C kopiert ihn, "
            "Strg+V fügt ein, Entf löscht, die Menütaste oder Umschalt+F10 öffnet das Bearbeitungsmenü. Strg+U trägt "
            "Urlaub, Krank oder Frei für einen Zeitraum ein: alle Tage mit Sollzeit, die noch keinen Eintrag haben. "
            "Strg+K stempelt Kommen, Strg+G Gehen, auf der Startseite und im Plan. "
            "Strg+Z macht die letzte Änderung rückgängig, Strg+Y oder Strg+Umschalt+Z stellt sie wieder her. Strg+P "
            "druckt den Monat, Strg+E exportiert ihn, Strg+T speichert ihn als Tabelle. Beim Bearbeiten und in den "
            "Einstellungen speichern Strg+S und "
            "Eingabe, Esc bricht ab."),
    };
    // One empty line between each two paragraphs, none before the first or after the last.
    QStringList text;
    for (const QString& paragraph : paragraphs) {
        // The test looks at the list built so far, not at the paragraph, so it is true only on the
        // first pass. Three paragraphs thus give five entries: text, blank, text, blank, text.
        if (!text.isEmpty())
            text.append(QString());
        text.append(paragraph);
    }
    return text;
}
