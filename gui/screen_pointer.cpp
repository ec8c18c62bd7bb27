#include "screen_pointer.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

std::optional<QPointF> PointerOnScreenPixels(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    if (ratio == 1) return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWidget* top = widget.window();
    if (x11 == nullptr || top == nullptr || !top->testAttribute(Qt::WA_WState_Created)) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(top->winId());
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, window), nullptr), &std::free);
    if (!reply || !reply->same_screen) return std::nullopt;
    // The window's screen pixels over the factor are exact layout
    // coordinates, halves included.
    const QPointF inWindow(reply->win_x / ratio, reply->win_y / ratio);
    return inWindow - QPointF(widget.mapTo(top, QPoint(0, 0)));
}
