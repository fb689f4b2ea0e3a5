// The contrast of two colours and the text colours chosen by it.

#include "core/PlanColors.h"

#include <QTest>

class TestPlanColors : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << 0xFF000000u << 0xFFFFFFFFu << 21.0;
        QTest::newRow("white on black") << 0xFFFFFFFFu << 0xFF000000u << 21.0;
        QTest::newRow("the same colour") << 0xFF3082AFu << 0xFF3082AFu << 1.0;
        // The grey that just misses the readable contrast on white, and the one that just reaches it.
        QTest::newRow("#777777 on white") << 0xFF777777u << 0xFFFFFFFFu << 4.48;
        QTest::newRow("#767676 on white") << 0xFF767676u << 0xFFFFFFFFu << 4.54;
        QTest::newRow("pure red on white") << 0xFFFF0000u << 0xFFFFFFFFu << 4.0;
    }
    void contrastRatio()
    {
        QFETCH(quint32, first);
        QFETCH(quint32, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(PlanColors::contrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(PlanColors::contrastRatio(first, second))));
    }

    // A colour readable on its background stays; one that is not moves towards black or white just far enough.
    void readableOn_data()
    {
        QTest::addColumn<quint32>("preferred");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<double>("keepFrom");
        QTest::addColumn<bool>("kept");
        QTest::newRow("holiday red on white") << PlanColors::HolidayText << 0xFFFFFFFFu << 4.5 << true;
        QTest::newRow("holiday red on a dark base") << PlanColors::HolidayText << 0xFF1E1E1Eu << 4.5 << false;
        QTest::newRow("start blue, large, on light grey") << PlanColors::StartButtonText << 0xFFEFEFEFu << 3.0 << true;
        QTest::newRow("start blue on light grey") << PlanColors::StartButtonText << 0xFFEFEFEFu << 4.5 << false;
        QTest::newRow("start blue, large, on dark grey") << PlanColors::StartButtonText << 0xFF353535u << 3.0 << false;
        QTest::newRow("black on black") << 0xFF000000u << 0xFF000000u << 4.5 << false;
    }
    void readableOn()
    {
        QFETCH(quint32, preferred);
        QFETCH(quint32, background);
        QFETCH(double, keepFrom);
        QFETCH(bool, kept);
        const quint32 chosen = PlanColors::readableOn(preferred, background, keepFrom);
        QCOMPARE(chosen == preferred, kept);
        QVERIFY2(kept || PlanColors::contrastRatio(chosen, background) >= PlanColors::ReadableContrast,
                 qPrintable(QString::number(chosen, 16)));
        // Just far enough: a colour a twentieth of the way less moved would not be readable.
        if (!kept && preferred != PlanColors::textOn(background))
            QVERIFY(PlanColors::contrastRatio(chosen, background) < PlanColors::ReadableContrast + 1.5);
    }

    void textOnTheProgramsBackgrounds_data()
    {
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("text");
        QTest::newRow("tool-bar tint") << PlanColors::ToolBarTint << PlanColors::NormalText;
        QTest::newRow("white") << PlanColors::White << PlanColors::NormalText;
        QTest::newRow("dark grey") << 0xFF353535u << PlanColors::White;
    }
    void textOnTheProgramsBackgrounds()
    {
        QFETCH(quint32, background);
        QFETCH(quint32, text);
        QCOMPARE(PlanColors::textOn(background), text);
    }
};

QTEST_GUILESS_MAIN(TestPlanColors)
#include "test_plan_colors.moc"
