#pragma once

// The program's icons as Qt draws them from the resources: from the SVG files where Qt has its SVG module
// (IconImages_svg.cpp), from PNG files drawn from them at build time where it has not (IconImages_png.cpp, Windows).

#include <QIcon>
#include <QImage>
#include <QString>

// The icon of that name (a file name in app/widgets/icons without ".svg").
QIcon iconFromResources(const QString& name);

// The icon drawn into a transparent square of pixelSize pixels.
QImage imageFromResources(const QString& name, int pixelSize);
