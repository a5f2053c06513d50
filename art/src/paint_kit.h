// Small drawing helpers shared by all pictures: colour mixing, frames, shapes, files.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace kolva {

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);

// Relative luminance (0..1) of the mean colour of a region, for contrast checks.
double meanLuminance(const QImage& image, const QRect& region);
double luminance(const QColor& c);
double contrastRatio(double lumA, double lumB);

// Darkens toward the edges; strength 0..1 is the darkening at the corners.
void vignette(QImage& image, double strength);
// Multiplies every pixel by a factor (below 1 darkens).
void darken(QImage& image, double factor);

QPainterPath hexagonPath(const QPointF& centre, double radius, bool pointyTop);
QPainterPath starPath(const QPointF& centre, double outer, double inner, int points);

// A raised frame: light on the top and left, dark on the bottom and right.
void bevel(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark, int width);
// A metal band of the given width along the inside of the rectangle.
void metalFrame(QPainter& p, const QRectF& r, const QColor& base, int width);
// A soft glow of colour that fades inward from the rectangle's edges.
void innerGlow(QImage& image, const QColor& colour, int depth, double strength);

QImage transparentImage(int w, int h);
bool saveJpeg(const QImage& image, const QString& path);
bool savePng(const QImage& image, const QString& path);

}  // namespace kolva
