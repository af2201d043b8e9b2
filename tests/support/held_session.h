#pragma once

// A session on a held line, played by hand: the test hands it the frames a
// servo would send and reads the requests it queues, with no timing.

#include "config/parameter_items.h"
#include "config/servo_session.h"
#include "config/servo_session_p.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "support/console_capture.h"
#include "support/held_link.h"

#include <QtTest>

/// A session on a held line: the test plays the servo, APP_ID on SLOT.
struct HeldSession
{
    static constexpr std::uint16_t APP_ID = 258;
    static constexpr int SLOT = 3;

    ServoSession session{HeldLink::maker()};
    ConsoleCapture console;

    HeldSession() { connect_again(); }
    ~HeldSession() { session.stop_link(); }

    /// A frame from a servo, as the worker passes it on.
    static QByteArray from(
        std::uint8_t prim, std::uint16_t app_id, int slot, std::uint8_t item = 0, int value = 0)
    {
        QByteArray frame = BusFrame::make(prim, app_id, item, std::uint16_t(value));
        BusFrame::address(frame, slot);
        return frame;
    }

    /// The servo's response for \a item.
    static QByteArray response(std::uint8_t item, int value)
    {
        return from(BusFrame::PRIM_RESPONSE, APP_ID, SLOT, item, value);
    }

    /// Stops the link and starts a new one, polling.
    void connect_again()
    {
        session.start_link(QStringLiteral("held-line"));
        QTRY_COMPARE(session.link_state(), ServoSession::LinkState::Polling);
    }

    /// Hands the session \a frame as the link would.
    void receive(const QByteArray &frame) { ServoSessionFeed::receive(session, frame); }

    /// Attaches the servo and answers its whole read sequence with 1.
    bool attached_and_read()
    {
        receive(from(BusFrame::PRIM_DATA, APP_ID, SLOT));
        for (std::uint8_t item : servo_param_prims)
            receive(response(item, 1));
        return session.all_values_read();
    }

    /// What waits in the link's queue, oldest first.
    QList<QByteArray> queued() const { return session.worker()->queued_frames(); }
};
