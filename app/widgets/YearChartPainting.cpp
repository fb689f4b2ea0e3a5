/*
 * Paints a year's monthly figures as bars and lines, and puts the same figures into words. The
 * painting first finds the range of all values and widens it to whole axis steps, then takes the
 * plot's rectangle from the font's measurements; two small functions map months and values to
 * points for everything drawn in it. Later strokes cover earlier ones, so the order is grid, bars,
 * lines, axes. Where the figures have no account, the two lines, their legend entries and their
 * words are left out together.
 */
#include "YearChartPainting.h"

#include "core/GermanNames.h"
#include "core/PlanColors.h"
#include "core/YearFigures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

// Each series uses its colour both in the plot and for its legend swatch. These stay the same on
// every background, unlike the text, grid and axis colours.
constexpr quint32 BarColour = 0xFF5AA9D6;
constexpr quint32 TargetColour = 0xFFE07B00;
constexpr quint32 AccountColour = 0xFF2E7D32;
constexpr quint32 AxisColour = 0xFF606060;

// A step between the axis labels of 1, 2 or 5 times a power of ten, so that about five labels fit the range.
double axisStep(double range)
{
    // The lower limit of 1 keeps the logarithm away from zero when all values are equal. A range
    // of 184 gives a rough step of 36.8 and a power of 10; 10 and 20 are too small, so the step is
    // 50.
    const double rough = std::max(range, 1.0) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    // Reached when even five times the power is too small: a range of 400 gives 80, and the step
    // becomes 100.
    return 10.0 * power;
}

QString axisNumber(double value)
{
    return QString::number(value, 'f', 0);
}

QFont chartFont(qreal pixels)
{
    QFont font(QStringLiteral("Arial"));
    // Qt refuses a pixel size of zero or less, which a small scale could round to.
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}

// The lines' points: one value per month, at the middle of its slot.
void drawLine(QPainter& painter, const std::array<double, 12>& values, const std::function<QPointF(int, double)>& at,
              quint32 colour, qreal width)
{
    QPainterPath path(at(0, values[0]));
    for (int month = 1; month < 12; ++month)
        path.lineTo(at(month, values[size_t(month)]));
    painter.setPen(QPen(QColor::fromRgba(colour), width));
    // The bars' brush may still be set, and a brush would fill the area the path encloses.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(QColor::fromRgba(colour));
    // The pen still outlines the dots, so they reach two line widths from their centre.
    for (int month = 0; month < 12; ++month)
        painter.drawEllipse(at(month, values[size_t(month)]), width * 1.5, width * 1.5);
}

} // namespace

