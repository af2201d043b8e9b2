#pragma once

#include "app/serial_ports.h"
#include "sim/virtual_bus.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

/// The demo's virtual servo: a bus with one servo on it, reachable under a
/// name that tells a person it is virtual,
/// /tmp/servo-config-demo-XXXXXX/virtual-servo, a link to the pseudo-terminal
/// that the link worker opens like any serial port. The folder goes when the
/// line goes.
class DemoLine
{
public:
    static constexpr int SERVO_SLOT = 1;
    static constexpr std::uint16_t APP_ID = 258;
    /// The name under which the line appears in the port list.
    static constexpr const char *LINK_NAME = "virtual-servo";

    DemoLine();

    /// Starts the bus and makes the link; false, with \a error set, when
    /// either fails.
    bool start(QString &error);

    /// The entry for the port list: the full path of the link.
    QString port_name() const;

    VirtualBus &bus() { return virtual_bus; }

private:
    VirtualBus virtual_bus;
    QTemporaryDir folder;
};

/// The port list of the demo: the virtual line first, then the machine's own
/// serial ports as the tool lists them.
PortLister demo_ports(const QString &virtual_port);
