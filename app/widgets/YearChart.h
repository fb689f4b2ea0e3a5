#pragma once

// The year page's chart: hours per month as bars, target and account as lines (paintYearChart), its values
// listed in its accessible description.

#include "core/YearFigures.h"

#include <QWidget>

class YearChart : public QWidget
{
    Q_OBJECT

public:
    explicit YearChart(QWidget* parent = nullptr);

    void setFigures(const YearFigures& figures);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    YearFigures m_figures;
};
