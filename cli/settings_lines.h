#pragma once

#include "config/bus_reader.h"
#include "config/settings_file.h"

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

/// The lines servoctl prints for settings: the settings file's key, then
/// the value, by its name where the value has one.

/// The value as servoctl set takes it back: "150", "180", "reverse"; the
/// number for a value that has no name.
QString value_word(std::uint8_t item, int value);

/// "p1                  150", "range               180 (code 2)".
QString setting_line(std::uint8_t item, int value);

/// "p1                  120 -> 150".
QString change_line(std::uint8_t item, int held, int wanted);

/// \a rows as lines of columns, each column as wide as its widest cell and
/// two spaces apart.
QStringList aligned(const QList<QStringList> &rows);

/// What a table shows of one servo, or of the slots that answer to one ID:
/// the values known, by item.
struct HeldRow
{
    std::uint16_t app_id = 0;
    QList<int> slots_answering;
    QMap<std::uint8_t, int> values;
};

/// \a rows, a row each under a line of headings: "id", "slot" (the slots
/// that answer to the ID, "5,9"), then the keys of \a items, each value as
/// value_word() gives it and "-" where it is not known.
QStringList held_table(const QList<HeldRow> &rows, const QList<std::uint8_t> &items);

/// A table of \a servos, a row each: held_table() of the nine settings.
QStringList bus_table(const QList<BusReader::Servo> &servos);
