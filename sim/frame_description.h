#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class VirtualBus;

/// What a block on the line says, in words: "PRIM_READ slot 1 app 258 RANGE",
/// "PRIM_RESPONSE slot 3 app 258 LEFT_POINT_OFFSET = -200", "idle slot 4".
/// Values are read the way the window reads them (signed byte, unsigned byte
/// or signed 16-bit, by item); a block that is not a whole frame or whose
/// checksum fails says so.
QString describe_frame(const QByteArray &block);

/// The value a response or write carries, as its item packs it; a move
/// command's value is "Left", "Center" or "Right".
QString frame_value_text(const QByteArray &frame);

/// One line of the verbose log: seconds since the bus started, who put the
/// bytes on the line, the bytes in hexadecimal and what they say.
QString frame_log_line(std::int64_t time_ns, const QString &source, const QByteArray &block);

/// Which servos of \a bus a request reaches, for a log line: " -> servo ID
/// 259 in slot 2", " -> servos ID 258 in slots 1 and 4", " -> no servo
/// answers to ID 7". Empty for a frame that is not a read or a write.
QString reach_text(const VirtualBus &bus, const QByteArray &request);
