#pragma once

/// What every process that runs the game under test needs before its application is made: no screen, the
/// software renderer, and the time zone and language that the tests expect.
void setUpTestProcess();
