#include "IconImages.h"

#include <array>

namespace {

// The sizes the build draws every icon in (app/widgets/CMakeLists.txt).
constexpr std::array<int, 7> DrawnSizes = {16, 24, 32, 48, 64, 128, 256};

QString drawnFile(const QString& name, int size)
{
    return QStringLiteral(":/icons/png/%1-%2.png").arg(name).arg(size);
}

} // namespace

QIcon iconFromResources(const QString& name)
{
    QIcon icon;
    for (const int size : DrawnSizes)
        icon.addFile(drawnFile(name, size), QSize(size, size));
    return icon;
}

QImage imageFromResources(const QString& name, int pixelSize)
{
    // The smallest drawing that is not smaller, so that scaling only ever shrinks it.
    int size = DrawnSizes.back();
    for (const int drawn : DrawnSizes) {
        if (drawn >= pixelSize) {
            size = drawn;
            break;
        }
    }
    const QImage drawing(drawnFile(name, size));
    if (size == pixelSize)
        return drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return drawing.scaled(pixelSize, pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
