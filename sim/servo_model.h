#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>
#include <optional>

/// One virtual servo: its slot on the bus, its application ID and its items,
/// and what it says when it hears a frame. No I/O and no threads.
///
/// Every item holds a 16-bit value (bytes 6-7 of a frame). A write changes the
/// live value; a save makes the live values permanent; a power cycle brings
/// the permanent values back.
class ServoModel
{
public:
    ServoModel(int slot, std::uint16_t app_id);

    int slot() const { return phy_slot; }
    std::uint16_t app_id() const { return application_id; }

    /// Handles one frame sent by the master and returns this servo's answer:
    /// nothing unless the frame polls this servo's slot; then the response to
    /// the oldest read request not yet answered, or else a data frame.
    /// Requests count when addressed to this servo's application ID, whatever
    /// slot they were sent to.
    std::optional<QByteArray> hear(const QByteArray &frame);

    std::uint16_t live_value(std::uint8_t item) const { return live[item]; }
    std::uint16_t saved_value(std::uint8_t item) const { return saved[item]; }

    /// Sets an item both live and saved, as if it had always been so.
    void set_value(std::uint8_t item, std::uint16_t value);

    /// Restores the saved values and forgets unanswered reads.
    void power_cycle();

    /// Byte 7 of every move command received, oldest first.
    QList<std::uint8_t> moves() const { return move_log; }

    /// How many save requests it has carried out.
    int save_count() const { return saves; }

    /// A silent servo hears but never answers.
    void set_silent(bool silent) { quiet = silent; }
    bool is_silent() const { return quiet; }

    /// Answers with a wrong checksum, so that only its slot byte is usable.
    void set_bad_checksums(bool bad) { corrupt = bad; }
    bool has_bad_checksums() const { return corrupt; }

private:
    QByteArray answer();

    int phy_slot;
    std::uint16_t application_id;
    std::array<std::uint16_t, 256> live{};
    std::array<std::uint16_t, 256> saved{};
    QList<std::uint8_t> pending_reads;
    QList<std::uint8_t> move_log;
    int saves = 0;
    bool quiet = false;
    bool corrupt = false;
};
