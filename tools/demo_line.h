#pragma once

#include "app/serial_ports.h"
#include "sim/virtual_bus.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

/// A demo line: a virtual bus with servos on it, reachable under a name that
/// tells a person it is virtual, such as
/// /tmp/servo-config-demo-XXXXXX/virtual-servo, a link to the pseudo-terminal
/// that the link worker opens like any serial port. The folder goes when the
/// line goes.
class DemoLine
{
public:
    /// The first servo's slot and application ID; the next ones follow on.
    static constexpr int SERVO_SLOT = 1;
    static constexpr std::uint16_t APP_ID = 258;
    /// The names under which the lines appear in the port list.
    static constexpr const char *LINK_NAME = "virtual-servo";
    static constexpr const char *THREE_SERVOS_LINK_NAME = "three-virtual-servos";

    /// A line named \a link_name with \a servos servos on slots 1, 2, ...,
    /// answering to application IDs 258, 259, ...
    explicit DemoLine(int servos = 1, const QString &link_name = QLatin1String(LINK_NAME));

    /// Starts the bus and makes the link; false, with \a error set, when
    /// either fails.
    bool start(QString &error);

    /// The entry for the port list: the full path of the link.
    QString port_name() const;

    VirtualBus &bus() { return virtual_bus; }

private:
    VirtualBus virtual_bus;
    QTemporaryDir folder;
    QString link_name;
};

/// The port list of the demo: the virtual lines first, then the machine's own
/// serial ports as the tool lists them.
PortLister demo_ports(const QList<SerialPortEntry> &virtual_ports);
