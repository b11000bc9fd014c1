#include "platform/qt/qt_pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

// The pictures live in this static library; a linker keeps their resource only when it is named.
static void RegisterPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace quorvane::platform {

QString PictureResource(const std::string& name) {
    QString file = QString::fromStdString(name);
    if (!file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) file += QLatin1String(".svg");
    return QLatin1String(":/pictures/") + file;
}

PictureCache::PictureCache() { RegisterPictureResources(); }
PictureCache::~PictureCache() = default;

PictureCache& PictureCache::Shared() {
    static PictureCache cache;
    return cache;
}

QSvgRenderer* PictureCache::Renderer(const std::string& name) {
    auto found = renderers_.find(name);
    if (found != renderers_.end()) return found->second.get();
    std::unique_ptr<QSvgRenderer> renderer;
    const QString path = PictureResource(name);
    if (QFile::exists(path)) {
        renderer = std::make_unique<QSvgRenderer>(path);
        if (!renderer->isValid()) renderer.reset();
    }
    return renderers_.emplace(name, std::move(renderer)).first->second.get();
}

bool PictureCache::Has(const std::string& name) {
    return !name.empty() && (captures_.count(name) > 0 || Renderer(name) != nullptr);
}

QSizeF PictureCache::OwnSize(const std::string& name) {
    if (name.empty()) return {};
    if (auto capture = captures_.find(name); capture != captures_.end()) {
        return capture->second.deviceIndependentSize();
    }
    QSvgRenderer* renderer = Renderer(name);
    return renderer ? QSizeF(renderer->defaultSize()) : QSizeF();
}

QPixmap PictureCache::Pixmap(const std::string& name, QSizeF logicalSize, qreal devicePixelRatio) {
    if (name.empty()) return {};
    if (auto capture = captures_.find(name); capture != captures_.end()) return capture->second;
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer) return {};
    const int width = static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio - 1e-6));
    const int height = static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio - 1e-6));
    if (width <= 0 || height <= 0) return {};
    const auto key = std::make_tuple(name, width, height, devicePixelRatio);
    if (auto done = rendered_.find(key); done != rendered_.end()) return done->second;
    if (sizesRendered_[{name, devicePixelRatio}] < kExactSizes) return Render(*renderer, name, width, height, devicePixelRatio);
    // Animated: the smallest rendering that covers the size is drawn scaled down; when none
    // does, one half as large again is rendered, so a zoom renders every few steps only.
    const QPixmap* nearest = nullptr;
    for (const auto& [done, pixmap] : rendered_) {
        const auto& [doneName, doneWidth, doneHeight, doneRatio] = done;
        if (doneName != name || doneRatio != devicePixelRatio || doneWidth < width || doneHeight < height) continue;
        if (!nearest || doneWidth * doneHeight < nearest->width() * nearest->height()) nearest = &pixmap;
    }
    if (nearest) return *nearest;
    // Half as large again, but not past the screen, nor past the size asked for where that is
    // already larger: a zoom that ends at the screen's width needs no rendering much wider.
    QSize grown((width * 3 + 1) / 2, (height * 3 + 1) / 2);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize screenPixels = (QSizeF(screen->size()) * devicePixelRatio).toSize();
        grown = grown.boundedTo(screenPixels.expandedTo(QSize(width, height)));
    }
    // The new rendering covers the earlier ones of the animation: only the largest is kept, so a
    // zoom over the whole screen holds one screenful, not every step's.
    std::erase_if(rendered_, [&](const auto& entry) {
        const auto& [doneName, doneWidth, doneHeight, doneRatio] = entry.first;
        return animated_.count(entry.first) > 0 && doneName == name && doneRatio == devicePixelRatio &&
               doneWidth <= grown.width() && doneHeight <= grown.height();
    });
    std::erase_if(animated_, [&](const auto& key) { return rendered_.count(key) == 0; });
    const QPixmap pixmap = Render(*renderer, name, grown.width(), grown.height(), devicePixelRatio);
    animated_.insert(std::make_tuple(name, grown.width(), grown.height(), devicePixelRatio));
    return pixmap;
}

void PictureCache::ForgetAnimated() {
    for (const auto& key : animated_) rendered_.erase(key);
    animated_.clear();
}

QPixmap PictureCache::Render(QSvgRenderer& renderer, const std::string& name, int width, int height,
                             qreal devicePixelRatio) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    ++sizesRendered_[{name, devicePixelRatio}];
    const auto key = std::make_tuple(name, width, height, devicePixelRatio);
    return rendered_.emplace(key, QPixmap::fromImage(std::move(image))).first->second;
}

std::string PictureCache::AddCapture(const QPixmap& image) {
    std::string name = "DesktopCapture" + std::to_string(++captureCount_);
    captures_[name] = image;
    return name;
}

}  // namespace quorvane::platform
