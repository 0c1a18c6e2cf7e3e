/*
 * Draws from the generator in the frame loop, so each non-empty draw shifts those that follow.
 */
#include "engine/random.h"

#include "engine/frame_loop.h"

int Random::range(int low, int high)
{
    return high > low ? frameLoop().generator().bounded(low, high) : low;
}

double Random::real(double low, double high)
{
    return low + (high - low) * frameLoop().generator().generateDouble();
}
