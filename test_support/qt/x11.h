// The Qt tests' tools on a real display (the xcb run under a window manager), which act and
// look as a user would.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace qvn::test_support {

// True on a real X display, where a window manager frames and stacks the windows.
inline bool on_x11() {
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// Runs an X tool (xdotool, xprop) to its end and gives its output.
inline std::string run_tool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000)) return {};
    return tool.readAllStandardOutput().toStdString();
}

// The window manager's stacking order, bottom first, as X window ids.
inline std::vector<unsigned long> stacking() {
    const std::string out =
        run_tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                           QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    std::vector<unsigned long> ids;
    for (std::size_t at = out.find("0x"); at != std::string::npos; at = out.find("0x", at + 2))
        ids.push_back(std::stoul(out.substr(at), nullptr, 16));
    return ids;
}

// What the window manager draws around a window, as it says on the window: left, right,
// top, bottom; empty until it has said. Read from the server each time, where the toolkit's
// own figure may have been taken while the frame was still being built.
inline std::vector<int> frame_extents(const QWidget& window) {
    const std::string out = run_tool(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                  QStringLiteral("-notype"), QStringLiteral("_NET_FRAME_EXTENTS")});
    int left = 0, right = 0, top = 0, bottom = 0;
    const std::size_t equals = out.find(" = ");
    if (equals == std::string::npos ||
        std::sscanf(out.c_str() + equals, " = %d, %d, %d, %d", &left, &right, &top, &bottom) != 4) {
        return {};
    }
    return {left, right, top, bottom};
}

// A real click of the pointer at a point of the screen, through the X server.
inline void click_screen(const QPoint& at) {
    run_tool(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
              QStringLiteral("click"), QStringLiteral("1")});
}

}  // namespace qvn::test_support
