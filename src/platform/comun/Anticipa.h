#pragma once

// Asks memory for the cache line at p ahead of a read that would otherwise wait for it; a hint
// only, with no effect on what the program does.
inline void anticipa(const void* p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}
