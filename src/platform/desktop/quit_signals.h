#pragma once

/// From now on SIGINT and SIGTERM end the application's event loop, so that the game can save.
void quitOnSignals();
