#pragma once

#include "sim/virtual_bus.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

/// Virtual servos on a pseudo-terminal, started: the line a test runs
/// servoctl against.
struct VirtualLine
{
    /// Puts a servo on each (slot, application ID) of \a servos and starts
    /// the bus.
    explicit VirtualLine(const QList<std::pair<int, std::uint16_t>> &servos);
    ~VirtualLine();

    QString path() const { return bus.port_path(); }
    /// Servo \a index holds \a value for \a item, live and saved.
    void set(int index, std::uint8_t item, int value);
    /// What servo \a index has saved for \a item, negative where the
    /// setting takes negative values.
    int saved(int index, std::uint8_t item) const;
    /// Tells each servo apart from the others: servo \a index holds
    /// P1 = 10 + index and a gap of index.
    void tell_apart();

    VirtualBus bus;
    bool started = false;
};
