#pragma once

/// The window's thread while a misbehaving device makes up new application
/// IDs: the longest time it could not handle an event, quiet and under the
/// flood, and what the servo list grew to.
struct FloodRun
{
    bool ok = false;
    double quiet_stall_ms = 0;
    double flood_stall_ms = 0;
    int made_up_ids = 0;
    int list_entries = 0;
};

/// One servo attached and read, then \a seconds quiet and \a seconds with
/// \a ids_per_cycle new IDs put on the line every cycle.
FloodRun measure_flood(int seconds, int ids_per_cycle);
