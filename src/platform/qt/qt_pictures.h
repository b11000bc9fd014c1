#pragma once
// The pictures the windows draw: our SVG drawings compiled in as ":/pictures/NAME.svg", and
// desktop captures kept under a name of their own. An SVG is rendered once per pixel size and
// device pixel ratio and kept. A picture asked for at ever new sizes (one that zooms or is
// squeezed) is rendered at a few and drawn scaled from the nearest larger one.

#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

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

    // Drops the renderings of the animated pictures: called when a window hides, since an
    // animation (a zoom over the whole screen) belongs to a shown window and is seldom seen again.
    void ForgetAnimated();

    // Keeps a captured image and returns the name that draws it.
    std::string AddCapture(const QPixmap& image);

    // Sizes a picture is rendered at exactly before it counts as animated.
    static constexpr int kExactSizes = 8;

private:
    QSvgRenderer* Renderer(const std::string& name);
    QPixmap Render(QSvgRenderer& renderer, const std::string& name, int width, int height, qreal devicePixelRatio);

    // A null renderer marks a name that is no compiled-in picture, so it is looked up once.
    std::unordered_map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
    // name, width and height in device pixels, device pixel ratio
    std::map<std::tuple<std::string, int, int, qreal>, QPixmap> rendered_;
    // The renderings made for an animation, larger than asked for.
    std::set<std::tuple<std::string, int, int, qreal>> animated_;
    // How many sizes of a picture have been rendered, per name and device pixel ratio.
    std::map<std::pair<std::string, qreal>, int> sizesRendered_;
    std::unordered_map<std::string, QPixmap> captures_;
    int captureCount_ = 0;
};

// The resource path of a compiled-in picture.
QString PictureResource(const std::string& name);

}  // namespace quorvane::platform
