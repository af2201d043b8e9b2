#pragma once

#include "app/serial_ports.h"

#include <QComboBox>

/// The drop-down of serial ports. It follows the machine: refresh() asks the
/// lister again and keeps the chosen entry when it is still there, and the
/// list refreshes itself whenever the user opens it. Each entry's text is the
/// port's short name as the machine lists it; its tooltip says what the port
/// is, so that an adapter is told apart from a built-in port.
class PortList : public QComboBox
{
    Q_OBJECT

public:
    PortList(PortLister lister, QWidget *parent = nullptr);

    /// Reads the machine's ports again, keeping the chosen entry if it is
    /// still listed, else the first.
    void refresh();

    void showPopup() override;

private:
    void show_chosen_port_in_tooltip();

    PortLister list_ports;
};

/// What a port is, in one line: "CP2102 USB to UART (Silicon Labs)"; empty
/// when the system says nothing about it.
QString port_description(const SerialPortEntry &port);
