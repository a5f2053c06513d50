// Test help for windows under a real window manager: X tools for input and properties, waits.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

#include "forms/fake_platform.h"
#include "window/program.h"

namespace kolva {

// Runs an X tool to its end. The program's own events wait meanwhile, as a user's input queues
// while the program is busy, so the window manager acts on the input before the program does.
inline QString runTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << tool.toStdString() << " did not finish";
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

inline QString xdotool(const QStringList& args) { return runTool("xdotool", args); }
inline QString windowId(const QWidget& w) { return QString::number(w.winId()); }

// A property of a window ("xprop -id"), or of the root window for a null widget.
inline QString xprop(const QWidget* w, const QString& property) {
  QStringList args;
  if (w)
    args << "-id" << windowId(*w);
  else
    args << "-root";
  return runTool("xprop", args << property);
}

// The window ids of a list property such as _NET_CLIENT_LIST_STACKING, in its order.
inline std::vector<WId> windowList(const QString& property) {
  std::vector<WId> out;
  static const QRegularExpression hex("0x[0-9a-fA-F]+");
  const QString value = xprop(nullptr, property).section('#', 1);
  for (auto it = hex.globalMatch(value); it.hasNext();)
    out.push_back(static_cast<WId>(it.next().captured().toULongLong(nullptr, 16)));
  return out;
}

// The window that has the window manager's activation.
inline WId activeWindow() {
  const auto ids = windowList("_NET_ACTIVE_WINDOW");
  return ids.empty() ? 0 : ids.front();
}

// Lets the program handle events until the condition holds; false after the time is up.
inline bool eventually(const std::function<bool()>& condition, int milliseconds = 3000) {
  QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(10);
  }
  return true;
}

// For "nothing happens": time enough for the window manager and the program to answer input.
inline void settle() { QTest::qWait(300); }

// Shown, mapped and framed by the window manager.
inline bool framed(QWidget& w) {
  if (!QTest::qWaitForWindowExposed(&w)) return false;
  return eventually([&w] { return w.frameGeometry() != w.geometry(); });
}

// Where the X server has the pointer.
inline QPoint pointerAt() {
  const QString out = xdotool({"getmouselocation", "--shell"});
  static const QRegularExpression xy("X=(\\d+)\\s+Y=(\\d+)");
  const auto m = xy.match(out);
  return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

// Moves the pointer through the X server to a point of a widget and waits until it stands
// there; xdotool's own --sync waits for a motion that never comes when it stands there already.
inline void pointTo(const QWidget& w, QPoint local) {
  const QPoint p = w.mapToGlobal(local);
  xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
  if (!eventually([p] { return pointerAt() == p; }))
    ADD_FAILURE() << "the pointer did not reach " << p.x() << "," << p.y();
}

// A real click of the left button at a point of a widget, through the X server.
inline void clickAt(const QWidget& w, QPoint local) {
  pointTo(w, local);
  xdotool({"click", "1"});
}

// Keys pressed and released through the X server, to whichever window has the focus.
inline void pressKeys(const QStringList& keys) { xdotool(QStringList{"key"} << keys); }

}  // namespace kolva
