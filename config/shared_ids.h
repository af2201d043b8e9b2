#pragma once

#include "config/servo_session.h"

#include <QList>
#include <QMap>

#include <cstdint>

/// The slots answering now to one application ID, for each ID that more than
/// one slot answers to: a write to that ID reaches all of them. A silent
/// slot is left out, so that a servo taken off the line no longer counts.
QMap<std::uint16_t, QList<int>> answering_shared_ids(const QList<ServoSession::HeardServo> &heard);
