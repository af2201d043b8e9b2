#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <optional>

/// What the text of a JSON document says that QJsonDocument does not keep:
/// a key given twice in one object (Qt keeps the last, and Qt 5 leaks the
/// first when it is an object or a list), and every number as it is written
/// (Qt keeps a double, which takes 254.99999999999999999 for 255).
struct JsonScan
{
    /// The offset of the first byte at which the text stops being JSON; -1
    /// when the whole text is one JSON value. Nothing past it is looked at.
    qsizetype stops_at = -1;
    /// The first key given twice in one object, after the keys of the
    /// objects around it; empty when every key is given once.
    QStringList repeated_key;
    /// Every number that is the value of a key, as written, by the keys
    /// leading to it ({"settings", "p1"}); numbers in lists are not kept.
    QMap<QStringList, QByteArray> numbers;
};

/// Reads \a text as RFC 8259 JSON, up to where it stops being JSON.
JsonScan scan_json(const QByteArray &text);

/// The whole number a JSON number says exactly, judged from how it is
/// written: "150", "150.0", "1e2" and "-0" are whole, "1.5" and
/// "254.99999999999999999" are not. Nothing for a number that is not whole
/// or lies beyond a billion billion either way.
std::optional<qint64> exact_whole_number(const QByteArray &written);
