#pragma once

#include <cstdio>

/// Polls 32 servos for \a seconds with the real window and worker, printing
/// memory, CPU and the requests waiting in the worker's queue once every
/// \a interval_seconds to \a out, then whether they stayed flat. The servos
/// have application IDs of their own, or with \a shared_app_id all answer to
/// one. Returns 0 when memory, CPU and the queue stayed flat.
int run_soak(int seconds, int interval_seconds, bool shared_app_id, std::FILE *out);
