// Canvases that record the drawing operations, so tests compare them with the numbers given.
#pragma once

#include <string>
#include <vector>

#include "forms/canvas.h"

namespace kolva {

struct DrawOp {
  enum Kind { Clear, Line, Box, Outline, Text, Picture } kind = Clear;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour{};
  std::string text;
  Font font{};
  ImageListId list = ImageListId::W;
  int picture = 0;
  bool operator==(const DrawOp&) const = default;

  // An operation with its kind, corners and colour; tests build the expected ones with it.
  static DrawOp shape(Kind k, int x1, int y1, int x2, int y2, Colour c) {
    DrawOp op;
    op.kind = k;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = c;
    return op;
  }
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawOp> ops;

  void clear() override {
    DrawOp op;
    op.kind = DrawOp::Clear;
    ops.push_back(op);
  }
  void line(int x1, int y1, int x2, int y2, Colour c) override {
    add(DrawOp::Line, x1, y1, x2, y2, c);
  }
  void box(int x1, int y1, int x2, int y2, Colour c) override {
    add(DrawOp::Box, x1, y1, x2, y2, c);
  }
  void outline(int x1, int y1, int x2, int y2, Colour c) override {
    add(DrawOp::Outline, x1, y1, x2, y2, c);
  }
  void text(int x, int y, const std::string& s, const Font& f, Colour c) override {
    DrawOp op = DrawOp::shape(DrawOp::Text, x, y, x, y, c);
    op.text = s;
    op.font = f;
    ops.push_back(op);
  }
  void picture(ImageListId list, int n, int x, int y) override {
    DrawOp op = DrawOp::shape(DrawOp::Picture, x, y, x, y, Colour{});
    op.list = list;
    op.picture = n;
    ops.push_back(op);
  }

  std::vector<DrawOp> ofKind(DrawOp::Kind k) const {
    std::vector<DrawOp> out;
    for (const auto& op : ops)
      if (op.kind == k) out.push_back(op);
    return out;
  }
  // The first text op whose text equals s, or nullptr.
  const DrawOp* findText(const std::string& s) const {
    for (const auto& op : ops)
      if (op.kind == DrawOp::Text && op.text == s) return &op;
    return nullptr;
  }

 private:
  void add(DrawOp::Kind k, int x1, int y1, int x2, int y2, Colour c) {
    ops.push_back(DrawOp::shape(k, x1, y1, x2, y2, c));
  }
};

// Draws each operation onto another canvas and keeps it until the next clear, so that what a
// picture area shows can be read back as operations.
class KeptCanvas : public Canvas {
 public:
  explicit KeptCanvas(Canvas& painted) : m_painted(painted) {}
  const std::vector<DrawOp>& ops() const { return m_kept.ops; }

  void clear() override {
    m_kept.ops.clear();
    m_painted.clear();
  }
  void line(int x1, int y1, int x2, int y2, Colour c) override {
    m_kept.line(x1, y1, x2, y2, c);
    m_painted.line(x1, y1, x2, y2, c);
  }
  void box(int x1, int y1, int x2, int y2, Colour c) override {
    m_kept.box(x1, y1, x2, y2, c);
    m_painted.box(x1, y1, x2, y2, c);
  }
  void outline(int x1, int y1, int x2, int y2, Colour c) override {
    m_kept.outline(x1, y1, x2, y2, c);
    m_painted.outline(x1, y1, x2, y2, c);
  }
  void text(int x, int y, const std::string& s, const Font& f, Colour c) override {
    m_kept.text(x, y, s, f, c);
    m_painted.text(x, y, s, f, c);
  }
  void picture(ImageListId list, int n, int x, int y) override {
    m_kept.picture(list, n, x, y);
    m_painted.picture(list, n, x, y);
  }

 private:
  Canvas& m_painted;
  RecordingCanvas m_kept;
};

}  // namespace kolva
