#pragma once

#include "config/bus_writer.h"

#include <QList>
#include <QMap>

#include <cstdint>

/// What giving one set of the nine settings to servos chosen on the line
/// would do, servo by servo, worked out before anything is sent: each servo
/// is sent only the settings it does not hold yet, one order per ID.
///
/// Nothing goes to a servo that is not chosen. Slots that answer to one ID
/// all take every frame sent to it, so such an ID is written only when every
/// slot answering to it is chosen and can be written; the plan then says so
/// (shared_written), for the person to confirm.
struct BusCopyPlan
{
    /// A servo chosen, as the window knows it now.
    struct Chosen
    {
        std::uint16_t app_id = 0;
        int slot = 0;
        bool answering = false;
        /// Its nine settings as read on the current link; empty unless all
        /// nine are.
        QMap<std::uint8_t, int> values;
    };

    /// What becomes of a servo chosen.
    enum class Verdict {
        Write, ///< it is sent the settings that differ (or, sharing its ID, its partner's)
        HoldsAlready, ///< it holds every setting already: nothing is sent
        NotRead, ///< its settings are not all read on this link: nothing is sent
        Silent, ///< it does not answer: nothing is sent
        SharedId, ///< another slot answering to its ID cannot be written: nothing is sent
    };

    /// A setting that differs: what the servo holds, and what it would be given.
    struct Change
    {
        std::uint8_t item = 0;
        int held = 0;
        int wanted = 0;
    };

    struct Servo
    {
        std::uint16_t app_id = 0;
        int slot = 0;
        Verdict verdict = Verdict::Write;
        /// The settings of its own that differ, in the read sequence's order.
        QList<Change> changes;
        /// The other slots answering to its ID.
        QList<int> sharing;
    };

    /// Every servo chosen, in the order given.
    QList<Servo> servos;
    /// What BusWriter sends: for each ID written, the settings that differ
    /// on any of its slots.
    QList<BusWriter::Order> orders;
    /// The IDs written that more than one slot answers to, with their slots.
    QMap<std::uint16_t, QList<int>> shared_written;

    /// \a wanted: the nine settings to give, by item; \a chosen: the servos;
    /// \a shared: the IDs that several slots answer to now
    /// (answering_shared_ids()).
    static BusCopyPlan make(const QMap<std::uint8_t, int> &wanted, const QList<Chosen> &chosen,
        const QMap<std::uint16_t, QList<int>> &shared);

    /// How many servos chosen are written.
    int servos_written() const;
};
