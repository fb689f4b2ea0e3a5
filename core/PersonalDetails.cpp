#include "PersonalDetails.h"

QList<PersonalDetail> personalDetailList(const PersonalDetails& details)
{
    QList<PersonalDetail> list;
    const auto add = [&](const char* label, const QString& value) {
        if (!value.isEmpty())
            list.append({QString::fromUtf8(label), value});
    };
    add("Name", details.name);
    add("Personalnummer", details.personnelNumber);
    add("Arbeitgeber", details.employer);
    add("Abteilung", details.department);
    return list;
}

QString personalDetailText(const QString& text)
{
    // simplified() also turns a line break or tab another program stored into a single blank.
    QString kept = text.simplified();
    if (kept.size() > PersonalDetailMaxLength) {
        // A character outside the BMP takes two units: it stays whole or goes whole.
        const bool splitsPair = kept.at(PersonalDetailMaxLength - 1).isHighSurrogate();
        kept = kept.left(PersonalDetailMaxLength - (splitsPair ? 1 : 0)).trimmed();
    }
    return kept;
}
