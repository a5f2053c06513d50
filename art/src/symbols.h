// Pieces of the game drawn as scalable symbols, so dice, icons and emblems share one look.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace kolva {

// Each symbol is designed on a 16 x 16 grid and scaled to the box it is given.
void drawHouse(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof);
void drawCity(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof);
// A city gate between two towers.
void drawGate(QPainter& p, const QRectF& box, const QColor& stone, const QColor& flag);
void drawShip(QPainter& p, const QRectF& box, const QColor& hull, const QColor& sail);
void drawPawn(QPainter& p, const QRectF& box, const QColor& body);
void drawRoad(QPainter& p, const QRectF& box, const QColor& wood);
void drawShield(QPainter& p, const QRectF& box, const QColor& field, const QColor& rim);
void drawFlame(QPainter& p, const QRectF& box);
// A die with rounded corners; value 0 draws a blank face.
void drawDie(QPainter& p, const QRectF& box, const QColor& body, const QColor& pips, int value);

// The outline every symbol is drawn with: a dark brown, a little less hard than black.
QColor outlineOf(const QColor& fill);

}  // namespace kolva
