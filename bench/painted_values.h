#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

/// Notes the moment a widget is first painted once a condition holds: a
/// value counts as shown when it is on the screen, not when the window has
/// merely taken it in.
class PaintWatch : public QObject
{
public:
    /// Watches \a widget; \a shown says whether what it is about to paint is
    /// what is awaited.
    PaintWatch(QWidget *widget, std::function<bool()> shown);

    /// Steady clock of that paint, nanoseconds; 0 before it.
    std::int64_t painted_ns() const { return painted; }

    /// Called once, at that paint.
    std::function<void()> on_painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> awaited;
    std::int64_t painted = 0;
};
