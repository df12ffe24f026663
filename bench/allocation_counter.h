// Counts every heap allocation of a benchmark program, so a benchmark can report (or insist on)
// how many allocations its timed work makes. Link allocation_counter.cpp into the program: it
// replaces the global operator new.
#pragma once

// Allocations made by the whole program so far, on every thread.
long AllocationCount();
