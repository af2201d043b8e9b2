// servoctl ports: the machine's serial ports and what each is.

#include "cli/commands.h"
#include "cli/terminal.h"
#include "link/serial_ports.h"

#include <QCoreApplication>

ExitCode list_ports(const Invocation &, Terminal &terminal)
{
    const QList<SerialPortEntry> ports = list_serial_ports();
    // Finding no port is told as a note and still ends Ok.
    if (ports.isEmpty())
        terminal.note(
            QCoreApplication::translate("servoctl", "No serial port found: plug in the adapter."));
    for (const SerialPortEntry &port : ports) {
        QString what = port.description;
        // The space goes in only after a description: "USB Serial" and "Maker" give "USB Serial
        // (Maker)", while an empty description gives just "(Maker)".
        if (!port.manufacturer.isEmpty())
            what += (what.isEmpty() ? QString() : QStringLiteral(" "))
                + QStringLiteral("(%1)").arg(port.manufacturer);
        // A port with neither text is printed as its bare name.
        terminal.result(what.isEmpty() ? port.name : port.name + QStringLiteral("  ") + what);
    }
    return ExitCode::Ok;
}
