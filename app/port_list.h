#pragma once

#include "app/serial_ports.h"

#include <QComboBox>

/// The drop-down of serial ports. It follows the machine: refresh() asks the
/// lister again, and the list refreshes itself whenever the user opens it.
/// It is first read once the list has been drawn, so that the window is on
/// the screen before the machine is asked (listing the ports through the
/// system's device database takes a good part of a window's start).
/// Each entry names a port by its short name as the machine lists it; its
/// tooltip, and accessible description, says what the port is, so that an
/// adapter is told apart from a built-in port. The chosen port stays chosen when it vanishes, shown
/// as not found, until the user chooses another: the port opened is always the one the user chose.
/// Long names are cut in the middle, never widening the window; the tooltip holds the whole name.
class PortList : public QComboBox
{
    Q_OBJECT

public:
    PortList(PortLister lister, QWidget *parent = nullptr);

    /// Reads the machine's ports again, keeping the chosen entry, listed or
    /// not; the first when none was chosen yet.
    void refresh();
    /// Whether the machine's ports have been read yet.
    bool listed() const { return read_once; }

    /// The name of the chosen port; empty when there is none.
    QString chosen_port() const;
    /// The chosen port is not among the machine's ports any more.
    bool chosen_missing() const;

    void showPopup() override;

signals:
    /// The machine's ports have been read (again).
    void refreshed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void show_chosen_port_in_tooltip();

    PortLister list_ports;
    bool read_once = false;
    bool first_read_due = false;
};

/// What a port is, in one line: "CP2102 USB to UART (Silicon Labs)"; empty
/// when the system says nothing about it.
QString port_description(const SerialPortEntry &port);
