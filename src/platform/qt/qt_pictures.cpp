#include "platform/qt/qt_pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstring>
#include <thread>

// The pictures live in this static library; a linker keeps their resource only when it is named.
static void RegisterPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace quorvane::platform {

QString PictureResource(const std::string& name) {
    QString file = QString::fromStdString(name);
    if (!file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) file += QLatin1String(".svg");
    return QLatin1String(":/pictures/") + file;
}

namespace {
QSize ScreenPixels(qreal devicePixelRatio) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? (QSizeF(screen->size()) * devicePixelRatio).toSize() : QSize();
}

// Whether no pixel of the rendering lets what lies beneath show through.
bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(pixel[x]) != 255) return false;
        }
    }
    return true;
}
}  // namespace

struct PictureCache::PackJob {
    QImage image;
    QByteArray packed;
    std::thread thread;
};

PictureCache::PictureCache() { RegisterPictureResources(); }

PictureCache::~PictureCache() {
    for (const auto& job : jobs_) job->thread.join();
}

PictureCache& PictureCache::Shared() {
    static PictureCache cache;
    return cache;
}

QSvgRenderer* PictureCache::Renderer(const std::string& name) {
    if (auto found = renderers_.find(name); found != renderers_.end()) return found->second.get();
    if (auto known = ownSizes_.find(name); known != ownSizes_.end() && !known->second) return nullptr;
    std::unique_ptr<QSvgRenderer> renderer;
    const QString path = PictureResource(name);
    if (QFile::exists(path)) {
        renderer = std::make_unique<QSvgRenderer>(path);
        if (!renderer->isValid()) renderer.reset();
    }
    // No size marks a name that is no compiled-in picture, so it is looked up once.
    ownSizes_[name] = renderer ? std::optional<QSizeF>(renderer->defaultSize()) : std::nullopt;
    if (!renderer) return nullptr;
    return renderers_.emplace(name, std::move(renderer)).first->second.get();
}

std::optional<QSizeF> PictureCache::PictureSize(const std::string& name) {
    if (auto known = ownSizes_.find(name); known != ownSizes_.end()) return known->second;
    Renderer(name);
    return ownSizes_[name];
}

bool PictureCache::Has(const std::string& name) {
    return !name.empty() && (captures_.count(name) > 0 || PictureSize(name).has_value());
}

QSizeF PictureCache::OwnSize(const std::string& name) {
    if (name.empty()) return {};
    if (auto capture = captures_.find(name); capture != captures_.end()) {
        return QSizeF(capture->second.pixels) / capture->second.ratio;
    }
    return PictureSize(name).value_or(QSizeF());
}

QPixmap PictureCache::Pixmap(const std::string& name, QSizeF logicalSize, qreal devicePixelRatio) {
    if (name.empty()) return {};
    if (auto found = captures_.find(name); found != captures_.end()) {
        Capture& capture = found->second;
        // Drawn again: a packing under way is of no use any more, and a packed one is unpacked.
        capture.packing.reset();
        if (capture.pixmap.isNull()) {
            const QByteArray pixels = qUncompress(capture.packed);
            QImage image(capture.pixels, capture.format);
            if (image.isNull() || image.bytesPerLine() != capture.bytesPerLine || pixels.size() != image.sizeInBytes()) return {};
            std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
            image.setDevicePixelRatio(capture.ratio);
            capture.pixmap = QPixmap::fromImage(std::move(image));
            capture.packed = QByteArray();
        }
        return capture.pixmap;
    }
    const int width = static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio - 1e-6));
    const int height = static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio - 1e-6));
    if (width <= 0 || height <= 0) return {};
    const auto key = std::make_tuple(name, width, height, devicePixelRatio);
    if (auto done = rendered_.find(key); done != rendered_.end()) return done->second;
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer) return {};
    if (const int sizes = sizesRendered_[{name, devicePixelRatio}]; sizes < kExactSizes) {
        const QPixmap pixmap = Render(*renderer, name, width, height, devicePixelRatio);
        // A parsed drawing holds several times the memory of its file (4 MB for the largest
        // scenes), and most pictures are drawn at one size only: the renderer goes once the first
        // size is rendered, and is parsed again for a second, which it then keeps.
        if (sizes == 0) renderers_.erase(name);
        return pixmap;
    }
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
    if (const QSize screenPixels = ScreenPixels(devicePixelRatio); screenPixels.isValid()) {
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

bool PictureCache::DrawnFromDrawing(const std::string& name, QSizeF logicalSize, qreal devicePixelRatio) {
    if (name.empty() || captures_.count(name) > 0) return false;
    const auto sizes = sizesRendered_.find({name, devicePixelRatio});
    if (sizes == sizesRendered_.end() || sizes->second < kExactSizes) return false;
    const QSize screen = ScreenPixels(devicePixelRatio);
    const QSizeF asked = logicalSize * devicePixelRatio;
    return screen.isValid() && (asked.width() > screen.width() || asked.height() > screen.height()) &&
           Renderer(name) != nullptr;
}

void PictureCache::DrawDrawing(QPainter& painter, const std::string& name, const QRectF& target) {
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter, target);
    painter.restore();
}

