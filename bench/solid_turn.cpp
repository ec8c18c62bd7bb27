// How closely the solids' window follows a drag: the window shown, a press
// on its picture, then pointer moves posted at a steady rate, as a mouse
// delivers them. For each paint of the picture, the time from the newest
// move it shows (posted) to that paint; and how many moves and paints
// there were, since a fast mouse's moves must be coalesced, one draw for
// all the moves waiting.
//
//   hsv_solid_turn [MOVES [INTERVAL_MS]]    (defaults 120 and 16.7)
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "gui/t_image.h"
#include "picture/language.h"
#include "ui/solids_window.h"

namespace {

// Notes when each move is handled, which is the newest when the window's
// draw timer fires (its picture then shows every move handled), and when
// the picture is next painted.
class Watch : public QObject {
public:
    Watch(const QElapsedTimer& clock, const QObject& window) : clock_(clock), window_(window) {}
    std::vector<double> posted;   // each move's post time, ms
    std::vector<double> latency;  // for each paint, from the newest move drawn to the paint
    int handled = -1;             // the newest move handled

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && watched->parent() == &window_) {
            ++handled;
        } else if (event->type() == QEvent::Timer && watched->parent() == &window_) {
            // The window's zero-interval timer is its draw.
            if (const auto* timer = qobject_cast<QTimer*>(watched); timer && timer->interval() == 0) drawn_ = handled;
        } else if (event->type() == QEvent::Paint && watched->parent() == &window_ && drawn_ >= 0 && drawn_ != painted_) {
            painted_ = drawn_;
            latency.push_back(clock_.nsecsElapsed() / 1e6 - posted[static_cast<std::size_t>(drawn_)]);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock_;
    const QObject& window_;
    int drawn_ = -1;
    int painted_ = -1;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * (values.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::atoi(argv[1]) : 120;
    const auto interval = static_cast<long>(1000 * (argc > 2 ? std::atof(argv[2]) : 1000.0 / 60));  // microseconds
    SolidsWindow window(nullptr, picture::Language::English);
    render::SolidView view = window.View();
    view.solid = render::Solid::DoubleHexcone;  // the slowest to draw
    window.SetView(view);
    window.show();
    TImage* picture = window.Picture();
    QElapsedTimer clock;
    clock.start();
    Watch watch(clock, window);
    app.installEventFilter(&watch);

    const QPointF middle(picture->width() / 2.0, picture->height() / 2.0);
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QCoreApplication::postEvent(picture, new QMouseEvent(type, at, picture->mapToGlobal(at), Qt::LeftButton, held,
                                                             Qt::NoModifier));
    };
    // The moves come from a thread of their own, as a mouse's come from the
    // window system: they queue up while the window is busy drawing.
    std::thread mouse;
    QTimer::singleShot(500, [&] {
        send(QEvent::MouseButtonPress, middle, Qt::LeftButton);
        watch.posted.resize(static_cast<std::size_t>(moves));
        mouse = std::thread([&] {
            auto next = std::chrono::steady_clock::now();
            for (int k = 0; k < moves; ++k) {
                next += std::chrono::microseconds(interval);
                std::this_thread::sleep_until(next);
                // Back and forth across the picture, 3 pixels a move.
                const double x = middle.x() + 3 * ((k % 40 < 20) ? k % 20 : 20 - k % 20) - 30;
                watch.posted[static_cast<std::size_t>(k)] = clock.nsecsElapsed() / 1e6;
                send(QEvent::MouseMove, QPointF(x, middle.y()), Qt::LeftButton);
            }
            send(QEvent::MouseButtonRelease, middle, Qt::NoButton);
            QMetaObject::invokeMethod(&app, [] { QTimer::singleShot(200, qApp, &QCoreApplication::quit); });
        });
    });
    QApplication::exec();
    mouse.join();
    std::printf("%d moves %.1f ms apart, %zu pictures painted; move to paint: median %.2f ms, 90th %.2f ms, slowest %.2f ms\n",
                moves, interval / 1000.0, watch.latency.size(), Percentile(watch.latency, 0.5), Percentile(watch.latency, 0.9),
                Percentile(watch.latency, 1.0));
    return 0;
}
