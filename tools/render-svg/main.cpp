// Renders SVG pictures through Qt's own SVG renderer, the one the game uses, so that
// what an artist previews is exactly what the player sees.
//   render-svg OUT.png WIDTH HEIGHT [BACKGROUND] PICTURE.svg[@X,Y,W,H] ...
// Each picture is drawn stretched to its rectangle (pixels), or over the whole image
// without one, in the order given (later ones in front).
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: render-svg OUT.png WIDTH HEIGHT [#RRGGBB] PICTURE.svg[@X,Y,W,H]...\n");
        return 2;
    }
    QImage image(QString(argv[2]).toInt(), QString(argv[3]).toInt(), QImage::Format_ARGB32);
    int first = 4;
    image.fill(QColor(argv[4]).isValid() && argv[4][0] == '#' ? QColor(argv[4]) : QColor(Qt::black));
    if (argv[4][0] == '#') first = 5;
    QPainter painter(&image);
    for (int i = first; i < argc; ++i) {
        QStringList parts = QString(argv[i]).split('@');
        QSvgRenderer renderer(parts[0]);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        QRectF target(0, 0, image.width(), image.height());
        if (parts.size() == 2) {
            QStringList r = parts[1].split(',');
            if (r.size() == 4) target = QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
        }
        renderer.render(&painter, target);
    }
    painter.end();
    return image.save(argv[1]) ? 0 : 1;
}