// The background is not filled here: the caller paints it and passes its colour, from which the
// text, axis and grid colours are worked out.
void paintYearChart(QPainter& painter, const QRectF& area, const YearFigures& figures, qreal fontPixels,
                    quint32 background)
{
    const QColor text = QColor::fromRgba(PlanColors::readableOn(PlanColors::NormalText, background));
    const QColor axis =
        QColor::fromRgba(PlanColors::readableOn(AxisColour, background, PlanColors::ReadableLargeContrast));
    // The grid lines stay faint: 15 per cent of the way from the background to the text.
    const QColor ground = QColor::fromRgba(background);
    // From a white ground (1.0) to black text (0.0) this gives 0.85 for each channel.
    const auto faint = [](float from, float to) { return from + (to - from) * 0.15F; };
    const QColor grid = QColor::fromRgbF(faint(ground.redF(), text.redF()), faint(ground.greenF(), text.greenF()),
                                         faint(ground.blueF(), text.blueF()));
    std::array<double, 12> hours{};
    std::array<double, 12> target{};
    std::array<double, 12> account{};
    for (size_t month = 0; month < 12; ++month) {
        hours[month] = figures.months[month].hours;
        if (figures.account) {
            target[month] = (*figures.account)[month].target;
            account[month] = (*figures.account)[month].account;
        }
    }
    // Starting at zero keeps the zero line inside the plot even when every value lies above it.
    double low = 0.0;
    double high = *std::max_element(hours.begin(), hours.end());
    if (figures.account) {
        for (const auto* values : {&target, &account}) {
            low = std::min(low, *std::min_element(values->begin(), values->end()));
            high = std::max(high, *std::max_element(values->begin(), values->end()));
        }
    }
    const double step = axisStep(high - low);
    // Both ends move outwards to multiples of the step, which makes zero one of the labels. Values
    // from -12 to 172 with a step of 50 give an axis from -50 to 200. When all values are zero,
    // the upper end is still one step above the lower, so yOf never divides by zero.
    low = std::floor(low / step) * step;
    high = std::max(low + step, std::ceil(high / step) * step);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = chartFont(fontPixels);
    // Measured for the painter's own device, so that the text takes the room reserved for it at
    // that device's resolution.
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    const qreal line = metrics.height();
    const qreal thin = std::max<qreal>(1.0, fontPixels / 12.0);

    // The legend on top, the month names below, the hours' labels and the axis title at the left.
    const qreal labelWidth =
        std::max(metrics.horizontalAdvance(axisNumber(low)), metrics.horizontalAdvance(axisNumber(high)));
    // At the left there is room for the turned title, the labels and a gap. Of the three line
    // heights taken from the height, 1.6 hold the legend and 1.4 the month names: an area 300 high
    // with lines of 15 leaves a plot of 255, with 24 above and 21 below.
    const QRectF plot(area.left() + line + labelWidth + fontPixels * 0.6, area.top() + line * 1.6,
                      area.width() - (line + labelWidth + fontPixels * 0.6) - fontPixels * 0.5,
                      area.height() - line * 3.0);
    // An area too small for any plot stays empty; the restore pairs with the save above.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    const qreal slot = plot.width() / 12.0;
    // Painter coordinates grow downwards, so values are measured up from the bottom edge. On an
    // axis from -50 to 200 in a plot 250 high, zero lies 50 above the bottom.
    const auto yOf = [&](double value) { return plot.bottom() - (value - low) / (high - low) * plot.height(); };
    const auto at = [&](int month, double value) { return QPointF(plot.left() + slot * (month + 0.5), yOf(value)); };

    // Adding a fractional step repeatedly can overshoot the upper end slightly; the half step of
    // tolerance still draws the last line but never one beyond it.
    for (double value = low; value <= high + step / 2; value += step) {
        const qreal y = yOf(value);
        painter.setPen(QPen(grid, thin));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(plot.left() - labelWidth - fontPixels * 0.4, y - line / 2, labelWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, axisNumber(value));
    }
    painter.save();
    // After the turn, x runs up the plot and y to the right, so the text's rectangle is as wide as
    // the plot is high and one line deep from the area's left edge. The pen is still the labels'
    // text colour.
    painter.translate(area.left(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter, QStringLiteral("Stunden"));
    painter.restore();

    const qreal zero = yOf(0.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(BarColour));
    for (int month = 0; month < 12; ++month) {
        const qreal y = yOf(hours[size_t(month)]);
        // The bar covers the middle 60 per cent of its slot, centred under the lines' points.
        // Minimum and absolute value keep the rectangle upright for a value on either side of
        // zero.
        painter.drawRect(QRectF(plot.left() + slot * (month + 0.2), std::min(y, zero), slot * 0.6, std::abs(zero - y)));
        painter.setPen(text);
        painter.drawText(QRectF(plot.left() + slot * month, plot.bottom() + fontPixels * 0.2, slot, line),
                         Qt::AlignHCenter | Qt::AlignTop, MonthNames[size_t(month) + 1].left(3));
        // The month's name needed a pen; without this the next bar would get an outline.
        painter.setPen(Qt::NoPen);
    }
    if (figures.account) {
        drawLine(painter, target, at, TargetColour, thin * 2);
        drawLine(painter, account, at, AccountColour, thin * 2);
    }
    // Drawn last so that neither bars nor lines cover the axes. The horizontal one lies at zero,
    // which is above the plot's bottom when a target or account value is negative.
    painter.setPen(QPen(axis, thin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());

    // The legend: a swatch and a name for each series shown.
    struct Series
    {
        quint32 colour;
        QString name;
    };
    QList<Series> legend{{BarColour, QStringLiteral("Arbeitsstunden")}};
    if (figures.account)
        legend << Series{TargetColour, QStringLiteral("Sollstunden")}
               << Series{AccountColour, QStringLiteral("Arbeitszeitkonto")};
    qreal x = plot.left();
    for (const Series& series : legend) {
        painter.fillRect(QRectF(x, area.top() + line * 0.25, line * 0.5, line * 0.5), QColor::fromRgba(series.colour));
        // x moves on past the swatch, then past the name and a gap of one line height, so each
        // entry starts where the one before it ends.
        x += line * 0.8;
        painter.setPen(text);
        painter.drawText(QPointF(x, area.top() + line * 0.25 + metrics.ascent() * 0.6), series.name);
        x += metrics.horizontalAdvance(series.name) + line;
    }
    painter.restore();
}

QString yearChartDescription(const YearFigures& figures)
{
    QStringList months;
    for (int month = 0; month < 12; ++month) {
        // Months count from 0 here, while the names are read from index 1: month 0 takes
        // MonthNames[1].
        QString text = MonthNames[size_t(month) + 1] + QStringLiteral(": ") +
                       yearFigureText(figures, month, YearFigureColumn::Hours) + QStringLiteral(" Stunden");
        if (figures.account)
            text += QStringLiteral(", Soll ") + yearFigureText(figures, month, YearFigureColumn::Target) +
                    QStringLiteral(", Konto ") + yearFigureText(figures, month, YearFigureColumn::Account);
        months << text;
    }
    return months.join(QStringLiteral("; "));
}