void PictureCache::ForgetAnimated() {
    std::set<std::pair<std::string, qreal>> pictures;
    for (const auto& [picture, sizes] : sizesRendered_) {
        if (sizes >= kExactSizes) pictures.insert(picture);
    }
    std::erase_if(rendered_, [&](const auto& entry) {
        return pictures.count({std::get<0>(entry.first), std::get<3>(entry.first)}) > 0;
    });
    for (const auto& picture : pictures) sizesRendered_.erase(picture);
    animated_.clear();
    renderers_.clear();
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
    // A picture without a see-through pixel (a room's walls, most doors) is drawn as a copy of
    // its pixels, several times faster than blending them.
    if (Opaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    ++sizesRendered_[{name, devicePixelRatio}];
    const auto key = std::make_tuple(name, width, height, devicePixelRatio);
    return rendered_.emplace(key, QPixmap::fromImage(std::move(image))).first->second;
}

std::string PictureCache::AddCapture(const QPixmap& image) {
    std::string name = "DesktopCapture" + std::to_string(++captureCount_);
    Capture& capture = captures_[name];
    capture.pixmap = image;
    capture.pixels = image.size();
    capture.ratio = image.devicePixelRatio();
    return name;
}

// A screen's capture is 8 MB at 1920 x 1080 and 33 MB at 3840 x 2160, and packs to a few percent
// of that for a desktop of windows and flat colours (about half for a photograph). The packing
// takes tens of milliseconds, so it runs on a thread of its own, and the pixels go only once it
// is done, on this thread, unless the capture was drawn meanwhile.
void PictureCache::PackCapturesBut(const std::set<std::string>& drawn) {
    for (auto& [name, capture] : captures_) {
        if (drawn.count(name) > 0 || capture.pixmap.isNull() || capture.packing) continue;
        auto job = std::make_shared<PackJob>();
        job->image = capture.pixmap.toImage();
        capture.format = job->image.format();
        capture.bytesPerLine = job->image.bytesPerLine();
        capture.packing = job;
        jobs_.push_back(job);
        job->thread = std::thread([this, job] {
            QByteArray packed = qCompress(job->image.constBits(), static_cast<qsizetype>(job->image.sizeInBytes()), 1);
            packed.squeeze();
            job->packed = std::move(packed);
            QMetaObject::invokeMethod(&receiver_, [this, job] { FinishPacking(job); }, Qt::QueuedConnection);
        });
    }
}

void PictureCache::FinishPacking(const std::shared_ptr<PackJob>& job) {
    job->thread.join();
    std::erase(jobs_, job);
    job->image = QImage();
    for (auto& [name, capture] : captures_) {
        if (capture.packing != job) continue;
        capture.packing.reset();
        if (job->packed.isEmpty()) break;
        capture.packed = std::move(job->packed);
        capture.pixmap = QPixmap();
        break;
    }
}

bool PictureCache::Packed(const std::string& name) const {
    const auto found = captures_.find(name);
    return found != captures_.end() && found->second.pixmap.isNull();
}

}  // namespace quorvane::platform
