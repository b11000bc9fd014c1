#pragma once
// The pictures the windows draw: our SVG drawings compiled in as ":/pictures/NAME.svg", and
// desktop captures kept under a name of their own. An SVG is rendered once per pixel size and
// device pixel ratio and kept. A picture asked for at ever new sizes (one that zooms or is
// squeezed) is rendered at a few and drawn scaled from the nearest larger one, and drawn straight
// from its drawing once it is asked larger than the screen. A capture no shown window draws is
// kept packed (losslessly compressed, on a thread of its own) until a window draws it again.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace quorvane::platform {

class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The one cache of the program: the windows, the renderer and the captures share it.
    static PictureCache& Shared();

    // True when the name is a compiled-in picture or a capture.
    bool Has(const std::string& name);
    // The picture's own size in logical pixels (an SVG's default size); empty when unknown.
    QSizeF OwnSize(const std::string& name);
    // The picture to draw into a rectangle of that logical size at that device pixel ratio;
    // a null pixmap when the name is unknown. A capture comes back as taken, and an animated
    // picture may come back larger than asked.
    QPixmap Pixmap(const std::string& name, QSizeF logicalSize, qreal devicePixelRatio);

    // True for an animated picture asked larger than the screen: its renderings would be new at
    // every step and larger than any window shows, so it is drawn with DrawDrawing instead.
    bool DrawnFromDrawing(const std::string& name, QSizeF logicalSize, qreal devicePixelRatio);
    // Draws the picture's drawing itself into the target, within the painter's clip.
    void DrawDrawing(QPainter& painter, const std::string& name, const QRectF& target);

    // Drops every rendering of the animated pictures, the exact sizes they began with too, and
    // every parsed drawing: called when a window hides, since an animation (a zoom over the whole
    // screen, a squeeze) belongs to a shown window and is seldom seen again.
    void ForgetAnimated();

    // Keeps a captured image and returns the name that draws it.
    std::string AddCapture(const QPixmap& image);
    // Packs every capture whose name is not among those still drawn; a packed capture is unpacked
    // when it is drawn again.
    void PackCapturesBut(const std::set<std::string>& drawn);
    // True while the capture is held packed only (for tests).
    bool Packed(const std::string& name) const;

    // Sizes a picture is rendered at exactly before it counts as animated.
    static constexpr int kExactSizes = 8;

private:
    struct PackJob;
    struct Capture {
        QPixmap pixmap;       // null while packed
        QByteArray packed;    // the pixels, compressed, while the pixmap is null
        QSize pixels;
        qsizetype bytesPerLine = 0;
        QImage::Format format = QImage::Format_Invalid;
        qreal ratio = 1;
        std::shared_ptr<PackJob> packing;   // under way; dropped when the capture is drawn meanwhile
    };

    QSvgRenderer* Renderer(const std::string& name);
    std::optional<QSizeF> PictureSize(const std::string& name);   // none for a name that is no picture
    void FinishPacking(const std::shared_ptr<PackJob>& job);
    QPixmap Render(QSvgRenderer& renderer, const std::string& name, int width, int height, qreal devicePixelRatio);

    // The parsed drawings kept, and every name's own size as first parsed.
    std::unordered_map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
    std::unordered_map<std::string, std::optional<QSizeF>> ownSizes_;
    // name, width and height in device pixels, device pixel ratio
    std::map<std::tuple<std::string, int, int, qreal>, QPixmap> rendered_;
    // The renderings made for an animation, larger than asked for.
    std::set<std::tuple<std::string, int, int, qreal>> animated_;
    // How many sizes of a picture have been rendered, per name and device pixel ratio.
    std::map<std::pair<std::string, qreal>, int> sizesRendered_;
    std::unordered_map<std::string, Capture> captures_;
    int captureCount_ = 0;
    // The packings whose threads have not been joined; the receiver takes their ends on the
    // user-interface thread and goes, with the calls still posted to it, with the cache.
    std::vector<std::shared_ptr<PackJob>> jobs_;
    QObject receiver_;
};

// The resource path of a compiled-in picture.
QString PictureResource(const std::string& name);

}  // namespace quorvane::platform
