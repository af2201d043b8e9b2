#pragma once

// Not part of the session's interface: what a test, or the window's slot
// that a link's replies are named to, hands a session in a link's place.

#include "config/servo_session.h"

/// Replies and silences handed to a session as its link would report them.
class ServoSessionFeed
{
public:
    /// One valid reply, as the worker passes it on.
    static void receive(ServoSession &session, const QByteArray &frame) { session.receive(frame); }
    /// \a slot missed its fifth poll in a row; \a own_count: all five were
    /// the current link's.
    static void slot_silent(ServoSession &session, int slot, bool own_count)
    {
        session.slot_silent(slot, own_count);
    }
};
