#pragma once

/// Sends the attribution event that finishing the regular level with this number earns, if there is one.
void SendAdjustEvent(int levelNumber);
