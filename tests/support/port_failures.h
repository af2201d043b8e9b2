#pragma once

#include "link/port_diagnosis.h"

#include <QList>
#include <QMetaType>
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

/// A device as the device check finds it: whether it \a exists, this user
/// may open it, another program holds its lock, and what kind of file it is.
DeviceCheck device_check(
    bool exists, bool accessible, bool locked, FileKind kind = FileKind::Unknown);

/// The columns "failure", "phrases" and "absent" and a row for each of
/// port_failure_cases(), for a face's test of its words.
void add_port_failure_rows();

/// What a face's sentence for a port failure gets wrong, or nothing: more
/// than one line, no full stop at the end, a phrase of \a phrases missing or
/// one of \a absent there.
QString port_failure_mistake(
    const QString &sentence, const QStringList &phrases, const QStringList &absent);

/// The facts of a failure of \a fault on \a port, with \a device as the
/// device check found it and \a system the serial facility's words.
OpenFailure open_failure(PortFault fault, const QString &port, const DeviceCheck &device = {},
    const QString &system = QString());
