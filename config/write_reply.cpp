/*
 * A reply ends through finish(), which signals, or refuse(), which stays silent; both defer
 * deletion, so the caller can still read the report.
 */
#include "config/write_reply.h"

WriteReply::WriteReply(std::uint16_t app_id, std::uint8_t item, int value, QObject *session)
    : QObject(session)
    , servo(app_id)
    , what{item, value, Outcome::NotSent, 0}
{ }

void WriteReply::finish(Outcome outcome, int held)
{
    if (done)
        return;
    done = true;
    what.outcome = outcome;
    what.held = held;
    emit finished(what);
    deleteLater();
}

void WriteReply::refuse(Refusal why)
{
    done = true;
    refused = why;
    deleteLater();
}
