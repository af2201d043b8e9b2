#pragma once

#include "link/port_diagnosis.h"

#include <QList>
#include <QString>
#include <QStringList>

/// A port that would not open, as the link reports it, and what every face
/// says of it, whatever it advises.
struct PortFailureCase
{
    const char *name;
    OpenFailure failure;
    /// Phrases the sentence holds.
    QStringList phrases;
    /// Phrases it must not hold (the system's own words among them).
    QStringList absent;
};

/// Every kind of failure with the facts that change its words: each way a
/// port is missing, refused, held or no serial port at all.
QList<PortFailureCase> port_failure_cases();

/// The facts of a failure of \a fault on \a port, with \a device as the
/// device check found it and \a system the serial facility's words.
OpenFailure open_failure(PortFault fault, const QString &port, const DeviceCheck &device = {},
    const QString &system = QString());
