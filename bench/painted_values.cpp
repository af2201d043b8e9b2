/*
 * Times the first paint event that finds the condition true, just before the widget handles it.
 */
#include "bench/painted_values.h"

#include "bench/process_usage.h"

#include <QEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget *widget, std::function<bool()> shown)
    : awaited(std::move(shown))
{
    widget->installEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint && !painted && awaited()) {
        painted = ProcessUsage::now_ns();
        if (on_painted)
            on_painted();
    }
    // False lets the widget still paint itself.
    return false;
}
