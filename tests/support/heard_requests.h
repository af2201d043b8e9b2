#pragma once

#include "sim/virtual_bus.h"

#include <QByteArray>
#include <QList>

/// The requests among the frames a bus heard, in the form the window queued
/// them: idle frames left out, and bytes 1 and 9, which the worker fills in,
/// set back to 0. A frame that is not whole, not addressed to a slot by the
/// table, or whose checksum fails is kept as heard, so that it can never
/// compare equal to a request.
QList<QByteArray> queued_form(const QList<HeardFrame> &heard);
