/*
 * Renders the SVG resources through Qt's SVG support, each image directly at its requested size.
 */
#include "IconImages.h"

#include <QPainter>
#include <QSvgRenderer>

QIcon iconFromResources(const QString& name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QImage imageFromResources(const QString& name, int pixelSize)
{
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/icons/%1.svg").arg(name)).render(&painter);
    return image;
}
