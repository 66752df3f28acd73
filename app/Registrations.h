#pragma once

// Tells the main window and every top toolbar which activity and tool windows exist.
void registerActivityWindows();
