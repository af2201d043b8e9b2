// Draws the program's icon, a servo seen from above with its horn, and
// writes it as a PNG: draw_icon <file> [size]. Run at build time, so the
// icon needs no image editor and no file kept in the repository.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cstdio>
#include <cstdlib>

namespace {

// Everything is drawn on a 256 by 256 grid and scaled to the size asked for.
constexpr qreal GRID = 256;

const QColor body_colour(0x2c, 0x3e, 0x50);
const QColor body_edge(0x1a, 0x25, 0x2f);
const QColor label_colour(0x3d, 0x56, 0x6e);
const QColor horn_colour(0xf3, 0x9c, 0x12);
const QColor horn_edge(0xa8, 0x63, 0x00);
const QColor hole_colour(0x1a, 0x25, 0x2f);

void draw_body(QPainter &painter)
{
    painter.setPen(QPen(body_edge, 4));
    painter.setBrush(body_colour);
    // The mounting flange across the body, with a screw hole at each end.
    painter.drawRoundedRect(QRectF(12, 102, 232, 52), 10, 10);
    painter.drawRoundedRect(QRectF(44, 62, 168, 132), 16, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(label_colour);
    painter.drawRoundedRect(QRectF(132, 84, 62, 88), 8, 8);
    painter.setBrush(hole_colour);
    painter.drawEllipse(QPointF(27, 128), 7, 7);
    painter.drawEllipse(QPointF(229, 128), 7, 7);
}

void draw_horn(QPainter &painter)
{
    const QPointF shaft(96, 128);
    painter.save();
    painter.translate(shaft);
    painter.rotate(-35);

    // A double arm, narrowing towards its rounded ends.
    QPainterPath arm;
    arm.moveTo(-92, -11);
    arm.lineTo(-20, -24);
    arm.lineTo(20, -24);
    arm.lineTo(92, -11);
    arm.arcTo(QRectF(81, -11, 22, 22), 90, -180);
    arm.lineTo(20, 24);
    arm.lineTo(-20, 24);
    arm.lineTo(-92, 11);
    arm.arcTo(QRectF(-103, -11, 22, 22), 270, -180);
    arm.closeSubpath();
    painter.setPen(QPen(horn_edge, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(horn_colour);
    painter.drawPath(arm);
    painter.drawEllipse(QPointF(0, 0), 30, 30);

    painter.setPen(Qt::NoPen);
    painter.setBrush(hole_colour);
    for (const qreal x : {-88.0, -66.0, -44.0, 44.0, 66.0, 88.0})
        painter.drawEllipse(QPointF(x, 0), 4.5, 4.5);
    // The screw in the middle of the hub.
    painter.drawEllipse(QPointF(0, 0), 10, 10);
    painter.restore();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: draw_icon <file.png> [size]\n");
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : int(GRID);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "draw_icon: size must be from 16 to 1024\n");
        return 2;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / GRID, size / GRID);
    draw_body(painter);
    draw_horn(painter);
    painter.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "draw_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
